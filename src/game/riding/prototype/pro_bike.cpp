#include "game/riding/prototype/pro_bike.hpp"

#include "game/editor/scene/main_view.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/rider.hpp"

namespace game {
namespace {

/// What a finger on a zone adds to its input in each physics step.
constexpr float zone_step = 0.1f;
constexpr float lean_force = 1500;
/// Velocity that full throttle adds in a physics step, and full brake takes away.
constexpr float drive_gain = 0.55f, brake_gain = 0.1f;
/// The share of the speed that the ground takes in each step while the bike rolls forward.
constexpr float rolling_loss = 0.05f;
constexpr float airborne_rear_torque = 500;
constexpr float brake_power_scale = 30;
constexpr float spring_restoration = 500;
/// The swing arm turns 100 degrees a unit of the rear wheel's travel, from -8 with the wheel at its object.
constexpr float swing_per_travel = 100, swing_offset = -8;
/// The fork's lower legs hang so far below the wheel's mesh; the mesh moves back as they rise, by the fork's rake.
constexpr float fork_leg_drop = 0.15f, fork_rake_base = 0.4f, fork_rake_share = -5;
constexpr float drag_speed = 210, angular_drag_speed = 20, angular_drag_base = 7;
constexpr float km_per_hour = 3.6f;
constexpr Vec3 debug_reset_place{0, 1, -11};
constexpr Vec3 reset_lift{0, 0.1f, 0};

struct Zone {
  std::string_view name;
  float Pro_Bike::*input;
  float step;
};
constexpr std::array zones{
    Zone{"ForwardInput", &Pro_Bike::_vertical, zone_step}, Zone{"BackwardInput", &Pro_Bike::_vertical, -zone_step},
    Zone{"LeftLean", &Pro_Bike::_horizontal, -zone_step}, Zone{"RightLean", &Pro_Bike::_horizontal, zone_step}};

}  // namespace

static const Register<Pro_Bike> registered;

void Pro_Bike::describe(Reflection<Pro_Bike>& r) {
  using B = Pro_Bike;
  r.field("coll_frontWheel", &B::coll_frontWheel).field("coll_rearWheel", &B::coll_rearWheel);
  r.field("meshFrontWheel", &B::meshFrontWheel).field("meshRearWheel", &B::meshRearWheel);
  r.field("tmpMassShift", &B::tmpMassShift).field("CoM", &B::CoM).field("normalCoM", &B::normalCoM);
  r.field("rearPendulumn", &B::rearPendulumn).field("suspensionFront_down", &B::suspensionFront_down);
  r.field("frontBrakePower", &B::frontBrakePower).field("airRes", &B::airRes);
  r.field("MaxEngineRPM", &B::MaxEngineRPM).field("EngineRedline", &B::EngineRedline);
  r.field("MinEngineRPM", &B::MinEngineRPM).field("GearRatio", &B::GearRatio);
  r.field("smoothFollowRef", &B::smoothFollowRef).field("CharBody", &B::CharBody).field("UICamera", &B::UICamera);
  r.action("ResetBike", &B::ResetBike).action("ResetScene", &B::ResetScene);
  r.action("RightRotate", &B::RightRotate).action("Accelerate", &B::Accelerate).action("BrakeIt", &B::BrakeIt);
}

float Pro_Bike::to_tenths(float kmh) { return static_cast<float>(round_to_int(kmh * 10)) * 0.1f; }

void Pro_Bike::on_create() {
  // Every finger is read already: there is no multi-touch to switch on.
  thisRigidBody = object().get<Body3D>();
  MFWheelRenderer = meshFrontWheel->get<Renderer>();
  MRWheelRenderer = meshRearWheel->get<Renderer>();
  if (smoothFollowRef) smoothFollowRef->player = object();
}

// Bodies here are drawn where the last physics step left them; there is no interpolation to switch on.
void Pro_Bike::on_start() {
  thisRigidBody->set_centre_of_mass(CoM->local_position());
  show_drive(colours::black);
  frontBrakePower *= brake_power_scale;
  normalRearSuspSpring = coll_rearWheel->spring;
  normalFrontSuspSpring = coll_frontWheel->spring;
}

void Pro_Bike::on_physics_step() {
  WheelCollider3D &front = *coll_frontWheel, &rear = *coll_rearWheel;
  Body3D& body = *thisRigidBody;

  EngineRPM = rear.rpm() * GearRatio.at(static_cast<size_t>(CurrentGear));
  if (EngineRPM > EngineRedline) EngineRPM = MaxEngineRPM;
  ShiftGears();

  ApplyLocalPositionToVisuals(front);
  ApplyLocalPositionToVisuals(rear);
  follow_suspension();
  show_drive(colours::black);

  const float speed = glm::length(body.velocity());
  if (!crashed) {
    body.set_drag(speed / drag_speed * airRes);
    body.set_angular_drag(speed / angular_drag_speed + angular_drag_base);
  }
  bikeSpeed = to_tenths(speed * km_per_hour);

  read_touches();
  bodyforce = _horizontal * lean_force;
  if (CharBody) CharBody->add_force(forward() * bodyforce);
  drive();

  const Vec3 heading = normalised(body.velocity()), facing = normalised(forward());
  if (!rear.is_grounded()) {
    rear.motor_torque = _vertical * airborne_rear_torque;
  } else if (heading.x * facing.x + heading.y * facing.y > 0) {
    body.set_velocity(body.velocity() - body.velocity() * rolling_loss);
  }

  if (input::key_held(Key::r)) ResetBike();
}

void Pro_Bike::follow_suspension() {
  // The travel sets the swing arm's angle in degrees: written into the rotation's raw x component, as a shortcut
  // might, it would fling the arm half round at the first bump.
  Vec3 swing = rearPendulumn->local_euler();
  swing.x = meshRearWheel->local_position().y * swing_per_travel + swing_offset;
  rearPendulumn->set_local_euler(swing);
  rearPendRotation = rearPendulumn->local_rotation();

  temPos = suspensionFront_down->local_position();
  temPos.y = meshFrontWheel->local_position().y - fork_leg_drop;
  suspensionFront_down->set_local_position(temPos);
  Vec3 wheel = meshFrontWheel->local_position();
  wheel.z += (temPos.y + fork_rake_base) / fork_rake_share;
  meshFrontWheel->set_local_position(wheel);
}

void Pro_Bike::read_touches() {
  const auto down =
      std::ranges::count_if(input::touches(), [](const Touch& t) { return t.phase != Touch::Phase::ended; });
  if (down == 0 || !UICamera) {
    _horizontal = _vertical = 0;
    if (CharController::obj) CharController::obj->LeanNormal();
    return;
  }
  for (const Touch& touch : input::touches()) {
    if (touch.phase == Touch::Phase::ended) continue;
    hit = raycast_3d(UICamera->ray_through(touch.position));
    if (!hit) continue;
    for (const Zone& zone : zones) {
      if (hit.collider->name() != zone.name) continue;
      float& value = this->*zone.input;
      value = std::clamp(value + zone.step, -1.f, 1.f);
    }
  }
  if (!CharController::obj) return;
  if (_horizontal > 0) {
    CharController::obj->LeanForward();
  } else if (_horizontal < 0) {
    CharController::obj->LeanBackWard();
  } else {
    CharController::obj->LeanNormal();
  }
}

void Pro_Bike::drive() {
  if (crashed || _vertical == 0 || !(coll_frontWheel->is_grounded() || coll_rearWheel->is_grounded())) return;
  Body3D& body = *thisRigidBody;
  if (_vertical > 0) {
    body.set_velocity(body.velocity() + forward() * _vertical * drive_gain);
    show_drive(colours::green);
  } else {
    body.set_velocity(body.velocity() + forward() * _vertical * brake_gain);
    show_drive(colours::red);
  }
  CoM->set_local_position({CoM->local_position().x, normalCoM, tmpMassShift});
  body.set_centre_of_mass(CoM->local_position());
}

void Pro_Bike::ShiftGears() {
  const float rear_rpm = coll_rearWheel->rpm();
  const int gears = static_cast<int>(GearRatio.size());
  if (EngineRPM >= MaxEngineRPM) {
    for (int i = 0; i < gears; ++i) {
      if (rear_rpm * GearRatio[static_cast<size_t>(i)] < MaxEngineRPM) {
        CurrentGear = i;
        break;
      }
    }
  }
  if (EngineRPM <= MinEngineRPM) {
    for (int i = gears - 1; i >= 0; --i) {
      if (rear_rpm * GearRatio[static_cast<size_t>(i)] > MinEngineRPM) {
        CurrentGear = i;
        break;
      }
    }
  }
}

void Pro_Bike::ApplyLocalPositionToVisuals(WheelCollider3D& collider) {
  Object* mesh = collider.object().child(0);
  if (!mesh) return;
  const Object& wheel = collider.object();
  const Vec3 centre = wheel.position(), up = wheel.up();
  hit = raycast_3d({centre, -up}, collider.suspension_distance + collider.radius, physics::default_ray_layers,
                   body_carrying<Body3D>(wheel));
  mesh->set_position(hit ? hit.point + up * collider.radius : centre - up * collider.suspension_distance);
  if (wheel.name() == "coll_front_wheel") isFrontWheelInAir = !hit;
  const float degrees = game_time::delta() * collider.rpm() / 60 * 360;
  mesh->set_local_rotation(mesh->local_rotation() * turn_about(x_axis, degrees));
}

void Pro_Bike::ResetBike() {
  if (input::key_held(Key::right_shift)) object().set_pose({debug_reset_place, Quat{}});
  crashed = false;
  object().set_position(object().position() + reset_lift);
  // The yaw comes from the bike's side axis, which its pitch leaves alone: Euler angles would read a bike past
  // upright as turned about, and set it down facing back.
  const Vec3 side = object().local_rotation() * x_axis;
  object().set_local_euler({0, to_degrees(std::atan2(-side.z, side.x)), 0});
  thisRigidBody->set_velocity({});
  thisRigidBody->set_spin({});
  CoM->set_local_position({0, normalCoM, 0});
  for (WheelCollider3D* wheel : {coll_frontWheel.get(), coll_rearWheel.get()})
    wheel->motor_torque = wheel->brake_torque = 0;
  thisRigidBody->set_centre_of_mass(CoM->local_position());
  log::debug("bike got reset");
}

// Without the editor there is no test ride to leave: the scene simply starts again.
void Pro_Bike::ResetScene() {
  if (MainView::mee) MainView::mee->EditMode();
  scenes::reload();
}

void Pro_Bike::RearSuspensionRestoration() {
  if (coll_rearWheel->spring > normalRearSuspSpring) coll_rearWheel->spring -= spring_restoration;
}

void Pro_Bike::FrontSuspensionRestoration(int sprWeakness) {
  if (std::exchange(forgeBlocked, false)) coll_frontWheel->spring = static_cast<float>(sprWeakness);
  if (coll_frontWheel->spring < normalFrontSuspSpring) coll_frontWheel->spring += spring_restoration;
}

void Pro_Bike::show_drive(Colour rear) {
  MFWheelRenderer->colour = colours::black;
  MRWheelRenderer->colour = rear;
}

}  // namespace game
