/*
 * Works out the geometry of a track from its markup. A surveyor walks a cursor through the
 * elements: shapes add points to the current run, gaps and pieces with a span break the road, and
 * other elements are noted as items where the cursor stands. Position, heading, surface, tag and
 * paint carry over between elements, so their order in the file decides the result. The finished
 * plan answers where the road is at a given x and which markup an item stands for.
 */
#include "game/wiring/track/track_plan.hpp"

#include "engine/scene/markup.hpp"

namespace game {
namespace {

using Paint = TrackPlan::Paint;

/// The length of one plank, and the longest straight piece of a curve.
constexpr float stride = 1.25f;
constexpr float levelling_radius = 12;
constexpr float lead_in = 30, start_straight = 12, run_off = 64;
/// Below this, the zone that ends a fall would reach the road.
constexpr float least_clearance = 2.5f;

// Rounds up, so that no step is longer than a stride: a length of 3 takes three steps of 1. A
// length of 0 still takes one step.
int strides_in(float length) { return std::max(1, static_cast<int>(std::ceil(length / stride))); }

float ease_in_out(float t) { return eased(Ease::in_out_sine, t); }

/// Walks a cursor through a track's elements.
class Surveyor {
 public:
  Surveyor(TrackPlan& plan, const Element& theme) : plan_(plan), theme_(theme) {}

  void survey(const Element& track) {
    surface_ = surface_named(theme_.get<std::string>("ground"), track);
    // Starting at -30 puts the start gate at x = 0 after the lead-in. The surface has to be set by
    // then, because the first step opens a run with it.
    at_.x = plan_.start = -lead_in;
    flat(lead_in);
    place("start_gate", track);
    flat(start_straight);
    follow_all(track);
    if (!has_finish_) track.fail("a track needs a <finish/>");
    plan_.end = at_.x;
  }

 private:
  void follow_all(const Element& parent) {
    for (const Element& element : parent.children) {
      // Shapes and structures are tried by name first; any other name is taken for an item.
      if (!follow_shape(element) && !follow_structure(element)) follow_item(element);
      // With the default floor of -9, an element may not leave the cursor below -6.5.
      if (at_.y < plan_.floor + least_clearance) element.fail("the track comes too close to the floor");
    }
  }

  bool follow_shape(const Element& e) {
    // Read only by the shapes that call it, so a turn, for one, needs no length.
    const auto length = [&] { return positive(e, "length"); };
    if (e.name == "flat") {
      flat(length());
    } else if (e.name == "slope") {
      // The sine easing is level at both ends, so the slope meets flat road without a kink. A rise
      // of 4 stands at 2 halfway.
      profile(length(), [rise = e.get<float>("rise")](float t) { return rise * ease_in_out(t); });
    } else if (e.name == "hill") {
      for (int n = e.get("count", 1); n > 0; --n) {
        profile(length(),
                [height = e.get<float>("height")](float t) { return height * ease_in_out(1 - std::abs(2 * t - 1)); });
      }
    } else if (e.name == "landing") {
      // Steep at first and level at the end: a drop of 4 has already fallen by 3 halfway.
      profile(length(), [drop = e.get<float>("drop")](float t) { return -drop * eased(Ease::out_quad, t); });
    } else if (e.name == "turn") {
      turn(e.get<float>("to"), e.get("radius", levelling_radius));
    } else if (e.name == "straight") {
      straight(length());
    } else if (e.name == "kicker") {
      kicker(e);
    } else {
      return false;
    }
    e.reject_unread();
    return true;
  }

  bool follow_structure(const Element& e) {
    if (e.name == "ground" || e.name == "deck") {
      stretch(e);
    } else if (e.name == "gap") {
      leap({e.get<float>("length"), e.get("rise", 0.f)});
    } else if (e.name == "loop") {
      const float radius = e.get("radius", 6.f);
      // The cursor passes under the loop on level road, 8 to either side for a radius of 6; the
      // loop itself is kept apart from the runs.
      flat(radius + 2);
      plan_.loops.push_back({surface_named(e.get("surface", theme_.get<std::string>("deck")), e), at_, radius});
      flat(radius + 2);
    } else if (e.name == "set_piece") {
      plan_.set_piece = at_ + Vec2{e.get("ahead", 0.f), e.get("up", 0.f)};
    } else if (e.name == "finish") {
      finish(e);
    } else {
      return false;
    }
    e.reject_unread();
    return true;
  }

