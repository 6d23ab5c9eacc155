/*
 * Hands the chosen world on to the level page, and shows how many of a world's levels are
 * unlocked.
 */
#include "game/menus/hub/world_page.hpp"

#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/level_strip.hpp"

namespace game {

static const Register<SelectWorld_QX, WorldProgress> registered;

void SelectWorld_QX::describe(Reflection<SelectWorld_QX>& r) {
  r.base<HubPage>().field("lvlSelection", &SelectWorld_QX::lvlSelection);
  r.action("OpenLevelSelection", &SelectWorld_QX::OpenLevelSelection);
}

void SelectWorld_QX::OpenLevelSelection(int woldNumber) {
  Menu_Korvane::IsMultiPlayer = false;
  Close();
  // Set before the level page opens, because that page reads it on being enabled to pick its
  // title.
  selectedWorld = woldNumber;
  lvlSelection->Open();
}

void SelectWorld_QX::on_enable() {
  Menu_Korvane::IsMultiPlayer = false;
  play_entrance({.time = 0.5f, .delay = 0.2f}, {.time = 0.4f, .delay = 0.2f, .stagger = 0.1f});
}

void WorldProgress::describe(Reflection<WorldProgress>& r) {
  r.field("world", &WorldProgress::world).field("label", &WorldProgress::label).field("bar", &WorldProgress::bar);
}

void WorldProgress::on_enable() {
  const int total = levels_in(world);
  const int reached = unlocked_levels(world, total);
  label->text = fmt::format("{} / {}", reached, total);
  // With 4 of 15 unlocked the bar is about 0.27 full. The world must be 1 or 2, since levels_in
  // gives 0 for a race world and the total is the divisor.
  bar->fill = static_cast<float>(reached) / static_cast<float>(total);
}

}  // namespace game
