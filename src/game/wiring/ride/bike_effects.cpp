/*
 * Updates a bike's shadow, particles and engine pitch in each frame from where the bike is and how
 * it is ridden. `GroundShadow` casts rays down from its caster and lays itself on the nearer hit.
 * `BikeEffects` takes the particle rates it finds at the start as the full ones, then sets the
 * rates and the pitch from speed, throttle, grip and booster.
 */
#include "game/wiring/ride/bike_effects.hpp"

#include "game/foundation/sound/sound_manager.hpp"
#include "game/riding/motorbike.hpp"

namespace game {
namespace {

constexpr float shadow_reach = 40;
/// At this height a shadow has faded and spread as far as it will.
constexpr float shadow_fade_height = 10;
constexpr float faintest_shadow = 0.55f, widest_shadow = 1.4f;
constexpr float shadow_lift = 0.04f;

constexpr float idle_pitch = 0.8f, pitch_by_speed = 0.65f, pitch_by_throttle = 0.25f;
/// With the throttle open and nothing to push against, or under a booster.
constexpr float screaming_pitch = 0.2f;
constexpr float rev_rate = 6;

}  // namespace

static const Register<GroundShadow, BikeEffects> registered;

void GroundShadow::describe(Reflection<GroundShadow>& r) {
  r.field("caster", &GroundShadow::caster).field("solid", &GroundShadow::solid);
}

// The ground is a 2D outline under a bike of the current game, and a solid in 3D under the older bike and its pieces.
void GroundShadow::on_late_frame() {
  const Vec3 above = caster->position();
  const physics::LayerMask layers = physics::layers_met_by(object().layer());
  const RayHit2D flat = raycast_solid_2d(above, -y_axis, shadow_reach, layers);
  RayHit3D deep = solid ? raycast_3d({above, -y_axis}, shadow_reach, layers) : RayHit3D{};
  if (deep && deep.collider->is_trigger) deep = {};
  const bool is_deep_nearer = deep && (!flat || deep.distance < flat.distance);
  // Opacity alone hides it, so this keeps running and can bring the shadow back once there is
  // ground below and the caster is near its starting z again.
  if (!(flat || deep) || std::abs(above.z - plane_z_) > track_half_width) return object().set_opacity(0);
  const float distance = is_deep_nearer ? deep.distance : flat.distance;
  const Vec3 point = is_deep_nearer ? deep.point : flat.point + z_axis * above.z;
  const Vec3 normal = is_deep_nearer ? deep.normal : flat.normal;
  // At a distance of 5 this is 0.5, which gives an opacity of 0.775 and a scale of 1.2.
  const float height = distance / shadow_fade_height;
  object().set_opacity(lerp(1, faintest_shadow, height));
  object().set_local_scale(Vec3{lerp(1, widest_shadow, height)});
  object().set_pose({point + normal * shadow_lift, look_rotation(-normal, z_axis)});
}

void BikeEffects::describe(Reflection<BikeEffects>& r) {
  r.field("dust", &BikeEffects::dust).field("flame", &BikeEffects::flame).field("heard", &BikeEffects::is_heard);
}

void BikeEffects::on_start() {
  bike_ = object().get<Motorbike>();
  // Must run only once, as a second exchange would store 0 for the full rate.
  dust_rate_ = std::exchange(dust->rate, 0);
  flame_rate_ = std::exchange(flame->rate, 0);
}

void BikeEffects::on_frame() {
  const bool is_ridden = bike_->holded == Motorbike::riding;
  const bool grips = is_ridden && bike_->rayHit_back && !bike_->rayHit_back.collider->is_trigger;
  const float speed_share = clamp01(glm::length(bike_->body->velocity()) / Motorbike::top_speed);
  // Coasting at top speed raises half the dust, while full throttle either way raises all of it,
  // even at a standstill.
  dust->rate = grips ? dust_rate_ * std::max(std::abs(bike_->_vertical), speed_share / 2) : 0;
  flame->rate = is_ridden && bike_->Isbooster ? flame_rate_ : 0;
  if (is_heard) rev_engine(speed_share);
}

float engine_pitch(float from, float speed_share, float throttle, bool screams, float dt) {
  // Top speed and full throttle come to 1.7, or 1.9 when screaming; with the throttle closed,
  // screaming adds nothing.
  const float wanted =
      idle_pitch + pitch_by_speed * speed_share + (pitch_by_throttle + screams * screaming_pitch) * throttle;
  return lerp(from, wanted, rev_rate * dt);
}

// Once the rider is off, speed and throttle count as 0, so the note sinks to idle.
void BikeEffects::rev_engine(float speed_share) {
  const bool is_ridden = bike_->holded == Motorbike::riding;
  const float throttle = is_ridden ? std::max(bike_->_vertical, 0.f) : 0;
  pitch_ = engine_pitch(pitch_, is_ridden ? speed_share : 0, throttle, bike_->Isbooster || !bike_->rayHit_back,
                        game_time::delta());
  // Slow motion drags the engine down too.
  if (SoundManager::obj) SoundManager::obj->setPitch(pitch_ * lerp(0.5f, 1, game_time::scale()));
}

}  // namespace game
