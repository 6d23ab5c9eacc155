/*
 * Builds a row of level tiles and turns the scrolling of that row into a chosen level.
 * LevelButtonsCreator_QX fills its pictures, clones the first tile for the rest, marks the locked
 * ones and scrolls to the furthest unlocked level. From then on each tile measures its own
 * distance to the marker every frame, and the nearest one in reach writes its number to
 * SelectedLevel. Hiding the strip destroys the clones but keeps the first tile for the next build.
 */
#include "game/menus/hub/level_strip.hpp"

#include "game/foundation/input/strip_slider.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/world_page.hpp"

namespace game {
namespace {

constexpr int focus_reach = 3;
constexpr float focused_scale = 1.5f;
constexpr float locked_alpha = 0.3f;

}  // namespace

static const Register<LevelSObject, LevelButtonsCreator_QX, CreateLevelButtons_QX> registered;

int levels_in(int world) {
  return entry(std::array{CreateLevelButtons_QX::totalLevelsInGameW1, CreateLevelButtons_QX::totalLevelsInGameW2},
               world - 1);
}

int unlocked_levels(int world, int total) {
  const std::string_view key = world == 1   ? PlayerPrefManager::levels_Wa_Unlocked
                               : world == 2 ? PlayerPrefManager::levels_Wb_Unlocked
                                            : PlayerPrefManager::levelsUnlocked;
  // The cap comes before the floor, so even a total of 0 gives 1. Of 15 levels, a stored 20 yields
  // 15 and a stored 0 yields 1.
  return std::max(1, std::min(PlayerPrefManager::getIntVal(key, 1), total));
}

void LevelSObject::describe(Reflection<LevelSObject>& r) {
  r.field("objToCheck", &LevelSObject::objToCheck).field("lvlNumber", &LevelSObject::lvlNumber);
  r.field("skin", &LevelSObject::skin).field("levelsBtnCreatorRef", &LevelSObject::levelsBtnCreatorRef);
  r.field("lock_mark", &LevelSObject::lock_mark).field("chosen_mark", &LevelSObject::chosen_mark);
}

void LevelSObject::UpdateSprite() {
  if (levelsBtnCreatorRef) skin->sprite = entry(levelsBtnCreatorRef->_sprits, level() - 1);
  if (lock_mark) lock_mark->set_active(isLock == 1);
}

void LevelSObject::on_start() {
  // Until this fires the tile neither grows nor writes SelectedLevel.
  after(0.5f, &LevelSObject::ActiveChecking);
  UpdateSprite();
  col1 = skin->colour.with_alpha(1);
  col2 = skin->colour.with_alpha(locked_alpha);
}

void LevelSObject::on_late_frame() {
  if (!canCheck) return;
  // The distance is rounded first: 3.4 is within focus_reach and 3.6 is not. Two neighbours can be
  // in reach at once, hence the test for the nearest.
  const bool focused = checkFocusedBtn() <= focus_reach;
  const bool chosen = focused && is_nearest();
  scale_to(object(), {.xyz = Vec3{focused ? focused_scale : 1}, .time = 0.5f});
  // A locked tile can be chosen too; it is is_playable that keeps it from being played.
  if (chosen) LevelSelection_Korvane::SelectedLevel = level();
  if (chosen_mark) chosen_mark->set_active(chosen);
  skin->colour = isLock == 1 ? col2 : col1;
}

bool LevelSObject::is_nearest() const {
  return std::ranges::none_of(object().holder()->children(), [&](const Object& sibling) {
    const auto* other = sibling.get<LevelSObject>();
    return other && other->distance_to_marker() < distance_to_marker();
  });
}

void TileRowBuilder::describe(Reflection<TileRowBuilder>& r) {
  r.field("sliderScriptRef", &TileRowBuilder::sliderScriptRef).field("tile", &TileRowBuilder::tile);
  r.field("spaceBetween", &TileRowBuilder::spaceBetween);
}

LevelSObject& TileRowBuilder::add_tile(int index) {
  Object& copy = clone(tile->object(), {.parent = &object()});
  // At a spacing of 5, index 2 lands 10 to the right of the first tile. A world position serves as
  // a local one here, which agrees only while the parent is at the origin.
  copy.set_local_position(tile->object().position() + x_axis * spaceBetween * static_cast<float>(index));
  // The first tile may still look focused from the last time.
  copy.set_local_scale(Vec3{1});
  auto& added = copy.require<LevelSObject>();
  if (added.chosen_mark) added.chosen_mark->hide();
  // The text is where the tile keeps its level, for level() parses it back.
  added.lvlNumber->text = to_text(index + 1);
  return added;
}

void TileRowBuilder::scroll_to(int index) {
  sliderScriptRef->isReady = true;
  currentLevelDistance = -spaceBetween * static_cast<float>(index);
  sliderScriptRef->Slider->set_position(Axis::x, currentLevelDistance);
}

void TileRowBuilder::end_row_at(int total) {
  // With 15 tiles 5 apart the limit is -70, which is where scroll_to would put the last tile.
  sliderScriptRef->maxLeft = static_cast<float>(round_to_int(-spaceBetween * static_cast<float>(total - 1)));
}

void LevelButtonsCreator_QX::describe(Reflection<LevelButtonsCreator_QX>& r) {
  using Self = LevelButtonsCreator_QX;
  r.base<TileRowBuilder>().field("total_W1", &Self::total_W1).field("total_W2", &Self::total_W2);
  r.field("themsSkins", &Self::themsSkins).field("themsSkins_W2", &Self::themsSkins_W2);
  r.field("spritesOrder_W1", &Self::spritesOrder_W1).field("spritesOrder_W2", &Self::spritesOrder_W2);
}

void LevelButtonsCreator_QX::on_enable() {
  const int world = SelectWorld_QX::selectedWorld;
  tile->object().set_active(world == 1 || world == 2);
  if (world == 1) {
    log::debug("total_W1{}", total_W1);
    build(total_W1, themsSkins, spritesOrder_W1);
  } else if (world == 2) {
    build(total_W2, themsSkins_W2, spritesOrder_W2);
  }
}

void LevelButtonsCreator_QX::build(int total, const Pictures& skins, const std::vector<int>& order) {
  _sprits.clear();
  // The pictures must be in place before CreateTiles, whose UpdateSprite call reads them. By the
  // default order of world 1, level 11 takes skin 0 again.
  for (int i = 0; i < total; ++i) _sprits.push_back(entry(skins, entry(order, i)));
  CreateTiles(total);
  end_row_at(total);
}

void LevelButtonsCreator_QX::CreateTiles(int total) {
  const int unlocked = unlocked_levels(SelectWorld_QX::selectedWorld, total);
  tile->isLock = 0;
  lvlButtons.push_back(tile);
  // The list has to be empty on entry, or entry k would not be level k + 1. With 4 levels
  // unlocked, indexes 1 to 3 are open, index 4 is the first locked one and the strip starts at
  // index 3.
  for (int i = 1; i < total; ++i) lvlButtons.emplace_back(add_tile(i))->isLock = i >= unlocked ? 1 : 0;
  scroll_to(unlocked - 1);
  tile->UpdateSprite();
}

void LevelButtonsCreator_QX::DestroyLevels() {
  // The first tile is the template for the next build, so only its tweens are stopped.
  for (const Ref<LevelSObject>& button : std::exchange(lvlButtons, {})) {
    if (button) button == tile ? stop_tweens(button->object()) : button->object().destroy();
  }
  _sprits.clear();
}

bool LevelButtonsCreator_QX::is_playable(int level) const {
  const Ref<LevelSObject> button = entry(lvlButtons, level - 1);
  return button && button->isLock == 0;
}

void CreateLevelButtons_QX::on_start() {
  CreateTiles(totalLevelsInGameW1);
  end_row_at(totalLevelsInGameW1);
}

void CreateLevelButtons_QX::CreateTiles(int total) {
  for (int i = 1; i < total; ++i) add_tile(i);
  scroll_to(LevelSelection_Korvane::SelectedLevel);
}

}  // namespace game
