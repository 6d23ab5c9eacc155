/*
 * Gives the ride tests a bike on flat ground, helpers to place and steer it, and a count of failed
 * levels. start() has to run before the other helpers are used, since it loads the scene that
 * bike() refers to.
 */
#pragma once

#include "game/foundation/flow/singletons.hpp"
#include "game/riding/bike.hpp"
#include "support/game_test.hpp"

namespace game {

/// The shipped bike, settled on flat ground.
class RideTest : public GameTest {
 protected:
  struct Counter final : Tracked {
    int count = 0;
    void add() { ++count; }
  };

  RideTest() { _EventManager::OnLevelFailed.add(fails, &Counter::add); }

  void start(std::string_view more_objects = "") {
    load(fmt::format(R"({}<use template="riding/flat_ground"/>)", more_objects));
    wait(1);
  }
  static RBike& bike() { return *RBike::obj; }
  static float angle() { return angle_of(bike().object().right()); }
  static void hold(Key key, bool down = true) { input::feed::key(key, down); }

  static void launch(Motorbike& which, Vec2 place, float degrees, Vec2 velocity) {
    which.object().set_pose({{place, 0}, turn_about(z_axis, degrees)});
    // Frame and wheels get the same velocity and no spin, or old wheel motion would pull at the
    // frame.
    for (const Ref<Body2D>& part : {which.body, which.frontwheel, which.backwheel}) {
      part->set_velocity(velocity);
      part->set_spin(0);
    }
  }
  void wait_for_crash() {
    // Waits five seconds at most. The assertion leaves only this helper, so the calling test goes
    // on after a failure.
    for (int frame = 0; frame < 300 && bike().holded == RBike::riding; ++frame) frames();
    ASSERT_EQ(bike().holded, RBike::thrown);
  }

  Counter fails;
};

}  // namespace game
