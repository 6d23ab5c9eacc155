/*
 * Moves the player between the user-level pages: from the hub page to created or played levels,
 * and from the created ones to the new-level page and the editor. A page closes itself before it
 * opens the next, and Back walks the same path in reverse. The lists are filled when their page is
 * opened, not at start. A stored tutorial setting is read on two of the pages and changed only in
 * OpenEditor. The publish page stands apart: it leads to a replay, home or the level selection.
 */
#include "game/editor/pages/user_level_pages.hpp"

#include "game/editor/pages/level_board.hpp"
#include "game/editor/pages/level_lists.hpp"
#include "game/editor/scene/editor_pause.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/ride/end_panels.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/world_page.hpp"

namespace game {
namespace {

constexpr std::string_view tutorial_offered_key = "Onceshow";
constexpr Entrance growing{.time = 0.5f, .delay = 0.3f, .stagger = 0.2f, .stop_first = true};

// A setting never stored counts as "false", so a new player is offered the tutorial.
bool tutorial_is_unoffered() { return settings::get_string(tutorial_offered_key, "false") == "false"; }

/// The first group drops in, the second grows and the third rises.
void enter_from_both_sides(const Page& page, float drop_time) {
  // The first and third groups use val with opposite signs, so they come from opposite sides and
  // meet on the page.
  slide_in(page.objectsType1, Axis::y, page.val, {.time = drop_time, .stop_first = true});
  grow_in(page.objectsType2, growing);
  slide_in(page.objectsType3, Axis::y, -page.val, {.time = 0.5f, .stagger = 0.3f, .stop_first = true});
}

}  // namespace

static const Register<UserLevels_QX, CreatedLevels_QX, CreateNewLevel_QX, DownloadLevels_QX, publishPop_QX> registered;

void UserLevels_QX::describe(Reflection<UserLevels_QX>& r) {
  using U = UserLevels_QX;
  r.base<HubPage>().field("woldselectionRef", &U::woldselectionRef).field("userLevelsPop", &U::userLevelsPop);
  r.field("createPop1", &U::createPop1).field("downloadPop", &U::downloadPop);
  r.field("scroll", &U::scroll).field("scroll2", &U::scroll2);
  r.action("OpenWorldSelection", &U::OpenWorldSelection).action("OpenCreatedLvlPop", &U::OpenCreatedLvlPop);
  r.action("OpenDownloadedLevels", &U::OpenDownloadedLevels).action("closeuserlevelpop", &U::closeuserlevelpop);
}

void UserLevels_QX::Open() {
  userLevelsPop->show();
  enter_from_both_sides(*this, 1);
  after(0.5f, &UserLevels_QX::SetScrolValToStart);
  // A multiplayer choice made earlier must not carry over to levels started from here.
  Menu_Korvane::IsMultiPlayer = false;
}

void UserLevels_QX::SetScrolValToStart() {
  for (const Ref<Slider>& bar : {scroll, scroll2}) bar->set_value(0);
}

void UserLevels_QX::OpenWorldSelection() {
  Close();
  woldselectionRef->Open();
}

void UserLevels_QX::OpenCreatedLvlPop() {
  Close();
  createPop1->show();
  // The list's mee is set when the list is created and is used here without a test, so the page
  // has to be shown first. Opening the page again builds nothing new, because the list is built
  // once.
  SlidercreatelvlControlHorizontal::mee->setCreatedItems();
}

void UserLevels_QX::OpenDownloadedLevels() {
  Close();
  downloadPop->show();
  SliderControlHorizontal::mee->setDownloadedItems();
}

void UserLevels_QX::closeuserlevelpop() {
  SliderControlVertical::mee->levelBoard->hide();
  // Must fall together with the popup: left set, it would keep the newest list waiting and
  // retrying every second.
  SliderControlVertical::levelboardopened = false;
}

void CreatedLevels_QX::describe(Reflection<CreatedLevels_QX>& r) {
  using C = CreatedLevels_QX;
  r.base<Page>().field("userLevelsScript", &C::userLevelsScript).field("cretePop2", &C::cretePop2);
  r.action("Back", &C::Back).action("OpenCreateNewPop", &C::OpenCreateNewPop);
  r.action("OnReceivedMessage", &C::OnReceivedMessage);
}

void CreatedLevels_QX::on_enable() { play_entrance({.time = 1}, growing); }

void CreatedLevels_QX::Back() {
  Close();
  userLevelsScript->Open();
}

void CreatedLevels_QX::OpenCreateNewPop() {
  Close();
  cretePop2->show();
  // This only reads the setting, so the web view is asked for on every visit until OpenEditor
  // records the offer.
  if (tutorial_is_unoffered()) createTutVideo();
}

void CreatedLevels_QX::createTutVideo() {
  // An existing object is reused, so repeated visits don't pile up web views.
  if (!find_object("WebView")) create_object("WebView");
}

// Static, so that CreateNewLevel_QX can call it without a reference to this page. The music stays
// off until OnReceivedMessage turns it on again.
void CreatedLevels_QX::showWeb() {
  if (SoundManager::obj) SoundManager::obj->StopBgM();
}

void CreatedLevels_QX::OnReceivedMessage() {
  // Music the player has muted stays muted after the video.
  if (SoundManager::obj && !SoundManager::ismutemusic) SoundManager::obj->EnableMusic();
}

void CreateNewLevel_QX::describe(Reflection<CreateNewLevel_QX>& r) {
  using C = CreateNewLevel_QX;
  r.base<Page>().field("createdLvlsScripRef", &C::createdLvlsScripRef).field("Seethetutobj", &C::Seethetutobj);
  r.field("distanceBtns", &C::distanceBtns).field("inputVal", &C::inputVal).field("createLvlBtn", &C::createLvlBtn);
  r.action("Back", &C::Back).action("checkToactivateCreateBtn", &C::checkToactivateCreateBtn);
  r.action("SelectedDistance", &C::SelectedDistance).action("OpenEditor", &C::OpenEditor);
  r.action("Closeseethetut", &C::Closeseethetut).action("Gototut", &C::Gototut);
}

void CreateNewLevel_QX::on_enable() {
  enter_from_both_sides(*this, 1.5f);
  Seethetutobj->hide();
  // Selecting the first length on each visit means a length is chosen even if the player touches
  // none of the buttons.
  SelectedDistance(lengths.front());
}

void CreateNewLevel_QX::Back() {
  Close();
  createdLvlsScripRef->Open();
}

void CreateNewLevel_QX::SelectedDistance(int length) {
  log::debug("{}", length);
  for (int i = 0; i < count_of(lengths); ++i) {
    entry(distanceBtns, i)->interactable = lengths[i] != length;
    // Stores the one-based place in lengths and not the length itself: the first entry gives 1,
    // the third gives 3. A length not in the table leaves the stored value as it was and all the
    // buttons on.
    if (lengths[i] == length) Menu::lvldistance = i + 1;
  }
}

// The first press ever stores the name, shows the tutorial offer and stops there; the next press
// finds the setting at "true", hides the offer and loads the editor.
void CreateNewLevel_QX::OpenEditor() {
  playerNametext = inputVal->text;
  settings::set_string(PlayerPrefManager::Last_UserName, playerNametext);
  // The offer must be switched before the setting is written, since both read the same value.
  Seethetutobj->set_active(tutorial_is_unoffered());
  if (tutorial_is_unoffered()) return settings::set_string(tutorial_offered_key, "true");
  loading::LoadTheLevel("LevelEditor");
}

void CreateNewLevel_QX::Gototut() {
  CreatedLevels_QX::showWeb();
  // Only the offer goes away; the page stays, and another press on its create button leads to the
  // editor.
  Seethetutobj->hide();
}

void DownloadLevels_QX::describe(Reflection<DownloadLevels_QX>& r) {
  using D = DownloadLevels_QX;
  r.base<Page>().field("userLvlsScriptRef", &D::userLvlsScriptRef).field("inputText", &D::inputText);
  r.field("submitBtn", &D::submitBtn).action("Back", &D::Back).action("checkToActivate", &D::checkToActivate);
  r.action("DownLoadLevel", &D::DownLoadLevel);
}

void DownloadLevels_QX::on_enable() { enter_from_both_sides(*this, 1); }

void DownloadLevels_QX::Back() {
  Close();
  userLvlsScriptRef->Open();
}

void DownloadLevels_QX::DownLoadLevel() {
  levelToDownload = inputText->text;
  // With an empty field nothing is requested and the page stays as it is.
  if (!levelToDownload.empty()) play_user_level(levelToDownload);
}

void publishPop_QX::describe(Reflection<publishPop_QX>& r) {
  using P = publishPop_QX;
  r.base<Page>().field("publishTxt", &P::publishTxt).field("device_note", &P::device_note);
  r.action("Replay", &P::Replay).action("GoHome", &P::GoHome).action("GoHomeMain", &P::GoHomeMain);
  r.action("NextLevel", &P::NextLevel).action("Shareit", &P::Shareit).action("ShareFB", &P::ShareFB);
  r.action("InviteFriends", &P::InviteFriends);
}

void publishPop_QX::on_enable() {
  slide_in(objectsType1, Axis::y, val, {.time = 0.5f, .delay = 0.5f});
  grow_in(objectsType2, {.time = 1, .delay = 0.5f, .stagger = 0.2f});
  grow_in(objectsType3, {.time = 0.3f, .delay = 0.2f, .stagger = 0.1f, .ease = Ease::in_out_back});
  // The save point is static and would outlive a scene reload, so it is cleared before the player
  // can choose Replay.
  GameController::savepoint = no_save_point;
  if (device_note) device_note->set_active(level_server::is_on_device());
}

void publishPop_QX::Close() {
  Page::Close();
  // The time scale is global and not tied to the page. Replay closes before it reloads, so the new
  // run starts at normal speed even if time was slowed or stopped.
  game_time::set_scale(1);
}

void publishPop_QX::Replay() {
  Close();
  scenes::reload();
}

void publishPop_QX::GoHome() { return_to_user_levels(); }
void publishPop_QX::GoHomeMain() { GameController::GoHome(); }
void publishPop_QX::NextLevel() { return_to_level_selection(); }
std::string publishPop_QX::Shareit() const { return share_text(LevelParser::_FileName); }

}  // namespace game
