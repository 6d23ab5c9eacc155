/*
 * Turns a run of road points into coloured geometry. The layers of the run's surface are painted
 * in file order, and the paint stripes go on after them. Everything lands in mesh builders chosen
 * by x, which several runs can share, so the chunks may only be built into scene objects once the
 * painting is done. A run needs at least two points, because lengths are measured from the first
 * pair.
 */
#include "game/wiring/track/surface_painter.hpp"

#include "engine/render/model.hpp"

namespace game {
namespace {

using Point = TrackPlan::Point;

constexpr float chunk_length = 40;

/// `across` is a place in the road's cross-section: z, and the height above the road.
Vec3 on_road(const Point& point, Vec2 across) { return {point.at + point.up * across.y, across.x}; }

/// The same for the same place, in -1..1.
float noise(float x, int row) { return Random{static_cast<uint32_t>(round_to_int(x * 8) * 131 + row)}.between(-1, 1); }

class RunPainter {
 public:
  RunPainter(MeshChunks& chunks, const TrackPlan::Run& run, float floor)
      : chunks_(chunks), run_(run), points_(run.points), floor_(floor) {}

  void paint() {
    for (const Element& layer : run_.surface->children) {
      if (layer.name == "sweep") {
        sweep(layer);
      } else if (layer.name == "cliff") {
        cliff(layer);
      } else if (layer.name == "trestle") {
        trestle(layer);
      } else if (layer.name == "each") {
        repeat_along(layer);
      } else {
        layer.fail("expected <sweep>, <cliff>, <trestle> or <each>");
      }
      // Must come after the painting: by then the layer has read the attributes that it knows, and
      // one left over is an error in the file.
      layer.reject_unread();
    }
    stripes();
  }

 private:
  void quad(const std::array<Vec3, 4>& corners, const Finish& finish) {
    // The first corner alone picks the chunk, so a face that crosses a boundary stays whole.
    chunks_.at(corners[0].x).add(shapes::face(corners), finish);
  }

  // Spans the plank from point end - 1 to point end, so `end` starts at 1.
  void band(size_t end, Vec2 from, Vec2 to, const Finish& finish) {
    const Point &a = points_[end - 1], &b = points_[end];
    quad({on_road(a, from), on_road(b, from), on_road(b, to), on_road(a, to)}, finish);
  }

  /// A cross-section, from its front round over the top, with a colour for each of its edges.
  void sweep(const Element& layer) {
    const std::vector<Vec2> profile = layer.list<Vec2>("profile");
    const std::vector<Colour> palette = layer.list<Colour>("colours");
    const float vary = layer.get("vary", 0.f), glow = layer.get("glow", 0.f);
    for (size_t i = 1; i < points_.size(); ++i) {
      // One shade for the whole plank: a vary of 0.1 keeps it between 0.9 and 1.1. Adding y to x
      // lets the shade change on steep road too, where x hardly moves.
      const float shade = 1 + vary * noise(points_[i].at.x + points_[i].at.y, 0);
      for (int edge = 1; edge < count_of(profile); ++edge) {
        band(i, profile[edge - 1], profile[edge],
             {.colour = entry_or_first(palette, edge - 1).shaded(shade), .glow = glow});
      }
    }
    // Closes both ends with a thin loft whose second ring lies 0.01 inside the run. The sign flips
    // because inwards is backwards at the last point and forwards at the first.
    for (const Point* end : {&points_.front(), &points_.back()}) {
      std::vector<shapes::Ring> lid(2);
      for (const Vec2 across : profile) {
        lid[0].push_back(on_road(*end, across));
        lid[1].push_back(on_road(*end, across) +
                         Vec3{perpendicular(end->up) * (end == &points_.back() ? 0.01f : -0.01f), 0});
      }
      chunks_.at(end->at.x).add(shapes::loft(lid), {.colour = entry(palette, 0), .glow = glow});
    }
  }

