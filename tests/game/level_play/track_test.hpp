#pragma once

#include "game/riding/ride_test.hpp"

namespace game {

/// Zones and pieces, set off by a stand-in for one part of a bike.
class TrackTest : public RideTest {
 protected:
  /// Far from the real bike.
  static constexpr std::string_view zone_at = "50 20";

  static std::string zone(std::string_view attributes, std::string_view content, bool is_trigger = true) {
    return fmt::format(R"(<object at="{}" {}><BoxCollider2D trigger="{}"/>{}</object>)", zone_at, attributes,
                       is_trigger, content);
  }

  /// A collider of that name comes to the object, stays for a few physics steps and is gone again.
  void touch(std::string_view object_name, std::string_view part, std::string_view tag = "") {
    Object& visitor = create_object(std::string{part});
    visitor.set_tag(std::string{tag});
    visitor.set_position(object(object_name).position() + y_axis * 0.9f);
    visitor.add<Body2D>();
    visitor.add<CircleCollider2D>();
    frames(3);
    visitor.destroy();
    frames(2);
  }
};

}  // namespace game
