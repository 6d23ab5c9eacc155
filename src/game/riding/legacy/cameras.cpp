/*
 * Moves the legacy views: an intro flight over waypoints, an easing chase camera and one that
 * trails a proxy object. The intro checks the static isskiped in on_create and on_frame, and
 * clickcontrol sets it, so a press inside the skip texture takes effect on the next frame, when
 * hand_over switches the cameras and shows the controls. The physics-stepped camera picks its pull
 * point from wheelalignment::isair, while camfollow moves its proxy first and then places itself
 * from it.
 */
#include "game/riding/legacy/cameras.hpp"

#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr float camera_delay = 0.1f;
constexpr float skipped_pace = 2;
constexpr float proxy_pace = 5;
constexpr float air_pull = 0.5f;

/// The texture of a button, and its label with it.
void show_button(const Object& button, bool shown) {
  // Only screen elements are switched, so the object and its other components stay as they were.
  for (const auto& component : button.components()) {
    if (auto* element = dynamic_cast<ScreenElement*>(component.get())) element->set_enabled(shown);
  }
}

void show_skip(bool shown) {
  if (const Object* skip = find_object("Skip")) show_button(*skip, shown);
}

void switch_camera(std::string_view tag, bool on) {
  const Object* holder = find_tagged(tag);
  if (auto* lens = holder ? holder->get<Camera>() : nullptr) lens->set_enabled(on);
}

}  // namespace

static const Register<Introcam, camera, camfollow, came, camControlKran> registered;

void Introcam::describe(Reflection<Introcam>& r) {
  using I = Introcam;
  r.field("waypoints", &I::waypoints).field("waypointRadius", &I::waypointRadius).field("loop", &I::loop);
  r.field("speed", &I::speed).field("targetwaypoint", &I::targetwaypoint);
  r.action("Createplayer", &I::Createplayer);
}

void Introcam::on_create() {
  log::debug("aa {}", Leveltarget::isreset);
  _transform = &object();
  show_controls(false);
  if (!isskiped) {
    after(camera_delay, &Introcam::Createplayer);
    show_skip(true);
  } else {
    switch_camera("MainCamera", true);
    switch_camera("Cam2", false);
    show_controls(true);
    show_skip(false);
  }
  // Read after the branch above, so a skipIt set beforehand still sets up the flight, and the
  // first on_frame with waypoints ends it. Clearing the flag makes the request count once.
  if (Leveltarget::skipIt) isskiped = true;
  Leveltarget::skipIt = false;
}

void Introcam::Createplayer() { switch_camera("MainCamera", false); }

void Introcam::hand_over() {
  switch_camera("MainCamera", true);
  switch_camera("Cam2", false);
  show_controls(true);
  show_skip(false);
  Leveltarget::ResetTimer();
}

void Introcam::on_frame() {
  if (waypoints.empty()) return;
  // The index is a described field and may not fit the list: with 3 waypoints, a 7 becomes 2. The
  // empty check has to come first, or the upper bound would be -1.
  targetwaypoint = std::clamp(targetwaypoint, 0, static_cast<int>(waypoints.size()) - 1);
  if (glm::distance(object().position(), waypoints[targetwaypoint]->position()) <= waypointRadius) {
    if (++targetwaypoint == std::ssize(waypoints)) {
      targetwaypoint = 0;
      if (!loop) set_enabled(false);
    }
  }
  const float pace = isskiped ? skipped_pace * speed : speed;
  object().set_position(
      move_towards(object().position(), waypoints[targetwaypoint]->position(), pace * game_time::delta()));
  if (object().position() == waypoints.front()->position() || isskiped) {
    hand_over();
    object().destroy_component(*this);
    return;
  }
  if (input::pointer_pressed()) clickcontrol(input::pointer());
}

void Introcam::clickcontrol(Vec2 pos) {
  const Object* skip = find_object("Skip");
  const auto* texture = skip ? skip->get<ScreenTexture>() : nullptr;
  if (texture && texture->contains(pos)) isskiped = true;
}

void camera::describe(Reflection<camera>& r) {
  using C = camera;
  r.field("smooth", &C::smooth).field("player", &C::player).field("relCameraPos", &C::relCameraPos);
  r.field("relcampos", &C::relcampos).field("notInAirPos", &C::notInAirPos);
}

void camera::on_physics_step() {
  const float dt = game_time::delta();
  camview = wheelalignment::isair;
  // Two eases run in turn: a weak pull to a fixed world point, then a stronger one to the offset
  // from the player. At a dt of 0.02 and a smooth of 3 they cover 0.01 and 0.06 of the way left.
  object().set_position(lerp(object().position(), camview ? relcampos : notInAirPos, air_pull * dt));
  ViewingPosCheck(player->position() + relCameraPos);
  object().set_position(lerp(object().position(), newPos, smooth * dt));
  SmoothLookAt();
}

bool camera::ViewingPosCheck(Vec3 checkPos) {
  newPos = checkPos;
  return true;
}

// Runs after both moves of the step, so the direction is taken from the camera's final place.
void camera::SmoothLookAt() {
  const Quat wanted = look_rotation(player->position() - object().position());
  object().set_rotation(lerp(object().rotation(), wanted, smooth * game_time::delta()));
}

void camera::on_gui() { gui::button(Rect{100, 100, 50, 50}, "Lerp"); }

void camfollow::describe(Reflection<camfollow>& r) {
  using C = camfollow;
  r.field("distance", &C::distance).field("heightDamping", &C::heightDamping);
  r.field("rotationDamping", &C::rotationDamping);
}

void camfollow::on_create() { Player1 = find_object("Player1"); }

void camfollow::on_frame() {
  const Object* target = find_tagged("Player");
  if (Player1 && target) {
    Player1->set_position(lerp(Player1->position(), target->position(), proxy_pace * game_time::delta()));
    // The proxy takes the player's heading alone, so the camera never rolls or pitches with the bike.
    Player1->set_euler({0, target->euler().y, 0});
  }
  if (input::key_held(Key::p)) angle += 1;
  if (input::key_held(Key::o)) angle -= 1;
  Cam();
}

void camfollow::Cam() {
  if (!Player1) return;
  const float dt = game_time::delta();
  // With the proxy at yaw 0 and angle at 180, the yaw settles at -180 and the camera 6 units along
  // the proxy's own z axis.
  const float yaw = lerp_angle(object().euler().y, Player1->euler().y - angle, rotationDamping * dt);
  const float y = lerp(object().position().y, Player1->position().y + height, heightDamping * dt);
  Vec3 place = Player1->position() - turn_about(y_axis, yaw) * z_axis * distance;
  // Height is eased by itself, so its damping can differ from the turn's. look_at comes last
  // because the next frame reads the yaw it leaves.
  place.y = y;
  object().set_position(place);
  object().look_at(Player1->position());
}

void came::on_trigger_enter_3d(Collider3D& /*other*/) { log::debug("came"); }

}  // namespace game