  /// A piece with a span is a stretch of the way itself.
  void follow_item(const Element& element) {
    // Noted before the leap, so the item keeps the near end of its span.
    const TrackPlan::Item& item = plan_.items.emplace_back(TrackPlan::Item{element, at_});
    if (element.name == "prop" || element.name == "scenery") return;
    const Asset<Element> piece = plan_.piece_for(item);
    if (piece->find("span")) leap({piece->get<float>("span"), piece->get("lift", 0.f)});
  }

  void stretch(const Element& e) {
    // Saved and put back, so that stretches can be nested. The paint is not inherited: a stretch
    // without "paint" is plain even inside a painted one.
    const auto outer = std::tuple{surface_, tag_, paint_};
    surface_ = surface_named(e.get("surface", theme_.get<std::string>(e.name)), e);
    paint_ = e.get("paint", Paint::none);
    tag_ = paint_ == Paint::wheelie ? "Wheely" : "Ground";
    follow_all(e);
    std::tie(surface_, tag_, paint_) = outer;
  }

  void kicker(const Element& e) {
    const bool is_stunt = e.get("stunt", false);
    const Paint outer = std::exchange(paint_, is_stunt ? Paint::stunt : paint_);
    turn(e.get<float>("angle"), e.get("radius", 10.f));
    // The heading stays at the kicker's angle, so a gap that follows starts from a rising lip,
    // while a flat would first bend back to level.
    straight(e.get("lip", 3.f));
    paint_ = outer;
    if (is_stunt) place("stunt_zone", e);
  }

  void finish(const Element& e) {
    flat(4);
    place("finish_gate", e);
    flat(run_off);
    place("end_stop", e);
    flat(6);
    has_finish_ = true;
  }

  void place(std::string piece, const Element& cause) {
    // Takes its origin from the element that caused it, so that an error can be traced to a place
    // in the file.
    plan_.items.push_back({{.name = std::move(piece), .origin = cause.origin}, at_});
  }

  void flat(float length) {
    profile(length, [](float) { return 0.f; });
  }

  /// Levels out first. `height` is asked for shares of the length.
  void profile(float length, const std::function<float(float)>& height) {
    turn(0, levelling_radius);
    // Taken after the turn, which moves the cursor; the levelling curve therefore comes on top of
    // `length`.
    const Vec2 from = at_;
    const int count = strides_in(length);
    for (int i = 1; i <= count; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(count);
      step_to(from + Vec2{length * t, height(t)});
    }
  }

  void turn(float heading, float radius) {
    if (heading == heading_) return;
    const float from = std::exchange(heading_, heading), side = heading > from ? radius : -radius;
    // The centre lies above the road for a turn upwards and below it for one downwards. From 0 to
    // 30 degrees at a radius of 12 the arc is about 6.28 long and takes six steps.
    const Vec2 centre = at_ + direction_at(from + 90) * side;
    const int count = strides_in(to_radians(std::abs(heading - from)) * radius);
    for (int i = 1; i <= count; ++i) {
      step_to(centre -
              direction_at(lerp(from, heading, static_cast<float>(i) / static_cast<float>(count)) + 90) * side);
    }
  }

  void straight(float length) {
    const int count = strides_in(length);
    // The test for length makes a lip of 0 add nothing; a step without length would have no
    // direction.
    for (int i = 0; i < count && length > 0; ++i)
      step_to(at_ + direction_at(heading_) * length / static_cast<float>(count));
  }

  void leap(Vec2 offset) {
    // The far side starts level, and the next step opens a run that does not join the one before.
    at_ += offset;
    heading_ = 0;
    is_on_road_ = false;
  }

  void step_to(Vec2 next) {
    const Vec2 up = perpendicular(normalised(next - at_));
    // The first test also guards `back()`, since no run exists before the first step. A new run
    // begins at the cursor, so on unbroken road it shares a point with the run before. Paint is
    // kept by point and opens no run.
    if (!is_on_road_ || plan_.runs.back().surface != surface_ || plan_.runs.back().tag != tag_) {
      plan_.runs.push_back({surface_, {{at_, up}}, tag_, is_on_road_});
    }
    std::vector<TrackPlan::Point>& points = plan_.runs.back().points;
    // Where two planks meet, the normal is set between theirs, which smooths the joint.
    points.back().up = normalised(points.back().up + up);
    points.push_back({at_ = next, up, paint_});
    is_on_road_ = true;
  }

