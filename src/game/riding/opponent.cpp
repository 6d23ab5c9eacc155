/*
 * Works the rival's controls and brings it back after a crash. In each physics step the steering
 * flags nudge throttle and lean, which the shared bike physics then turns into motion. A crash
 * clears the controls, freezes the body and, in a race, leads through a short delay to a respawn
 * above the save point. The crash and both ways of regenerating share `isRegenerating`, which the
 * respawn clears as its last step.
 */
#include "game/riding/opponent.hpp"

#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/rider.hpp"

namespace game {
namespace {

constexpr float zone_push = 2000, zone_speed = 10, crawl_speed = 0.1f;
constexpr float seconds_until_respawn = 0.2f, short_respawn_wait = 0.1f, long_respawn_wait = 1;
constexpr float respawn_height = 2;

// Regenerate is overloaded, so the pointer's type picks the version without arguments for the
// action and the delayed call.
constexpr void (RBikeOpponent::*regenerate)() = &RBikeOpponent::Regenerate;

}  // namespace

static const Register<RBikeOpponent, LevelCheck> registered;

void RBikeOpponent::describe(Reflection<RBikeOpponent>& r) {
  using O = RBikeOpponent;
  r.base<Motorbike>().field("fullset", &O::fullset).field("oppPic", &O::oppPic).field("Speed_txt", &O::Speed_txt);
  r.action("resetControls", &O::resetControls).action("startAcceration", &O::startAcceration);
  r.action("ConvertAnim_ozt", &O::ConvertAnim_ozt).action("Regenerate", regenerate);
}

Ref<RBikeOpponent> RBikeOpponent::Instance() {
  if (!_instance) _instance = find_component<RBikeOpponent>();
  return _instance;
}

void RBikeOpponent::on_create() {
  if (oppPic) oppPic->object().hide();
}

void RBikeOpponent::on_start() {
  Motorbike::on_start();
  // Moving the parent rather than the bike carries along whatever else hangs under it.
  if (GameController::savepoint != no_save_point && object().parent()) {
    object().parent()->set_position(GameController::savepoint);
  }
}

void RBikeOpponent::on_physics_step() {
  Motorbike::on_physics_step();
  if (Speed_txt) Speed_txt->text = fmt::format("Speed : {} : {}", to_text(body->velocity().x), to_text(_horizontal));
}

void RBikeOpponent::read_controls() {
  // Without the AI the flags count for nothing, and throttle and lean stay as PassJoyStickValues
  // left them.
  if (!Menu_Korvane::Is_Ai) return;
  if (Ai_control_front) ramp(_vertical, 1);
  if (Ai_control_back) ramp(_vertical, -1);
  if (Ai_control_leftlean) ramp(_horizontal, -1);
  if (Ai_control_rightlean) ramp(_horizontal, 1);
}

void RBikeOpponent::keep_pose() { CharController::obj->LeanNormal(); }

// Only the x part changes, so a fall or a jump goes on undisturbed.
void RBikeOpponent::set_x_speed(float speed) { body->set_velocity({speed, body->velocity().y}); }

void RBikeOpponent::resetControls_rot(bool _rot, bool _force, bool remove_force) {
  if (_rot) object().set_euler({});
  if (_force) body->add_force(BikeDirection * zone_push);
  if (remove_force) set_x_speed(zone_speed);
}

void RBikeOpponent::resetControls() { set_x_speed(crawl_speed); }

void RBikeOpponent::PassJoyStickValues(float _horiz, float _vert) {
  _horizontal = _horiz;
  _vertical = _vert;
}

void RBikeOpponent::let_go() {
  // Both halves are needed: zeroed values alone would ramp up again in the next step, and cleared
  // flags alone would leave the last throttle and lean in force.
  PassJoyStickValues(0, 0);
  Ai_control_front = Ai_control_back = Ai_control_leftlean = Ai_control_rightlean = false;
}

void RBikeOpponent::ConvertAnim_ozt() {
  log::debug(" aa : {}", object().name());
  let_go();
  body->set_kinematic(true);
  // The exchange lets a second crash during the wait pass without another respawn. Outside a race
  // it isn't reached, so the flag stays as it was.
  if (Menu_Korvane::IsMultiPlayer && !std::exchange(isRegenerating, true)) after(seconds_until_respawn, regenerate);
}

void RBikeOpponent::Regenerate() {
  log::debug("{}regenrate.........!{}", to_text(isRegenerating), to_text(Safepoint_op));
  // The flag isn't tested here, because a crash has set it before this delayed call comes; a test
  // would cancel the very respawn it asked for. From crash to return takes 0.2 + 0.1 = 0.3
  // seconds.
  isRegenerating = true;
  start(respawn(Safepoint_op, short_respawn_wait));
}

void RBikeOpponent::Regenerate(Vec3 SafePoint) {
  if (!std::exchange(isRegenerating, true)) start(respawn(SafePoint, long_respawn_wait));
}

Routine RBikeOpponent::respawn(Vec3 point, float wait) {
  co_await seconds(wait);
  object().set_pose({point + y_axis * respawn_height, {}});
  body->set_kinematic(false);
  // The wheels are bodies of their own, so their old speed and spin must go too, or they would
  // drag the bike off as it lands.
  for (const Ref<Body2D>& part : {body, frontwheel, backwheel}) {
    part->set_velocity({});
    part->set_spin(0);
  }
  isRegenerating = false;
}

void RBikeOpponent::ClearBikeSet() {
  if (fullset) fullset->destroy();
  destroy_riders_and_wreck();
}

void LevelCheck::describe(Reflection<LevelCheck>& r) {
  r.field("Ai_obj", &LevelCheck::Ai_obj).field("Non_ai_obj", &LevelCheck::Non_ai_obj);
}

void LevelCheck::on_start() {
  // Outside a race both sets keep the state the scene gave them.
  if (!Menu_Korvane::IsMultiPlayer) return;
  if (Ai_obj) Ai_obj->set_active(Menu_Korvane::Is_Ai);
  if (Non_ai_obj) Non_ai_obj->set_active(!Menu_Korvane::Is_Ai);
}

}  // namespace game
