/*
 * Keeps the ride's camera behind the player and changes its distance and angle to suit the current
 * view. In each late frame follow() places the camera with the present values, then ease_view()
 * moves those values towards the view that the flags select, for the next frame to use. A simpler
 * follower holds a fixed direction from its target instead.
 */
#include "game/riding/follow_camera.hpp"

#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/bike.hpp"

namespace game {
namespace {

constexpr float far_factor = 2.5f, farthest_factor = 1.5f;
constexpr float fail_far_distance = 2;

/// Where distance and angle are heading, and the share of the way that each covers in a second.
struct View {
  float distance, distance_rate, angle, angle_rate;
};

}  // namespace

static const Register<SmoothFollowCs, RCamFollow> registered;

void SmoothFollowCs::describe(Reflection<SmoothFollowCs>& r) {
  using S = SmoothFollowCs;
  r.field("player", &S::player).field("playerhead", &S::playerhead);
  r.field("distance", &S::distance).field("height", &S::height);
  r.field("heightDamping", &S::heightDamping).field("rotationDamping", &S::rotationDamping);
}

void SmoothFollowCs::on_start() {
  GameController::isLevelCompleted = false;
  // Both must be taken before ease_view starts to change distance. A distance of 4 gives a far
  // view of 10 and a farthest one of 15.
  Fardistance = far_factor * distance;
  Normaldistance = distance;
}

void SmoothFollowCs::on_late_frame() {
  if (GameController::IsresumePage) return;
  // Once the rider's state is failed the camera stops moving, though distance and angle still
  // ease.
  if (player && !(RBike::obj && RBike::obj->holded == RBike::failed)) follow(game_time::delta());
  ease_view(game_time::delta());
}

void SmoothFollowCs::follow(float dt) {
  const Vec3 target = player->position();
  const float yaw = lerp_angle(object().euler().y, player->euler().y + angle, rotationDamping * dt);
  Vec3 place = target - turn_about(y_axis, yaw) * z_axis * distance;
  // Height is eased apart from the swing, replacing the y computed above.
  place.y = lerp(object().position().y, target.y + height, heightDamping * dt);
  object().set_position(place);
  // Comes last, as it depends on the new place. The yaw it leaves is where the next frame's swing
  // starts.
  object().look_at(target);
}

void SmoothFollowCs::ease_view(float dt) {
  // The normal view, unless a flag below replaces it. The first raised flag wins, so a long view
  // outranks a crash.
  View view{Normaldistance, 1, 20, 1};
  if (Islongview) {
    view = {Fardistance, 1, 10, 1};
  } else if (Islongview2) {
    view = {farthest_factor * Fardistance, 1, 10, 1};
  } else if (Islongview3) {
    view = {farthest_factor * Fardistance, 0.5f, 40, 0.5f};
  } else if (Menu_Korvane::goingtoFail) {
    // This lasts beyond the crash view: long views taken afterwards head for 2 and 3.
    Fardistance = fail_far_distance;
    view = {1, 15, 40, 0.5f};
  }
  distance = lerp(distance, view.distance, view.distance_rate * dt);
  angle = lerp(angle, view.angle, view.angle_rate * dt);
}

void RCamFollow::describe(Reflection<RCamFollow>& r) {
  r.field("Target", &RCamFollow::Target).field("dist", &RCamFollow::dist);
}

void RCamFollow::on_start() {
  if (Target) dir = normalised(object().position() - Target->position());
}

void RCamFollow::on_frame() {
  // Covers half of the remaining way per frame, whatever the frame's length: a gap of 8 becomes 4,
  // then 2.
  if (Target) object().set_position(lerp(object().position(), Target->position() + dir * dist, 0.5f));
}

}  // namespace game