  static float positive(const Element& e, std::string_view attribute) {
    if (e.get<float>(attribute) <= 0) e.fail(fmt::format("\"{}\" must be above 0", attribute));
    return e.get<float>(attribute);
  }

  static Asset<Element> surface_named(const std::string& name, const Element& user) {
    Asset<Element> surface = markup::load("tracks/surfaces/" + name);
    if (!surface) user.fail(fmt::format("there is no surface \"{}\"", name));
    return surface;
  }

  TrackPlan& plan_;
  const Element& theme_;
  Vec2 at_;
  float heading_ = 0;
  Asset<Element> surface_;
  std::string tag_ = "Ground";
  Paint paint_ = Paint::none;
  bool is_on_road_ = false;
  bool has_finish_ = false;
};

}  // namespace

TrackPlan::TrackPlan(const Element& track)
    : theme(track.get<std::string>("theme")),
      pieces(track.get("pieces", std::string{})),
      origin(track.get("origin", Vec3{})),
      floor(track.get("floor", -9.f)) {
  // The track's own four attributes have been read by now, so any other is an error.
  track.reject_unread();
  const Asset<Element> look = markup::load(fmt::format("themes/{}/track", theme));
  if (!look) track.fail(fmt::format("there is no theme \"{}\"", theme));
  floor_is_water = look->get("water", false);
  // Comes last, because the survey checks heights against the floor and looks up pieces.
  Surveyor{*this, *look}.survey(track);
}

std::optional<TrackPlan::Point> TrackPlan::road_at(float x) const {
  // Searches in the order of the survey, so where stretches lie above each other the earliest one
  // wins. Between (10, 0) and (11, 2), x = 10.5 gives a height of 1. A gap gives nothing.
  for (const Run& run : runs) {
    for (size_t i = 1; i < run.points.size(); ++i) {
      const Point &a = run.points[i - 1], &b = run.points[i];
      if (a.at.x <= x && x <= b.at.x)
        return Point{lerp(a.at, b.at, (x - a.at.x) / (b.at.x - a.at.x)), normalised(a.up + b.up)};
    }
  }
  return {};
}

Asset<Element> TrackPlan::piece_for(const Item& item) const {
  std::string path = "tracks/pieces/" + item.element.name;
  Asset<Element> defaults;
  // The track's own set of pieces goes before the common one. This first load is without a query,
  // to see which attributes the piece declares.
  if (!pieces.empty()) defaults = markup::load(fmt::format("tracks/pieces/{}/{}", pieces, item.element.name));
  if (defaults) path = fmt::format("tracks/pieces/{}/{}", pieces, item.element.name);
  if (!defaults) defaults = markup::load(path);
  if (!defaults) item.element.fail(fmt::format("there is no shape or piece <{}>", item.element.name));

  std::string query;
  // A piece that declares these is told how high it stands and how far along it is.
  if (defaults->find("clearance")) query += fmt::format("clearance={:.1f}&", item.cursor.y - floor);
  if (defaults->find("altitude")) query += fmt::format("altitude={:.3f}&", item.cursor.y);
  if (defaults->find("station"))
    query += fmt::format("station={:.0f}&", item.cursor.x + item.element.get("ahead", 0.f));
  for (const Element::Attribute& attribute : item.element.attributes) {
    // These two place the item and are read by the builder, so the piece need not declare them.
    if (attribute.name == "ahead" || attribute.name == "up") continue;
    if (!defaults->find(attribute.name))
      item.element.fail(fmt::format("<{}> has no attribute \"{}\"", item.element.name, attribute.name));
    query += fmt::format("{}={}&", attribute.name, attribute.value);
  }
  return markup::load(path + "?" + query);
}

std::vector<TrackPlan::Point> inner_arc(Vec2 centre, float radius, float from_degrees, float to_degrees) {
  constexpr float degrees_per_plank = 7.5f;
  std::vector<TrackPlan::Point> points;
  // Both ends are included when the span is a multiple of 7.5: -90 to 0 gives 13 points. Their
  // normals point to the centre, because the road is the inside of the circle.
  for (float angle = from_degrees; angle <= to_degrees; angle += degrees_per_plank) {
    points.push_back({centre + direction_at(angle) * radius, -direction_at(angle)});
  }
  return points;
}

}  // namespace game
