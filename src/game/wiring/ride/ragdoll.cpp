#include "game/wiring/ride/ragdoll.hpp"

#include "game/riding/bike.hpp"

namespace game {
namespace {

/// The rider keeps this share of the bike's speed, and is thrown up and a little towards the camera.
constexpr float rider_carry = 0.85f;
const Vec3 rider_throw{0, 3, -0.5f};
constexpr float wreck_carry = 0.7f;
const Vec3 wreck_hop{0, 1.5f, 0.3f};
/// Radians a second: the wreck keels over, and both roll on by their speed.
constexpr float keel_spin = 1.2f, roll_by_speed = -0.25f;

constexpr float rebound_reach = 2.5f, rebound_share = 0.15f;
constexpr float part_radius = 0.12f;

template <class Kind>
void switch_all(Object& object, bool on) {
  for (Kind* component : object.all_below<Kind>()) component->set_enabled(on);
}

}  // namespace

static const Register<Ragdoll> registered;

void Ragdoll::describe(Reflection<Ragdoll>& r) { r.field("outline", &Ragdoll::outline); }

void Ragdoll::on_start() { bike_ = object().get<RBike>(); }

void Ragdoll::on_physics_step() {
  if (bike_->holded == RBike::riding) velocity_ = {bike_->body->velocity(), 0};
  keep_above_ground();
}

void Ragdoll::on_frame() {
  if (bike_->holded == RBike::riding || std::exchange(is_loose_, true)) return;
  rebound();
  if (bike_->PhChar) let_go();
  if (bike_->bike3d_col) tumble_wreck();
}

// Driven straight into the ground, both would stop dead; this turns the blow into a skid and a hop.
void Ragdoll::rebound() {
  if (const RayHit2D ground = raycast_solid_2d(object().position(), -y_axis, rebound_reach, bike_->ground_layers())) {
    velocity_ -= ground.normal * std::min(glm::dot(velocity_, ground.normal), 0.f) * (1 + rebound_share);
  }
}

void Ragdoll::let_go() {
  Object& rider = *bike_->PhChar;
  // A stunt that ends in a crash is over at once.
  if (bike_->StuntChar) bike_->StuntChar->hide();
  rider.show();
  switch_all<Animator>(rider, false);
  switch_all<Limb>(rider, false);
  switch_all<Body3D>(rider, true);
  switch_all<Collider3D>(rider, true);
  switch_all<Joint3D>(rider, true);

  const Vec3 spin = z_axis * velocity_.x * roll_by_speed;
  for (Body3D* part : rider.all_below<Body3D>()) {
    const Vec3 from_hips = part->object().position() - bike_->Hipp->position();
    part->set_velocity(velocity_ * rider_carry + rider_throw + glm::cross(spin, from_hips));
    part->set_spin(spin);
  }
  watch_parts_of(rider);

  outline->set_layer(rider.layer());
  outline->set_parent(bike_->Hipp.get());
  outline->add<Body2D>([](Body2D& body) { body.set_kinematic(true); });
}

void Ragdoll::watch_parts_of(Object& whole) {
  for (Collider3D* collider : whole.all_below<Collider3D>()) parts_.push_back({collider, bike_->body->position()});
}

// At riding speed a thin part can slip through the skin of a mesh collider, and would then be held beneath it.
void Ragdoll::keep_above_ground() {
  for (auto& [collider, last_middle] : parts_) {
    Body3D* body = collider ? collider->body() : nullptr;
    if (!body || body->is_kinematic()) continue;
    const Vec3 middle = collider->object().to_world(collider->offset);
    const Vec2 stride = Vec2{middle} - last_middle;
    const RayHit2D hit = raycast_solid_2d(last_middle, stride, glm::length(stride), bike_->ground_layers());
    last_middle = middle;
    if (!hit || std::abs(middle.z) > track_half_width) continue;
    last_middle = hit.point + hit.normal * part_radius;
    body->object().translate({last_middle - Vec2{middle}, 0}, Space::world);
    body->set_velocity(body->velocity() - hit.normal * std::min(glm::dot(body->velocity(), hit.normal), 0.f));
  }
}

void Ragdoll::tumble_wreck() {
  auto& wreck = bike_->bike3d_col->require<Body3D>();
  watch_parts_of(wreck.object());
  wreck.set_velocity(velocity_ * wreck_carry + wreck_hop);
  wreck.set_spin({keel_spin, 0, velocity_.x * roll_by_speed});
}

}  // namespace game
