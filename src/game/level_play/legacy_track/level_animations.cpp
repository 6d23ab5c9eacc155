/*
 * Sends track pieces to fixed coordinates when something tagged as the front wheel enters a
 * trigger volume. Each handler first turns away other colliders, then starts its tweens and
 * returns, so the pieces travel on over later frames. Pieces come from `Ref` fields or are looked
 * up by name as the trigger fires. The classes share no state and keep no record of having fired,
 * so another entry starts the same moves again towards the same places.
 */
#include "game/level_play/legacy_track/level_animations.hpp"

#include "game/level_play/legacy_track/piece_helpers.hpp"

namespace game {
namespace {

/// Only the x and y of a platform's place are driven.
struct Landing {
  // A pointer to member, so that one constant table serves every instance; the handler binds it to
  // its own fields with `this->*`.
  Ref<Object> Animation5::*platform;
  float x, y, time, delay;
};

}  // namespace

static const Register<Animation, Animation2, Animation3, Animation4, Animation5> registered;

void Animation::on_trigger_enter_3d(Collider3D& other) {
  if (!legacy_bike::is_front_wheel(other.object())) return;
  log::debug("collided");
  // Once the base is gone, a later entry finds nothing here and only repeats the move.
  if (Object* base = find_object("Rotatbase")) base->destroy();
  move_to(*rotatingcurve, {.xyz = Vec3{4.25f, 72.84031f, -4.834761f}, .ease = Ease::linear});
}

void Animation2::describe(Reflection<Animation2>& r) {
  r.field("curveleft2", &Animation2::curveleft2).field("curverot", &Animation2::curverot);
}

void Animation2::on_trigger_enter_3d(Collider3D& other) {
  if (!legacy_bike::is_front_wheel(other.object())) return;
  move_to(*curveleft2, {.xyz = Vec3{67.234f, 61.29729f, -4.735123f}, .time = 2});
  move_to(*curverot, {.xyz = Vec3{90.61884f, 51.54366f, 43.32632f}, .time = 2, .ease = Ease::linear});
}

void Animation3::on_trigger_enter_3d(Collider3D& other) {
  if (!legacy_bike::is_front_wheel(other.object())) return;
  if (Object* curve = find_object("curveRight2"))
    move_to(*curve, {.xyz = Vec3{69.98221f, 115.0199f, -5.111698f}, .ease = Ease::linear});
  // Each curve is looked up by itself, so one that is absent does not hold back the other. Move
  // and turn both take 0.5 s and so end together.
  if (Object* curve = find_object("curveRot")) {
    move_to(*curve, {.xyz = Vec3{91.03265f, 47.7346f, -4.831588f}, .time = 0.5f, .ease = Ease::linear});
    rotate_to(*curve, {.xyz = Vec3{300, 270, 90}, .time = 0.5f});
  }
}

void Animation4::on_trigger_enter_3d(Collider3D& other) {
  if (legacy_bike::is_front_wheel(other.object()))
    move_to(*cubemove, {.xyz = Vec3{112.2627f, 60.71103f, -4.770049f}, .time = 2, .delay = 1, .ease = Ease::linear});
}

void Animation5::describe(Reflection<Animation5>& r) {
  using A = Animation5;
  r.field("platform2", &A::platform2).field("platform3", &A::platform3);
  r.field("platform4", &A::platform4).field("platform5", &A::platform5);
}

void Animation5::on_trigger_enter_3d(Collider3D& other) {
  // All delays count from the moment of the trigger, so the platforms arrive after 1.5, 3.2, 3.5
  // and 4 s, from the nearest x to the farthest.
  static constexpr std::array<Landing, 4> row{{
      {&Animation5::platform2, 140, 52.40697f, 1, 0.5f},
      {&Animation5::platform3, 146, 52.13207f, 2, 1.2f},
      {&Animation5::platform4, 152, 51.85661f, 2, 1.5f},
      {&Animation5::platform5, 158, 51.57875f, 2, 2},
  }};
  if (!legacy_bike::is_front_wheel(other.object())) return;
  for (const Landing& landing : row) {
    move_to(*(this->*landing.platform), {.x = landing.x, .y = landing.y, .time = landing.time, .delay = landing.delay});
  }
}

}  // namespace game
