/*
 * Numbered buttons are built once at start, and a second list of rows is built on request; the two
 * share the page and only one container is active at a time. Level data arrives through
 * CreatedLevelsData into one vector, where a level's index is its number minus one, and the detail
 * popup reads it from there. The static flags tie the parts together: the newest list waits until
 * data has come and the popup is closed. Choosing a tab first empties both the data and the rows.
 */
#include "game/editor/pages/level_board.hpp"

#include "engine/services/web.hpp"
#include "game/editor/pages/level_lists.hpp"
#include "game/foundation/storage/player_prefs.hpp"

namespace game {
namespace {

constexpr std::string_view number_prefix = "Level";
constexpr int newest_list = 1;
constexpr int levels_in_tab = 50;
constexpr float zigzag = 40, legacy_row_spacing = 2;

Object& child_of(const Object& parent, int index) { return *Ref<Object>{parent.child(index)}; }
// Goes two parents up, because the template sits in a content object and the container around that
// is what gets switched.
Object& container_of(const Object& original) { return *Ref<Object>{Ref<Object>{original.parent()} -> parent()}; }

// The original serves as a template that may stay hidden, so the copy has to be shown explicitly.
Object& show_copy(Object& original, Object& parent) {
  Object& copy = clone(original, {.parent = &parent});
  copy.show();
  return copy;
}

}  // namespace

static const Register<SliderControlVertical, UserLevel_QX, Tile> registered;

void SliderControlVertical::describe(Reflection<SliderControlVertical>& r) {
  using S = SliderControlVertical;
  r.field("sliderpage", &S::sliderpage).field("newusersliderPage", &S::newusersliderPage).field("rows", &S::rows);
  r.field("levelObj", &S::levelObj).field("refObj", &S::refObj).field("loadingAnim", &S::loadingAnim);
  r.field("sortListObject", &S::sortListObject).field("levelBoard", &S::levelBoard).field("headTxt", &S::headTxt);
  r.field("dataErrorText", &S::dataErrorText).field("_scroller", &S::_scroller).field("_scrollerNew", &S::_scrollerNew);
  r.field("TopBtns", &S::TopBtns).action("OpenLevel", &S::OpenLevel).action("ShowLevelsList", &S::ShowLevelsList);
  r.action("StartCreatedlevelGame", &S::StartCreatedlevelGame);
}

// Takes the first step that the unlocked count doesn't exceed: 100 gives 101 buttons, 101 gives
// 151 and 401 gives 601. Up to 600 unlocked levels, at least one locked button therefore follows
// the last open one.
int SliderControlVertical::board_size(int unlocked) {
  constexpr std::array<std::pair<int, int>, 5> sizes{{{100, 101}, {150, 151}, {200, 251}, {300, 301}, {400, 401}}};
  for (const auto& [most_unlocked, size] : sizes) {
    if (unlocked <= most_unlocked) return size;
  }
  // Past 600 the board keeps its largest size: falling back to two buttons would take the won levels away.
  return 601;
}

void SliderControlVertical::on_start() {
  mee = this;
  // These members are static, so values from an earlier scene would otherwise carry over.
  levelsloaded = levelboardopened = false;
  currentSlectedTab = currentlevel_editor = 0;
  // The default of 1 leaves the first level open for a new player. This must come before
  // board_size and the buttons, which both depend on it.
  EditorLevelsUnlocked = PlayerPrefManager::getIntVal(PlayerPrefManager::Editor_levelsplayed, 1);
  totalButtons = board_size(EditorLevelsUnlocked);
  dataErrorText->text = web::is_reachable() ? "" : network_error_text;
  show_list(false);
  for (int number = 1; number <= totalButtons; ++number) add_numbered_button(number);
  after(0.5f, &SliderControlVertical::SetScrolValToZero);
  loadingAnim->hide();
}

void SliderControlVertical::add_numbered_button(int number) {
  Object& item = show_copy(*levelObj, *sliderpage);
  const bool is_locked = number > EditorLevelsUnlocked;
  item.set_name(fmt::format("{}{}", number_prefix, number));
  // The button part carries the same name as the item, so OpenLevel can read the number from
  // either object.
  child_of(item, 0).set_name(item.name());
  child_of(item, 0).require<Button>().interactable = !is_locked;
  child_of(item, 1).require<Text>().text = to_text(number);
  child_of(item, 1).set_active(!is_locked);
  child_of(item, 2).set_active(is_locked);
  if (number % 2 != 0) return;
  // Even numbers are shifted by 40 along y, which makes the row zigzag: 1 stays, 2 is lower, 3
  // stays. The parts move and the item keeps its own position.
  for (Object& part : item.children()) part.set_local_position(part.local_position() - y_axis * zigzag);
}

void SliderControlVertical::show_list(bool newest) {
  container_of(*levelObj).set_active(!newest);
  container_of(*refObj).set_active(newest);
}

void SliderControlVertical::SetScrolValToZero() {
  for (const Ref<Slider>& bar : {_scroller, _scrollerNew}) bar->set_value(0);
}

void SliderControlVertical::OpenLevel(Ref<Object> butn) {
  // "Level12" loses its five-letter prefix and gives 12. A name shorter than the prefix would make
  // substr throw; one without a number after it is ignored, as is a locked level.
  const std::optional number = parse<int>(butn->name().substr(number_prefix.size()));
  if (!number || *number > EditorLevelsUnlocked) return;
  levelBoard->show();
  // While this is set CreateNewUserLevels keeps waiting, so the list doesn't change behind the
  // popup. UserLevels_QX::closeuserlevelpop clears it.
  levelboardopened = true;
  currentlevel_editor = *number;
  refreshpage();
}

void SliderControlVertical::refreshpage() {
  const auto line = [this](int index) -> std::string& { return child_of(*levelBoard, index).require<Text>().text; };
  line(4) = fmt::format("Level {}", currentlevel_editor);
  // Level 1 is at index 0. The popup opens without data too, with its title filled in and the
  // other lines empty.
  const bool has_data = has_index(levels_, currentlevel_editor - 1);
  // Without the level's data, "Play" would lead nowhere: it looks switched off beside the notice that says why.
  if (Object* play = levelBoard->find_child("Play")) {
    if (auto* button = play->get_below<Button>(Search::all)) button->interactable = has_data;
  }
  if (has_data) {
    const LVO& level = levels_[currentlevel_editor - 1];
    line(1) = level.levelname;
    line(2) = level.uname;
    line(3) = "plays " + level.played;
    return;
  }
  line(1) = line(2) = line(3) = "";
  // While the loading animation runs the data may still be on its way, so the notice is held back.
  if (!loadingAnim->is_active()) dataErrorText->text = no_data_text;
}

void SliderControlVertical::StartCreatedlevelGame(Ref<Text> aa) {
  if (levelsloaded && !aa->text.empty()) play_user_level(aa->text);
}

void SliderControlVertical::CreatedLevelsData(const LVO& aa, int numm) {
  // The order of arrival decides a level's place in the ladder; the number passed in is only
  // logged.
  levels_.push_back(aa);
  levelsloaded = true;
  log::debug("board level {} has arrived", numm);
}

void SliderControlVertical::ShowLevelsList(int serialNo) {
  // Tab 0 gives 0, tab 1 gives 51 and tab 2 gives 101. In createTiles this value is only logged.
  currentSlectedTab = serialNo > 0 ? levels_in_tab * serialNo + 1 : 0;
  createTiles(currentSlectedTab);
  const bool newest = serialNo == newest_list;
  const std::vector<Button*> allBtns = sortListObject ? sortListObject->all_below<Button>() : std::vector<Button*>{};
  // The chosen button is switched off to mark it. Tabs 0 and 2 switch off buttons 0 and 1; the
  // newest list has no button in this group, so all of them stay on.
  for (int i = 0; i < count_of(allBtns); ++i) allBtns[i]->interactable = newest || i != std::max(serialNo - 1, 0);
  for (int i = 0; i < count_of(TopBtns); ++i) TopBtns[i]->interactable = i != (newest ? 1 : 0);
  headTxt->text = newest ? "New user created levels" : "Top user created levels";
  // Drops a retry still pending from an earlier press. Without this the newest list could appear
  // after the player has moved to another tab, or several retry chains could run side by side.
  cancel(&SliderControlVertical::CreateNewUserLevels);
  if (newest) return CreateNewUserLevels();
  loadingAnim->hide();
  dataErrorText->text.clear();
  show_list(false);
}

void SliderControlVertical::CreateNewUserLevels() {
  if (!levelsloaded || levelboardopened) {
    loadingAnim->show();
    // Each failed try schedules exactly one more, so the chain ends once the list is built or the
    // retry is cancelled.
    return after(1, &SliderControlVertical::CreateNewUserLevels);
  }
  _scrollerNew->set_value(0);
  show_list(true);
  dataErrorText->text.clear();
  // The copies go into iconArray so that the next clearTiles removes them.
  for (int i = 0; i < totalButtons; ++i) iconArray.emplace_back(show_copy(*refObj, *newusersliderPage));
}

void SliderControlVertical::createTiles(int num) {
  log::debug("creating tiles from {}", num);
  clearTiles();
  if (rows != 1) {
    dataErrorText->text.clear();
    return after(0.5f, &SliderControlVertical::SetScrolValToZero);
  }
  // Makes one row fewer than totalButtons: 101 gives Button0 to Button99, labelled 1 to 100, with
  // y running from 2 to 200.
  for (int k = 0; k + 1 < totalButtons; ++k) {
    Object& row = show_copy(*refObj, *sliderpage);
    row.set_position({0.3f, legacy_row_spacing * static_cast<float>(k + 1), 0.1f});
    row.set_name(fmt::format("Button{}", k));
    row.require<Tile>().srNoTxt->text = to_text(k + 1);
    iconArray.emplace_back(row);
  }
}

void SliderControlVertical::clearTiles() {
  levels_.clear();
  // The group is emptied before any row is destroyed, so it never holds a row that is going away.
  // Rows already gone are skipped.
  for (const Ref<Object>& row : std::exchange(iconArray, {})) {
    if (row) row->destroy();
  }
}

void UserLevel_QX::describe(Reflection<UserLevel_QX>& r) {
  using U = UserLevel_QX;
  r.field("Name", &U::Name).field("Code", &U::Code).field("totalPlays", &U::totalPlays).field("tick", &U::tick);
  r.action("LoadThisLevel", &U::LoadThisLevel);
}

void UserLevel_QX::TimeMsg(const LVO& voo) {
  Code->text = levelNameString = voo.levelname;
  Name->text = voo.uname;
  totalPlays->text = "Plays   " + voo.played;
  // The tick is only ever switched on here, so the row's template has to keep it hidden.
  if (CodeList{"iplayedtheselevels"}.contains(voo.levelname)) tick->show();
}

void UserLevel_QX::LoadThisLevel() { play_user_level(levelNameString); }

void Tile::describe(Reflection<Tile>& r) {
  r.field("srNoTxt", &Tile::srNoTxt).field("levelName", &Tile::levelName).field("playerName", &Tile::playerName);
  r.field("playedCount", &Tile::playedCount).field("playBtn", &Tile::playBtn);
}

void Tile::on_start() {
  playerName->size = playedCount->size = srNoTxt->size = static_cast<float>(screen::width() / 50);
  levelName->size = static_cast<float>(screen::width() / 30);
}

void Tile::on_frame() {
  // The play button is a screen texture and not a Button, so each row checks the pointer itself.
  if (input::pointer_pressed() && playBtn->contains(input::pointer())) play_user_level(levelNameString);
}

void Tile::TimeMsg(const LVO& voo) {
  levelNameString = voo.levelname;
  levelName->text = "LEVEL CODE: " + voo.levelname;
  playerName->text = voo.uname;
  playedCount->text = "Plays: " + voo.played;
}

}  // namespace game
