/*
 * Carries the name of the entered screen set across a scene change in a static string. `enter`
 * stores it and loads "Menu", where the router's start spawns the set of that name, or goes on to
 * the hub if none matches.
 */
#include "game/wiring/navigation.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/riding/bike_spawner.hpp"

namespace game {

static const Register<Scenes, ScreenSetRouter> registered;
static constexpr std::string_view hub_scene = "MENU_KORVANE";

void Scenes::describe(Reflection<Scenes>& r) {
  r.action("load", &Scenes::load).action("reload", &Scenes::reload);
  r.action("hide_loading_screen", &Scenes::hide_loading_screen);
}

void Scenes::hide_loading_screen() {
  if (loading::Instance) loading::Instance->HandleActive(false);
}

void ScreenSetRouter::Set::describe(Reflection<Set>& r) { r.field("name", &Set::name).field("screens", &Set::screens); }

void ScreenSetRouter::describe(Reflection<ScreenSetRouter>& r) {
  r.field("set", &ScreenSetRouter::sets);
  r.action("enter", &ScreenSetRouter::enter).action("leave", &ScreenSetRouter::leave);
  r.action("to_hub", &ScreenSetRouter::to_hub);
}

void ScreenSetRouter::enter(const std::string& name) {
  entered_ = name;
  loading::LoadTheLevel("Menu");
}

// The hub shares these with the older sets, which must not leave it another level's target, silence, stopped clock or
// bike.
void ScreenSetRouter::to_hub() {
  // Without this the name would outlive the scene change, and the next load of "Menu" would show
  // the old set again.
  leave();
  LevelselectionPage::CurrentLevel = 1;
  audio::set_listener_volume(1);
  game_time::set_scale(1);
  BikeUpgrade::store_current_bike();
  loading::LoadTheLevel(std::string{hub_scene});
}

void ScreenSetRouter::on_start() {
  const auto set = std::ranges::find(sets, entered_, &Set::name);
  // Returns with the loading screen untouched, so hiding it falls to the scene that comes next.
  if (set == sets.end()) return scenes::load(std::string{hub_scene});
  spawn(*set->screens);
  Scenes::hide_loading_screen();
}

}  // namespace game
