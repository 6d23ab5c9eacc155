#include "game/wiring/ride/ride_watch.hpp"

#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/bike.hpp"

namespace game {
namespace {

constexpr float tumble_time = 2;

}  // namespace

static const Register<RideWatch> registered;

void RideWatch::describe(Reflection<RideWatch>& r) { r.field("ended", &RideWatch::ended); }

void RideWatch::on_frame() {
  const bool is_off = RBike::obj && RBike::obj->holded != RBike::riding && !Menu_Korvane::IsMultiPlayer;
  if (is_off && !std::exchange(has_seen_crash_, true)) after(tumble_time, &RideWatch::fail_level);

  const bool is_over = GameController::isLevelCompleted || GameController::has_failed;
  if (is_over && !std::exchange(has_ended_, true)) ended.run();
}

void RideWatch::fail_level() {
  if (!GameController::has_failed) GameController::NotifyLevelFail();
}

}  // namespace game
