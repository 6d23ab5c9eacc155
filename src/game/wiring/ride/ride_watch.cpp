/*
 * Polls shared ride state on every frame and turns lasting conditions into single events:
 * exchanging a flag lets the first sighting act and makes later frames pass by. A crash starts a
 * delayed call, while the end of a level runs its calls in the same frame.
 */
#include "game/wiring/ride/ride_watch.hpp"

#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr float tumble_time = 2;

}  // namespace

static const Register<RideWatch, LegacyCrashWatch> registered;

void RideWatch::describe(Reflection<RideWatch>& r) { r.field("ended", &RideWatch::ended); }

void RideWatch::on_frame() {
  const bool is_off = RBike::obj && RBike::obj->holded != RBike::riding && !Menu_Korvane::IsMultiPlayer;
  if (is_off && !std::exchange(has_seen_crash_, true)) after(tumble_time, &RideWatch::fail_level);

  const bool is_over = GameController::isLevelCompleted || GameController::has_failed;
  if (is_over && !std::exchange(has_ended_, true)) ended.run();
}

void RideWatch::fail_level() {
  // Something else may have failed the level during the two-second wait, and a second notice is
  // then left out.
  if (!GameController::has_failed) GameController::NotifyLevelFail();
}

void LegacyCrashWatch::describe(Reflection<LegacyCrashWatch>& r) {
  r.field("crashed", &LegacyCrashWatch::crashed).field("delay", &LegacyCrashWatch::delay);
}

void LegacyCrashWatch::on_frame() {
  if (Motorcycle_Controller::crash && !std::exchange(has_seen_crash_, true)) after(delay, &LegacyCrashWatch::run);
}

}  // namespace game
