/*
 * Turns pedals and keys into wheel torque, burns fuel, decides when the ride is lost and keeps the
 * camera on the truck. The physics step reads the input, sets the torques and then checks for a
 * fall or a roll-over. The frame step handles the spin keys, the look of the wheels and the
 * engine's sound. Both ask is_over, which takes control away after a failure or the finish. The
 * camera moves in the late frame and finds its truck through the level controller.
 */
#include "game/riding/truck/truck.hpp"

#include "game/level_play/template/level_driver.hpp"

namespace game {
namespace {

/// Off the roof by this much of its up axis.
constexpr float upside_down = -0.3f;
constexpr float engine_pitch_low = 0.7f, engine_pitch_high = 1.6f;
constexpr float camera_pitch = 8;
/// What lies under every fall: a truck that lands upright on it has left the track all the same.
constexpr std::string_view floor_name = "Floor";

}  // namespace

static const Register<TruckDrive, TruckCamera> registered;

void TruckDrive::describe(Reflection<TruckDrive>& r) {
  using T = TruckDrive;
  r.field("wheels", &T::wheels).field("wheel_looks", &T::wheel_looks).field("gas", &T::gas).field("brake", &T::brake);
  r.field("fuel", &T::fuel).field("finish", &T::finish).field("engine", &T::engine);
  r.field("motor_torque", &T::motor_torque).field("brake_torque", &T::brake_torque);
  r.field("top_speed", &T::top_speed).field("reverse_speed", &T::reverse_speed);
  r.field("full_burn", &T::full_burn).field("idle_burn", &T::idle_burn).field("refill", &T::refill);
  r.field("overturned_time", &T::overturned_time);
}

void TruckDrive::on_start() {
  body = object().get<Body3D>();
  wheel_angles_.assign(wheel_looks.size(), 0);
  // An empty slot still gets a rest position, so that the index of a look also fits its rest and
  // its angle.
  for (const Ref<Object>& look : wheel_looks) wheel_rests_.push_back(look ? look->local_position() : Vec3{});
}

// Measured along the truck's own right axis, so it is negative in reverse and follows the slope.
float TruckDrive::speed() const { return body ? glm::dot(body->velocity(), object().right()) : 0; }

bool TruckDrive::is_on_ground() const {
  return std::ranges::any_of(wheels, [](const Ref<WheelCollider3D>& wheel) { return wheel && wheel->is_grounded(); });
}

bool TruckDrive::is_over() const {
  const bool has_failed = gameplayController::instance && gameplayController::instance->failed;
  return has_failed || (finish && finish->CamGo);
}

void TruckDrive::on_frame() {
  if (!is_over()) spin_keys();
  turn_wheels(game_time::delta());
  if (engine) {
    // Reverse raises the pitch as well. At 7 of 14 units a second the share is 0.5 and the pitch
    // 1.15.
    const float share = std::clamp(std::abs(speed()) / top_speed, 0.f, 1.f);
    engine->pitch = lerp(engine_pitch_low, engine_pitch_high, share);
  }
}

// The keys do what the spin buttons do, pressed and let go.
void TruckDrive::spin_keys() const {
  gameplayController* level = gameplayController::instance.get();
  if (!level) return;
  if (input::key_pressed(Key::right)) level->RightSpinOn();
  if (input::key_released(Key::right)) level->RightSpinOff();
  if (input::key_pressed(Key::left)) level->SpinningLeftOn();
  if (input::key_released(Key::left)) level->SpinningLeftOff();
}

void TruckDrive::on_physics_step() {
  if (!body) return;
  const float dt = game_time::delta();
  const bool over = is_over();
  // A truck without a gauge never runs dry. An empty tank stops only the gas: braking and
  // reversing still work.
  const bool has_fuel = !fuel || fuel->fill > 0;
  const bool pressing_gas = !over && has_fuel && (input::key_held(Key::up) || (gas && gas->looks_pressed()));
  const bool pressing_brake = !over && (input::key_held(Key::down) || (brake && brake->looks_pressed()));
  const float along = speed();
  driven_ = driven_ || pressing_gas || pressing_brake;

  float drive = 0, hold = 0;
  // Above top speed the motor merely lets go; nothing brakes the truck, so a downhill run can be
  // faster.
  if (pressing_gas && along < top_speed) drive = motor_torque;
  if (pressing_brake) {
    // The brake pedal is also the reverse gear. Above 0.5 it brakes; below that it drives
    // backwards with 60% of the torque, 660 a wheel by default, until the truck reaches
    // reverse_speed.
    if (along > 0.5f) {
      hold = brake_torque;
    } else if (along > -reverse_speed) {
      drive = -motor_torque * 0.6f;
    }
  }
  // Past the finish, and once the level has failed, it rolls to a stop.
  if (over) hold = brake_torque;
  for (const Ref<WheelCollider3D>& wheel : wheels) {
    if (!wheel) continue;
    wheel->motor_torque = drive;
    wheel->brake_torque = hold;
  }
  stopped_ = over && std::abs(along) < 0.2f;

  if (fuel && !over) {
    // By default a full tank lasts about 31 seconds on the gas and 250 without it. Reversing burns
    // at the idle rate.
    const float burn = pressing_gas ? full_burn : idle_burn;
    fuel->fill = std::max(fuel->fill - burn * dt, 0.f);
  }

  if (has_fallen() && !over && gameplayController::instance) gameplayController::instance->LevelFailed();

  // The up axis falls below -0.3 once the truck is tilted by more than about 107 degrees, so lying
  // on its side does not count.
  const bool is_upside_down = object().up().y < upside_down;
  // A moment the right way up starts the count again; only an unbroken overturned_time fails the
  // level.
  upside_down_for_ = is_upside_down ? upside_down_for_ + dt : 0;
  if (upside_down_for_ >= overturned_time && gameplayController::instance) {
    gameplayController::instance->LevelFailed();
  }
}

bool TruckDrive::has_fallen() const {
  // One wheel on the floor is enough. The contact is read only for a wheel that is grounded.
  return std::ranges::any_of(wheels, [](const Ref<WheelCollider3D>& wheel) {
    return wheel && wheel->is_grounded() && wheel->ground().collider->name() == floor_name;
  });
}

void TruckDrive::on_trigger_enter_3d(Collider3D& other) {
  if (other.tag() == "Fuel" && fuel) fuel->fill = std::min(fuel->fill + refill, 1.f);
}

void TruckDrive::turn_wheels(float dt) {
  for (size_t i = 0; i < wheel_looks.size() && i < wheels.size(); ++i) {
    const Ref<Object>& look = wheel_looks[i];
    const Ref<WheelCollider3D>& wheel = wheels[i];
    if (!look || !wheel) continue;
    // How far the wheel hangs below its rest: a ground distance of 0.75 with a radius of 0.5 gives
    // 0.25. In the air the suspension is fully stretched.
    const float hang = wheel->is_grounded() ? wheel->ground().distance - wheel->radius : wheel->suspension_distance;
    look->set_local_position(wheel_rests_[i] - Vec3{0, std::max(hang, 0.f), 0});
    // Distance over radius is the turn in radians: 7 units a second on a radius of 0.5 for 0.02
    // seconds is 0.28, about 16 degrees.
    wheel_angles_[i] -= to_degrees(speed() / wheel->radius * dt);
    look->set_local_euler({0, 0, wheel_angles_[i]});
  }
}

void TruckCamera::describe(Reflection<TruckCamera>& r) {
  r.field("views", &TruckCamera::views).field("smooth", &TruckCamera::smooth).field("lead", &TruckCamera::lead);
  r.action("next_view", &TruckCamera::next_view);
}

Vec3 TruckCamera::aim(const Object& target) const {
  Vec3 velocity{};
  if (const auto* body = target.get<Body3D>()) velocity = body->velocity();
  // Only sideways speed leads the view, so a jump does not throw it up. A truck at x 100 doing 10
  // puts the first default view at x 109: 100, plus 3, plus 6.
  return target.position() + entry_or_first(views, view_) + Vec3{velocity.x * lead, 0, 0};
}

void TruckCamera::on_late_frame() {
  const Ref<Object> target = gameplayController::instance ? gameplayController::instance->SelectedCar : nullptr;
  if (!target || !target->is_active()) return;
  // The first frame with an active truck jumps straight to the view; without this the camera would
  // glide in from wherever the scene put it.
  if (!std::exchange(is_placed_, true)) {
    object().set_euler({camera_pitch, 0, 0});
    object().set_position(aim(*target));
  }
  // Closes a share of the gap each frame, 8% at 0.02 seconds and a smooth of 4. A change of view
  // glides over in the same way.
  object().set_position(lerp(object().position(), aim(*target), game_time::delta() * smooth));
}

}  // namespace game