  /// Level strata from under the road down to the floor, on the camera's side and at both ends.
  void cliff(const Element& layer) {
    constexpr float below_road = 0.3f;
    const std::vector<Colour> strata = layer.list<Colour>("colours");
    const auto depths = layer.get<Vec2>("z");
    const float thickness = layer.get<float>("band"), flare = layer.get("flare", 0.f), rough = layer.get("rough", 0.f);
    const float vary = layer.get("vary", 0.f);
    const auto corner = [&](const Point& point, int row, bool front) {
      const float top = point.at.y - below_road;
      // Rows are counted from one below the floor and not from the road, which keeps the strata
      // level while the road climbs. With a floor of -9, a band of 2 and no roughness, row 3 lies
      // at -4. Under a road at 0, row 5 would lie at 0 and is held at the top, -0.3.
      const float y =
          std::min(top, floor_ - 1 + thickness * (static_cast<float>(row) + 0.5f * rough * noise(point.at.x, row)));
      // The flare widens the cliff with depth. Roughness fades out over the last unit below the
      // top, so the upper edge stays straight, and the added 1 keeps the noise from pulling the
      // wall inwards. Row + 50 draws other noise than the height did.
      const float out = (top - y) * flare + std::min(top - y, 1.f) * rough * (1 + noise(point.at.x, row + 50));
      return Vec3{point.at.x, y, front ? depths.x - out : depths.y + out};
    };
    const auto wall = [&](const Point& left, bool left_front, const Point& right, bool right_front) {
      // The last row reaches at least one band above the higher end, which leaves room for noise
      // that lowers its edge; the corners flatten the excess. The band must be above 0, or the
      // loop would not end.
      for (int row = 0; floor_ - 1 + thickness * static_cast<float>(row - 1) < std::max(left.at.y, right.at.y); ++row) {
        quad({corner(left, row, left_front), corner(right, row, right_front), corner(right, row + 1, right_front),
              corner(left, row + 1, left_front)},
             {.colour = entry(strata, row % std::max(count_of(strata), 1)), .vary = vary});
      }
    };
    // One face covers two planks. Four points give the faces 0 to 2 and 2 to 3, as the last index
    // is capped.
    for (size_t i = 0; i + 1 < points_.size(); i += 2)
      wall(points_[i], true, points_[std::min(i + 2, points_.size() - 1)], true);
    // The end walls carry on the front's direction, from back to front here and front to back at
    // the far end, so their faces turn outwards as well.
    wall(points_.front(), false, points_.front(), true);
    wall(points_.back(), true, points_.back(), false);
  }

  /// Pairs of legs down to the floor, tied together in bays when they are braced.
  void trestle(const Element& layer) {
    const float radius = layer.get<float>("radius"), half = layer.get<float>("half_width"),
                under = layer.get<float>("under");
    const float bay = layer.get("bay", 0.f);
    const Finish finish{.colour = layer.get<Colour>("colour"), .vary = 0.08f};
    const auto beam = [&](Vec3 from, Vec3 to, float share) {
      chunks_.at(from.x).add(shapes::tube(std::array{from, to}, std::array{radius * share}, 4), finish);
    };
    const std::vector<Point> heads = spaced(layer.get<float>("spacing"));
    std::optional<Vec3> last;
    for (size_t i = 0; run_.is_supported && i < heads.size(); ++i) {
      const Vec3 head = on_road(heads[i], {-half, -under}), across{0, 0, 2 * half};
      for (const Vec3 top : {head, head + across}) beam(top, {top.x, floor_ - 1, top.z}, 1);
      beam(head, head + across, 1);
      // For the first pair the ceiling equals the floor, so the bay loop does not run and the
      // empty `last` is not read. Later bays stop at the lower of the two heads: from a floor of
      // -9 to heads at -1 and 1, bays of 4 run from -9 to -5 and from -5 to -1.
      const float ceiling = last ? std::min(last->y, head.y) : floor_;
      for (float low = floor_; bay > 0 && low < ceiling - 1; low += bay) {
        const float high = std::min(low + bay, ceiling);
        // The diagonal changes direction from one pair of legs to the next.
        beam({last->x, i % 2 ? low : high, -half}, {head.x, i % 2 ? high : low, -half}, 0.6f);
        beam({last->x, high, -half}, {head.x, high, -half}, 0.6f);
        beam({head.x, low, -half}, {head.x, high, half}, 0.6f);
      }
      last = head;
    }
  }

