/*
 * Builds Box2D joints from the settings of scene components. Enabling a joint only marks the 2D
 * structure as changed; the next step then calls connect(), which picks the two bodies and leaves
 * the kind of joint to create(). The joint's user data points back at its component, so that the
 * component can forget a joint that Box2D destroys together with a body.
 */
#include "engine/physics2d/joints_2d.hpp"

#include "engine/physics2d/actor.hpp"

namespace engine {

using namespace world2d;

namespace {

// One static body without fixtures, made at first use and shared by the joints that have no
// `connected`.
b2Body& fixed_ground() {
  static const b2BodyDef definition;
  static b2Body* const ground = world().CreateBody(&definition);
  return *ground;
}

}  // namespace

static const Register<WheelJoint2D, HingeJoint2D> registered;

void Joint2D::describe(Reflection<Joint2D>& r) { r.field("connected", &Joint2D::connected); }

void Joint2D::on_enable() { mark_changed(); }

void Joint2D::on_disable() {
  // Box2D tells the destruction listener only about joints that go with a body, not about this
  // explicit call, so the pointer is cleared here.
  if (native_) world().DestroyJoint(std::exchange(native_, nullptr));
}

void Joint2D::connect() {
  const Body2D* own = body_carrying<Body2D>(object());
  // This runs for every running joint at each structure change, so an existing joint is kept. A
  // `connected` that was set but is gone or out of the world makes the joint wait instead of tying
  // it to the ground.
  if (native_ || !own || (connected.was_set() && !(connected && connected->is_in_world()))) return;
  native_ = create(*own->actor()->native, connected ? *connected->actor()->native : fixed_ground());
  native_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void WheelJoint2D::describe(Reflection<WheelJoint2D>& r) {
  r.base<Joint2D>().field("axis", &WheelJoint2D::axis).field("frequency", &WheelJoint2D::frequency);
  r.field("damping", &WheelJoint2D::damping)
      .field("travel", &WheelJoint2D::travel)
      .field("brake", &WheelJoint2D::brake);
}

b2Joint* WheelJoint2D::create(b2Body& own, b2Body& other) {
  b2WheelJointDef definition;
  definition.Initialize(&own, &other, other.GetPosition(),
                        to_box(normalised(Vec2{object().rotation() * Vec3{axis, 0}})));
  const float mass = body_carrying<Body2D>(object())->mass();
  const float radians_per_second = 2 * pi * frequency;
  // With a mass of 100 and 4 hertz, the angular rate is 25.13, so the stiffness is 100 * 25.13²,
  // about 63165. A damping of 0.7 then gives 2 * 100 * 0.7 * 25.13, about 3519.
  definition.stiffness = mass * radians_per_second * radians_per_second;
  definition.damping = 2 * mass * damping * radians_per_second;
  definition.enableLimit = travel.has_value();
  definition.lowerTranslation = travel.value_or(Vec2{}).x;
  definition.upperTranslation = travel.value_or(Vec2{}).y;
  definition.enableMotor = brake > 0;
  definition.maxMotorTorque = brake;
  return world().CreateJoint(&definition);
}

void HingeJoint2D::describe(Reflection<HingeJoint2D>& r) {
  r.base<Joint2D>().field("anchor", &HingeJoint2D::anchor).field("limits", &HingeJoint2D::limits);
  r.field("motor_speed", &HingeJoint2D::motor_speed).field("motor_torque", &HingeJoint2D::motor_torque);
}

b2Joint* HingeJoint2D::create(b2Body& own, b2Body& other) {
  b2RevoluteJointDef definition;
  // The other body comes first because Box2D measures the angle and the motor speed as the turn of
  // the second body against the first.
  definition.Initialize(&other, &own, to_box(object().to_world({anchor, 0})));
  definition.enableLimit = limits.has_value();
  definition.lowerAngle = to_radians(limits.value_or(Vec2{}).x);
  definition.upperAngle = to_radians(limits.value_or(Vec2{}).y);
  definition.enableMotor = motor_torque > 0;
  definition.motorSpeed = to_radians(motor_speed);
  definition.maxMotorTorque = motor_torque;
  return world().CreateJoint(&definition);
}

}  // namespace engine
