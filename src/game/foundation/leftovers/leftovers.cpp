/*
 * Registers a set of small behaviours that stand alone and defines the hooks through which the
 * engine drives them. Some act on the scene: they load another one, walk an object to a goal, stop
 * graphics from blocking taps or collect points of the ground. Others only write to the debug log.
 * The flags of the wheel tester are static, so they are shared between its instances and can be
 * read without one.
 */
#include "game/foundation/leftovers/leftovers.hpp"

#include <charconv>

namespace game {
namespace {

constexpr Rect world_button{10, 70, 50, 30};
constexpr float pointer_reach = 100;
constexpr int ground_samples = 150;
constexpr float sample_spacing = 0.5f;
constexpr float ground_probe = 1000;
constexpr float ride_wait = 5;
constexpr float marker_radius = 0.01f, marker_cube = 1;

}  // namespace

static const Register<dummyClass, groundhit, AndroidAgent, Cardrifting, ReloadThisScene, ScenarioTrigger, rotateImage,
                      scaleThisTimed, Gizmo, Gotolevel, ButtonClick, CollisionTester2D, PolyGenerator, Horsetarget,
                      selectingWorld, startRider, stopTrigger, trimspace, DruskCustomEvent, GraphicIgnoreRaycast>
    registered;

// Both numbers are widened before the subtraction, because the distance between two ints may not
// fit in an int: 2147483647 and -1 are 2147483648 apart.
std::int64_t dummyClass::FindDifference(int nr1, int nr2) {
  return std::abs(static_cast<std::int64_t>(nr1) - static_cast<std::int64_t>(nr2));
}

void dummyClass::on_start() { log::debug("{}", FindDifference(68, 13)); }

void Cardrifting::describe(Reflection<Cardrifting>& r) {
  r.field("Movepoints", &Cardrifting::Movepoints).field("Timetodrift", &Cardrifting::Timetodrift);
}

void scaleThisTimed::describe(Reflection<scaleThisTimed>& r) {
  using S = scaleThisTimed;
  r.field("scale", &S::scale).field("delayBeforeBegin", &S::delayBeforeBegin).field("scaleUpTime", &S::scaleUpTime);
  r.field("remainScaled", &S::remainScaled).field("scaleDownTime", &S::scaleDownTime);
}

Gizmo::Marker Gizmo::marker() const {
  if (object().name() == "COM") return {true, colours::red, marker_radius};
  return {false, Colour{1, 0.92f, 0.016f, 1}, marker_cube};
}

// "Level" may stand anywhere in the name, but the number is read from the sixth character on.
// "Level12" gives 12, while "MyLevel7" leaves "el7" and gives nothing, as does a bare "Level".
std::optional<int> Gotolevel::level_in(std::string_view name) {
  constexpr size_t prefix = 5;
  if (name.find("Level") == std::string_view::npos || name.size() <= prefix) return {};
  const std::string_view digits = name.substr(prefix);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars stops quietly at the first character that is no digit, so the end is compared too:
  // "Level3b" is refused instead of read as 3. A number too large for an int sets the error.
  if (error != std::errc{} || end != digits.data() + digits.size()) return {};
  return number;
}

void Gotolevel::on_frame() {
  if (!input::pointer_pressed() || !Cam) return;
  const RayHit3D hit = raycast_3d(Cam->ray_through(input::pointer()), pointer_reach);
  if (!hit) return;
  if (const std::optional<int> level = level_in(hit.collider->name())) log::debug("i value {}", *level);
}

void ButtonClick::describe(Reflection<ButtonClick>& r) { r.action("MoveForword", &ButtonClick::MoveForword); }

void ButtonClick::on_trigger_enter_3d(Collider3D& /*other*/) {
  if (object().name() == "helmet") scenes::load("BikeTestingScene");
}

void ButtonClick::on_press() {
  if (object().name() == "resetbtn") scenes::load(scenes::active_index());
}

// Also reached from on_collision_enter, so a first touch counts at once. on_frame clears the front
// flag, and a lasting contact has to set it again here.
void CollisionTester2D::on_collision_stay(const Collision2D& collision) {
  const std::string& name = collision.other.name();
  if (name == "coll_front_wheel") front_collided = true;
  if (name == "coll_rear_wheel") rear_collided = true;
}

void PolyGenerator::describe(Reflection<PolyGenerator>& r) {
  r.field("start", &PolyGenerator::start)
      .field("end", &PolyGenerator::end)
      .field("precesion", &PolyGenerator::precesion);
}

// Rebuilds the list each frame from 150 probes straight down, 0.5 apart, the last one 74.5 units
// from the start. The end gives only the direction, not the length. A probe that hits nothing adds
// no point, so an index in the list need not match the sample's number.
void PolyGenerator::on_frame() {
  points.clear();
  const Vec3 from = start->position(), along = normalised(end->position() - from);
  for (int i = 0; i < ground_samples; ++i) {
    const Vec3 at = from + along * (static_cast<float>(i) * sample_spacing);
    if (const RayHit2D hit = raycast_2d(Vec2{at}, {0, -1}, ground_probe)) points.emplace_back(hit.point);
  }
}

void Horsetarget::describe(Reflection<Horsetarget>& r) {
  r.field("goal", &Horsetarget::goal).field("speed", &Horsetarget::speed);
}

// The position is copied once, so a goal that moves later is not followed.
void Horsetarget::on_start() { destination = goal->position(); }

// The walker takes the straight way: no ground here has anything in the way.
void Horsetarget::on_frame() {
  // Scaled by the frame's time to keep the pace even: at 3.5 units a second, a frame of 0.02
  // seconds allows a step of 0.07.
  if (destination) object().set_position(move_towards(object().position(), *destination, speed * game_time::delta()));
}

void selectingWorld::on_gui() { gui::button(world_button, btnTexture); }

void startRider::describe(Reflection<startRider>& r) {
  r.field("HopeOn", &startRider::HopeOn).action("RideHorse", &startRider::RideHorse);
}

void startRider::RideHorse() {
  log::debug("in Ride Horse");
  start(GoRide());
}

Routine startRider::GoRide() {
  log::debug("in Go ride");
  co_await real_seconds(ride_wait);
}

void stopTrigger::on_trigger_enter_3d(Collider3D& other) {
  log::debug("tag enetered :{}", other.object().name());
  log::debug("tag enetered :{}", other.object().topmost().name());
}

// Works on its own copy, so the caller's text stays as it was. Only the space character goes; tabs
// and line breaks remain.
std::string trimspace::without_blanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

void trimspace::on_start() { log::debug("{}", without_blanks(Str1)); }

void GraphicIgnoreRaycast::on_enable() {
  for (const auto& component : object().components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->blocks_taps = false;
  }
}

}  // namespace game
