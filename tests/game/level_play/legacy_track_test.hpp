#pragma once

#include "game/level_play/legacy_track/piece_helpers.hpp"
#include "support/game_test.hpp"

namespace game {

/// The pieces of the older 3D levels, met by stand-ins for the wheels of its bike.
class LegacyTrackTest : public GameTest {
 protected:
  struct Part {
    std::string_view name, tag;
  };
  static constexpr Part front{legacy_bike::front_wheel, legacy_bike::front_wheel_tag};
  static constexpr Part rear{legacy_bike::rear_wheel, legacy_bike::rear_wheel_tag};
  static constexpr Part stranger{"Stone", ""};

  static constexpr float wheel_radius = 0.3f;

  /// A ball on the bike's layer that falls straight down and never rolls away.
  static Object& wheel(const Part& part, Vec3 at, int layer = legacy_bike::layer) {
    Object& ball = create_object(std::string{part.name});
    ball.set_tag(std::string{part.tag});
    ball.set_layer(layer);
    ball.set_position(at);
    ball.add<Body3D>().set_frozen({Axis::x, Axis::z}, {Axis::x, Axis::y, Axis::z});
    ball.add<SphereCollider3D>([](SphereCollider3D& shape) { shape.radius = wheel_radius; });
    return ball;
  }
  /// Dropped from just above the middle of the top of the box collider of `on`.
  Object& land(const Part& part, std::string_view on, int layer = legacy_bike::layer) {
    const auto& box = the<BoxCollider3D>(on);
    const Vec3 top = object(on).to_world(box.offset + Vec3{0, box.size.y / 2, 0});
    Object& ball = wheel(part, top + y_axis * (wheel_radius + 0.05f), layer);
    ball.require<Body3D>().set_velocity({0, -3, 0});
    frames(6);
    return ball;
  }
  /// Sent away at once, which ends its contacts.
  void take_away(Object& ball) {
    ball.set_position(ball.position() + Vec3{0, 500, 0});
    frames(3);
  }
  /// A wheel lands on the box, stays there that long and is taken away again.
  void touch(const Part& part, std::string_view on, float stay = 0, int layer = legacy_bike::layer) {
    Object& ball = land(part, on, layer);
    wait(stay);
    take_away(ball);
    ball.destroy();
    frames(1);
  }
  /// A wheel appears inside the trigger, and is gone again.
  void pass_into(const Part& part, std::string_view zone) {
    Object& ball = wheel(part, object(zone).position());
    frames(3);
    take_away(ball);
    ball.destroy();
    frames(1);
  }

  void wait_until(double time) {
    while (game_time::now() < time) frames();
  }

  static float angle(std::string_view name, Axis axis) {
    const float degrees = object(name).euler()[static_cast<int>(axis)];
    return degrees > 180 ? degrees - 360 : degrees;
  }
};

}  // namespace game
