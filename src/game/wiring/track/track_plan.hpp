#pragma once

#include "game/prelude.hpp"

namespace game {

/// A track file worked out into coordinates; docs/tracks.md describes the file.
struct TrackPlan {
  /// Stripes on the road that tell the rider what is coming.
  enum class Paint { none, stunt, hazard, wheelie };

  struct Point {
    Vec2 at;
    Vec2 up;
    Paint paint = Paint::none;  ///< of the stretch that ends here
  };

  /// An unbroken stretch of one surface.
  struct Run {
    Asset<Element> surface;
    std::vector<Point> points;
    std::string tag;
    bool joins_previous = false;
    bool is_supported = true;
  };

  struct Loop {
    Asset<Element> surface;
    Vec2 foot;
    float radius;
  };

  /// A piece, a prop or free scenery.
  struct Item {
    Element element;
    Vec2 cursor;
  };

  std::string theme;
  /// A folder of `tracks/pieces` whose pieces stand in for those of the same name; empty for none.
  std::string pieces;
  /// Where the track's own origin lies in the level, for a track whose set pieces are placed in the level's space.
  Vec3 origin;
  bool floor_is_water = false;
  float floor = 0;
  float start = 0, end = 0;
  Vec2 set_piece;
  std::vector<Run> runs;
  std::vector<Loop> loops;
  std::vector<Item> items;

  /// Throws `DataError`.
  explicit TrackPlan(const Element& track);

  /// The road at that x; nothing over a gap.
  std::optional<Point> road_at(float x) const;
  /// The template of a piece, with the parameters that its element gives.
  Asset<Element> piece_for(const Item& item) const;
};

/// Points on a circle about `centre`, anticlockwise, facing its inside.
std::vector<TrackPlan::Point> inner_arc(Vec2 centre, float radius, float from_degrees, float to_degrees);

}  // namespace game