  /// One of the layer's children, by chance, at even distances: upright, or else turned with the road.
  void repeat_along(const Element& layer) {
    const float chance = layer.get("chance", 1.f);
    const bool upright = layer.get("upright", false);
    for (const Point& point : spaced(layer.get<float>("spacing"))) {
      // Seeded by the place and the layer's line in its file, so a rebuilt track gets the same
      // choices.
      Random random{static_cast<uint32_t>(round_to_int(point.at.x) + layer.origin.line)};
      // An up.y of 0.93 is a slope of about 21.6 degrees; an upright child is left out where the
      // road is steeper.
      if (random.value() >= chance || layer.children.empty() || (upright && (point.up.y < 0.93f || !run_.is_supported)))
        continue;
      const Mat4 place = compose({point.at, 0}, turn_about(z_axis, upright ? 0 : angle_of(point.up) - 90));
      add_model_element(chunks_.at(point.at.x), layer.children[random.whole(0, count_of(layer.children))], place);
    }
  }

  void stripes() {
    static const std::map<TrackPlan::Paint, std::array<Colour, 2>> palettes{
        {TrackPlan::Paint::stunt, {{{1, 0.48f, 0.1f}, colours::white}}},
        {TrackPlan::Paint::hazard, {{{1, 0.79f, 0.24f}, {0.1f, 0.11f, 0.14f}}}},
        {TrackPlan::Paint::wheelie, {{{0.9f, 0.16f, 0.14f}, {0.1f, 0.11f, 0.14f}}}}};
    constexpr float half = 2.62f, above = 0.03f, skirt = -0.55f;
    for (size_t i = 1; i < points_.size(); ++i) {
      if (points_[i].paint == TrackPlan::Paint::none) continue;
      // A point's paint belongs to the plank that ends at it, and the two colours alternate from
      // plank to plank.
      const Finish finish{.colour = palettes.at(points_[i].paint)[i % 2], .glow = 0.45f};
      band(i, {-half, skirt}, {-half, above}, finish);
      band(i, {-half, above}, {half, above}, finish);
    }
  }

  /// About that far apart, from just inside one end to just inside the other.
  std::vector<Point> spaced(float spacing) const {
    const float length = glm::distance(points_[0].at, points_[1].at) * static_cast<float>(points_.size() - 1);
    // Rounds to whole gaps, so the spacing gives way to an even fit: 27 at a spacing of 10 makes
    // three gaps of 9, and so four points.
    const int count = std::max(1, round_to_int(length / spacing));
    std::vector<Point> chosen;
    for (int i = 0; i <= count; ++i) {
      // A fractional index into the points. With 21 of them it runs from 0.4 to 19.6, so the
      // neighbour at index + 1 still exists.
      const float place =
          lerp(0.4f, static_cast<float>(points_.size()) - 1.4f, static_cast<float>(i) / static_cast<float>(count));
      const Point &a = points_[static_cast<size_t>(place)], &b = points_[static_cast<size_t>(place) + 1];
      chosen.push_back({lerp(a.at, b.at, glm::fract(place)), normalised(a.up + b.up)});
    }
    return chosen;
  }

  MeshChunks& chunks_;
  const TrackPlan::Run& run_;
  const std::vector<Point>& points_;
  float floor_;
};

}  // namespace

// Rounding down keeps the chunks equally wide on both sides of 0: x = 5 goes to chunk 0 and x = -5
// to chunk -1. A chunk's builder is made when it is first asked for.
MeshBuilder& MeshChunks::at(float x) { return builders_[static_cast<int>(std::floor(x / chunk_length))]; }

void MeshChunks::build_under(Object& parent) {
  for (auto& [index, builder] : builders_) parent.add_child("Mesh").add<MeshRenderer>().mesh = builder.build();
}

void paint_run(MeshChunks& chunks, const TrackPlan::Run& run, float floor) { RunPainter{chunks, run, floor}.paint(); }

}  // namespace game
