/*
 * Turns the pieces on the stage into level XML and back, and moves that XML between the settings,
 * the level server and the scenes. A save writes the XML under a code at once, while a publish or
 * download leaves a pending reply that on_frame polls. Opening a level parks its elements, theme
 * and length class in statics and loads a scene, whose start then calls
 * loadMyObjectsAfterSceneLoad to rebuild the pieces. prevCreated::lvledit decides whether that
 * scene is the editor and whether a save overwrites a code or draws a new one.
 */
#include "game/editor/store/level_store.hpp"

#include "game/editor/pages/level_lists.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "game/editor/scene/editor_level_controller.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_codes.hpp"
#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/legacy/legacy_menu.hpp"

namespace game {
namespace {

constexpr int code_length = 6;
constexpr int timer_letters_across = 60;
constexpr float notice_time = 2.5f;

std::string creator_name() { return settings::get_string(PlayerPrefManager::Last_UserName); }

/// The piece, or nothing when the element cannot be read.
Ref<Object> rebuild(const level_xml::Element& element) {
  const std::optional<level_xml::Piece> piece = level_xml::read_piece(element);
  const Asset<Template> source = piece ? level_xml::piece_template(piece->name) : nullptr;
  if (!source) return {};
  Object& copy = spawn(*source, {.position = Vec3{piece->position, 0}, .rotation = from_euler({0, 0, piece->angle})});
  copy.set_local_euler({0, 0, piece->angle});
  // A save writes the object's name, and the next load looks the template up by it, so the name
  // must stay the piece's own.
  copy.set_name(piece->name);
  // Saves walk this list in order, so a piece missing from it would not be written.
  MainView::allobjs.emplace_back(copy);
  if (prevCreated::lvledit) RTController::InventortList.emplace_back(copy);
  return Ref<Object>{copy};
}

/// Answers whether the code was new.
bool list_as_created(const std::string& code, int theme, int length_class) {
  // A code listed before keeps the theme, length class and creator stored at its first listing.
  if (!created_levels.add(code)) return false;
  const LevelKeys keys{code};
  settings::set_int(keys.theme(), level_xml::valid_theme(theme));
  settings::set_int(keys.length_class(), level_xml::valid_length_class(length_class));
  settings::set_string(keys.creator(), creator_name());
  return true;
}

/// What a finished publish leaves in the settings: one more entry in the published list, and the level as created.
void record_publish(const std::string& code, int theme, int length_class) {
  settings::set_string(published_levels.key, published_levels.text() + "_" + code);
  list_as_created(code, theme, length_class);
  // Set whether or not the code was new, so a level first saved on the device, and marked "false"
  // then, becomes published too.
  settings::set_string(LevelKeys{code}.is_published(), "true");
  settings::save();
}

/// A publish keeps the level on the device first and writes the settings a frame later, all in one commit. One that a
/// kill cut short in between is finished here as it would have been, with the theme and length of the kept level.
void finish_cut_publishes() {
  for (const auto& [code, xml] : level_server::kept_on_device()) {
    // A finished publish is in this list already, which keeps a restart from recording it twice.
    if (published_levels.contains(code)) continue;
    const std::optional<level_xml::Document> level = level_xml::read(xml);
    // An unreadable level gets no entry, so it is tried again at the next start.
    if (!level) continue;
    log::debug("the publish of {} is finished now", code);
    record_publish(code, level->theme, level->length_class);
  }
}

}  // namespace

static const Register<LevelParser> registered;

void LevelParser::describe(Reflection<LevelParser>& r) {
  using L = LevelParser;
  r.field("loadingscreen", &L::loadingscreen).field("notice", &L::notice);
  r.field("UpdatePopup", &L::UpdatePopup).field("updateBtn", &L::updateBtn).field("CloseBtn", &L::CloseBtn);
  r.field("store_link", &L::store_link).field("share_link", &L::share_link).field("share_picture", &L::share_picture);
  r.action("saveToServer", &L::saveToServer).action("cancel_request", &L::cancel_request);
}

void LevelParser::on_start() {
  HideLoading();
  object().keep_across_scenes();
  mee = this;
  startime = true;
  if (const Object* timer = find_object("CountDowntimer")) {
    displaytimer = timer->require<ScreenText>();
    // A screen 1920 pixels wide gives letters of size 32.
    displaytimer->size = static_cast<float>(screen::width() / timer_letters_across);
  }
  for (const CodeList& list : {played_levels, created_levels}) {
    if (!settings::has(list.key)) settings::set_string(list.key, "");
  }
  finish_cut_publishes();
  start(getCurrentVerion());
}

void LevelParser::on_frame() {
  // The exchange empties the member, so each reply is handled once. The flag set here is acted on
  // further down in the same frame.
  if (upload_ && upload_->is_done) (std::exchange(upload_, {})->succeeded() ? Uploaddone : UploadError) = true;
  if (download_ && download_->is_done) finish_download(*std::exchange(download_, {}));
  UpdateMeForUpLoadxMLParse();
  if (offers_update_ && input::pointer_pressed()) forerrorpop(input::pointer());
  count_down();
}

// --- Saving and publishing

std::string LevelParser::getallobj_str() {
  std::vector<level_xml::Piece> pieces;
  // Those at the start come first, and with them those whose piece before has been taken away.
  for (const auto& [after, text] : unread_pieces) {
    // An element without a living piece before it would never be reached by the walk below, so it
    // is written here.
    if (!after || !std::ranges::count(MainView::allobjs, after)) pieces.push_back({.unread = text});
  }
  const auto unread_after = [&](const Ref<Object>& piece) {
    for (const auto& [after, text] : unread_pieces) {
      // Several elements may share one piece: A, bad1, bad2, B is kept as (A, bad1) and (A, bad2),
      // and is saved in that same order.
      if (after == piece) pieces.push_back({.unread = text});
    }
  };
  for (const Ref<Object>& piece : MainView::allobjs) {
    if (!piece) continue;
    pieces.push_back({piece->name(), piece->position(), piece->local_euler().z});
    unread_after(piece);
  }
  std::string text = level_xml::write(Menu::skyboxnumber, Menu::lvldistance, pieces);
  log::debug("Saving XML={}", text);
  return text;
}

std::string LevelParser::randomIDGenerator() {
  std::string code;
  for (int i = 0; i < code_length; ++i) code += to_text(dice().whole(1, 9));
  return code;
}

std::string LevelParser::unused_code() {
  std::string code;
  // Eight digits in six places give 262144 codes, so a draw can repeat one. The settings are asked
  // as well because a level's XML is stored under its bare code.
  do {
    code = randomIDGenerator();
  } while (settings::has(code) || created_levels.contains(code) || played_levels.contains(code) ||
           level_server::is_taken(code));
  return code;
}

void LevelParser::saveToServer(bool local) {
  // Text and code are fixed before the ways part, since a failed upload later saves these same two
  // members on the device.
  XmlizedString = getallobj_str();
  _FileName = prevCreated::lvledit ? prevCreated::overwriteLevelName : unused_code();
  if (!local) return UploadXMLDataToParse();
  localSaveFun();
  show_notice("Level saved");
}

void LevelParser::localSaveFun() {
  settings::set_string(_FileName, XmlizedString);
  settings::save();
  // A reloaded editor rebuilds these, and its next save overwrites the level with them.
  levelpath = _FileName;
  allnodes = level_xml::read(XmlizedString).value_or(level_xml::Document{}).elements;
  // A level listed before stops here, so saving a published one on the device does not mark it
  // unpublished. A new one is marked, and the editor then goes on overwriting it instead of
  // drawing a code for each save.
  if (!list_as_created(_FileName, Menu::skyboxnumber, Menu::lvldistance)) return;
  settings::set_string(LevelKeys{_FileName}.is_published(), "false");
  prevCreated::overwriteLevelName = _FileName;
  prevCreated::lvledit = true;
}

void LevelParser::UploadXMLDataToParse() {
  ShowLoading();
  std::string creator = creator_name();
  std::erase(creator, ' ');
  // Clears what an earlier upload may have left, so that only this one's result is acted on.
  Uploaddone = UploadError = false;
  upload_ = level_server::upload(_FileName, creator, XmlizedString);
}

void LevelParser::UpdateMeForUpLoadxMLParse() {
  if (std::exchange(Uploaddone, false)) {
    HideLoading();
    finish_publishing();
  } else if (std::exchange(UploadError, false)) {
    HideLoading();
    // A failed or cancelled publish still keeps the player's work, as a save on the device.
    localSaveFun();
    show_notice("Not published. The level is saved on this device.");
  }
}

void LevelParser::finish_publishing() {
  record_publish(_FileName, Menu::skyboxnumber, Menu::lvldistance);
  // The parser outlives scenes, so the reply may arrive when the editor's objects are gone.
  if (MainView::mee) MainView::mee->checkLevels();
  if (LevelEditorController::instance) LevelEditorController::instance->ShowPublish(_FileName);
}

// --- Loading

void LevelParser::getLevelDataAt(const std::string& id, bool local) {
  // Being offline does not end the call: a stored level needs no network, and a failed download
  // gives its own notice.
  if (!web::is_reachable()) {
    log::debug("no internet connection Error..");
    HideLoading();
  }
  levelpath = id;
  if (!local) return getOneLevelFromParse(id);
  if (std::optional document = level_xml::read(settings::get_string(id))) return open_level(*std::move(document));
  log::error("the stored level {} cannot be read", id);
  // Otherwise the next save would overwrite the stored level that could not be read.
  prevCreated::lvledit = false;
  show_notice("This level cannot be read.");
}

void LevelParser::getOneLevelFromParse(const std::string& code) {
  ShowLoading();
  log::debug("Fetching One Level from Parse {}", code);
  // Replaces a download still under way, so only the level asked for last is opened.
  download_ = level_server::download(code);
}

void LevelParser::finish_download(const web::Request& request) {
  HideLoading();
  // Whether the reply reads as a level decides here; the request's own status only chooses the
  // words of the log.
  if (std::optional document = level_xml::read(request.reply)) return open_level(*std::move(document));
  log::error("the level {} did not arrive: {}", levelpath, request.succeeded() ? "it is no level" : request.error);
  show_notice(web::is_reachable() ? no_data_text : network_error_text);
}

void LevelParser::open_level(level_xml::Document document) {
  if (document.elements.size() > level_xml::most_pieces) {
    log::error("the level {} has {} pieces, more than the {} that a level holds", levelpath, document.elements.size(),
               level_xml::most_pieces);
    prevCreated::lvledit = false;
    return show_notice(level_xml::beyond_the_limit("Too big to open"));
  }
  // The list must be empty before the next scene loads, because the rebuild appends to it.
  for (const Ref<Object>& piece : std::exchange(MainView::allobjs, {})) {
    if (piece) piece->destroy();
  }
  parseLevelXMAndLCreateObjs(std::move(document));
}

void LevelParser::parseLevelXMAndLCreateObjs(level_xml::Document document) {
  allnodes = std::move(document.elements);
  // Set before the scene loads, since its start reads the theme, and the finish is placed by the
  // length class.
  Menu::skyboxnumber = document.theme;
  Menu::lvldistance = document.length_class;
  loading::LoadTheLevel(prevCreated::lvledit ? "LevelEditor" : "LEVEL_USERS");
}

int LevelParser::loadMyObjectsAfterSceneLoad() {
  int faulty = 0;
  // This list is static, so the last level's leftovers would otherwise be written into this one.
  unread_pieces.clear();
  Ref<Object> last;
  for (size_t i = 0; i < allnodes.size(); ++i) {
    if (Ref<Object> piece = rebuild(allnodes[i])) {
      last = std::move(piece);
      continue;
    }
    log::error("piece {} of the level {} is faulty", i + 1, levelpath);
    ++faulty;
    // While no piece has been built yet, `last` is empty, which marks the element as standing at
    // the level's start.
    if (prevCreated::lvledit) unread_pieces.emplace_back(last, allnodes[i].text);
  }
  // The editor's saves keep the faulty pieces as they are, but the player sees them nowhere, so he hears of them now.
  if (faulty > 0 && prevCreated::lvledit && mee) {
    mee->show_notice(fmt::format("{} {} of this level could not be read", faulty, faulty == 1 ? "piece" : "pieces"));
  }
  // The add succeeds only for a code not yet listed, so the theme is stored at the first load
  // alone.
  if (place_finish() && played_levels.add(levelpath))
    settings::set_int(LevelKeys{levelpath}.theme(), Menu::skyboxnumber);
  return faulty;
}

bool LevelParser::place_finish() {
  Object* finish = find_object("LevelComplete_End");
  const Object* marker = find_object(fmt::format("Endpoint{}", level_xml::valid_length_class(Menu::lvldistance)));
  if (finish && marker) finish->set_position(marker->position());
  return !finish || marker;
}

// --- The overlay and the notice

void LevelParser::ShowLoading() {
  if (loadingscreen) loadingscreen->show();
}

void LevelParser::HideLoading() {
  if (loadingscreen) loadingscreen->hide();
}

void LevelParser::cancel_request() {
  download_.reset();
  // Only a pending upload raises the flag; without that check, cancelling a download would save
  // the editor's level.
  if (std::exchange(upload_, {})) UploadError = true;
  HideLoading();
}

void LevelParser::show_notice(std::string_view text) {
  if (!notice) return;
  notice->text = text;
  notice->object().parent()->show();
  // Drops the timer of an earlier notice. With one shown at 0 s and another at 2 s, the second
  // would otherwise vanish at 2.5 s instead of 4.5 s.
  cancel(&LevelParser::hide_notice);
  after(notice_time, &LevelParser::hide_notice);
}

void LevelParser::hide_notice() { notice->object().parent()->hide(); }

}  // namespace game
