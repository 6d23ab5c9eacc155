#include "game/wiring/ride/ragdoll.hpp"

#include "game/riding/bike.hpp"

namespace game {
namespace {

/// The rider keeps this share of the bike's speed, and is thrown up and a little towards the camera.
constexpr float rider_carry = 0.85f;
const Vec3 rider_throw{0, 2.5f, -0.5f};
constexpr float wreck_carry = 0.7f;
const Vec3 wreck_hop{0, 1.5f, 0.3f};
/// Radians a second: the wreck keels over, and both roll on by their speed.
constexpr float keel_spin = 1.2f, roll_by_speed = -0.25f;

constexpr float limb_radius = 0.12f;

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
  if (bike_->PhChar) let_go();
  if (bike_->bike3d_col) tumble_wreck();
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
    parts_.push_back({part, bike_->body->position()});
  }

  outline->set_layer(rider.layer());
  outline->set_parent(bike_->Hipp.get());
  outline->add<Body2D>([](Body2D& body) { body.set_kinematic(true); });
}

// At riding speed a thin limb can slip through the skin of a mesh collider, and would then be held beneath it.
void Ragdoll::keep_above_ground() {
  for (auto& [body, last_middle] : parts_) {
    if (!body) continue;
    Object& bone = body->object();
    const Vec3 middle = bone.to_world(bone.require<Collider3D>().offset);
    const Vec2 stride = Vec2{middle} - last_middle;
    const RayHit2D hit = raycast_solid_2d(last_middle, stride, glm::length(stride), bike_->ground_layers());
    last_middle = middle;
    if (!hit || std::abs(middle.z) > track_half_width) continue;
    last_middle = hit.point + hit.normal * limb_radius;
    bone.translate({last_middle - Vec2{middle}, 0}, Space::world);
    body->set_velocity(body->velocity() - hit.normal * std::min(glm::dot(body->velocity(), hit.normal), 0.f));
  }
}

void Ragdoll::tumble_wreck() {
  auto& wreck = bike_->bike3d_col->require<Body3D>();
  wreck.set_velocity(velocity_ * wreck_carry + wreck_hop);
  wreck.set_spin({keel_spin, 0, velocity_.x * roll_by_speed});
}

}  // namespace game
