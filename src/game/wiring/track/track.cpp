/*
 * Builds a level's scene from its plan and handles the triggers in it. When a track loads, its
 * file is surveyed into a plan, and a builder paints the runs, lays their colliders and adds loops
 * and items. Painted geometry is collected in shared chunks, which become meshes after the last of
 * these steps; sky, floor and scenery follow. The builder only refers to the plan, which the track
 * keeps for others to read. During play, triggers recognise what enters them by its name.
 */
#include "game/wiring/track/track.hpp"

#include "engine/render/model.hpp"
#include "engine/scene/markup.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/riding/motorbike.hpp"
#include "game/wiring/ride/camera_boom.hpp"
#include "game/wiring/track/surface_painter.hpp"

namespace game {
namespace {

using Point = TrackPlan::Point;
using Run = TrackPlan::Run;

constexpr float backdrop_length = 120;
/// The camera looks ahead, so scenery reaches much further that way.
constexpr float scenery_behind = 130, scenery_ahead = 480;
constexpr float preview_reach = 130;
// The local z at which the unused quarter of a loop waits.
constexpr float parked_depth = 5.6f;

std::string track_path(int world, int level) { return fmt::format("tracks/world{}/level{}", world, level); }

/// Without the points that lie on a straight line between their neighbours.
std::vector<Vec2> corners_of(const std::vector<Vec2>& line) {
  std::vector<Vec2> corners;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool is_end = corners.empty() || i + 1 == line.size();
    // The cross product of two unit vectors is the sine of the angle between them, so 2e-3 drops
    // bends below about 0.11 degrees. Measuring from the last corner kept lets a slow curve add up
    // until it counts. The last point is settled first, as it has no successor to read.
    if (is_end || std::abs(cross(normalised(line[i] - corners.back()), normalised(line[i + 1] - line[i]))) > 2e-3f)
      corners.push_back(line[i]);
  }
  return corners;
}

class TrackBuilder {
 public:
  TrackBuilder(const TrackPlan& plan, Object& root, Vec2 range) : plan_(plan), root_(root), range_(range) {}

  void build() {
    for (const Run& run : plan_.runs) {
      // The range limits what is painted; the colliders below are laid for all runs.
      if (run.points.back().at.x > range_.x && run.points.front().at.x < range_.y) paint_run(chunks_, run, plan_.floor);
    }
    // Runs that join share one outline, so that no wheel catches on a seam.
    for (auto first = plan_.runs.begin(); first != plan_.runs.end();) {
      // A solid carries a single tag, so a change of tag ends the group even where the road goes
      // on. If B joins A and C joins B under another tag, the solids are A with B, and C.
      const auto last = std::find_if(first + 1, plan_.runs.end(),
                                     [&](const Run& run) { return !run.joins_previous || run.tag != first->tag; });
      add_solid(root_, {std::exchange(first, last), last});
    }
    for (const TrackPlan::Loop& loop : plan_.loops) add_loop(loop);
    for (const TrackPlan::Item& item : plan_.items) {
      if (range_.x <= item.cursor.x && item.cursor.x <= range_.y) add_item(item);
    }
    // Runs, loops and props have all added to the chunks by now; anything added later would not be
    // drawn.
    chunks_.build_under(root_);
    add_surroundings();
  }

 private:
  void put(const Element& piece, Vec3 place, Quat rotation = {}) const {
    Assembly::build_into(root_, piece.children, [&](Object& object) {
      // The object's own offset is added unturned, so the rotation turns it where it stands and
      // does not swing it round `place`.
      object.set_local_position(place + object.local_position());
      object.set_local_rotation(rotation * object.local_rotation());
    });
  }

  // Makes one closed outline for 2D and an open strip, drawn out across the depth, for 3D. The
  // runs must follow one another, since their points are strung together in order.
  Object& add_solid(Object& parent, std::span<const Run> runs) const {
    std::vector<Vec2> top, bottom;
    MeshBuilder hull;
    for (const Run& run : runs) {
      const std::optional<float> thickness = run.surface->optional<float>("thickness");
      const auto depths = run.surface->get<Vec2>("z");
      std::vector<Vec2> line;
      for (const Point& point : run.points) {
        line.push_back(point.at);
        // With a thickness the underside follows the road; without one the solid goes straight
        // down to one below the floor.
        bottom.push_back(thickness ? point.at - point.up * *thickness : Vec2{point.at.x, plan_.floor - 1});
      }
      line = corners_of(line);
      top.insert(top.end(), line.begin(), line.end());
      // These two corners give the 3D hull its end walls down to the floor. They come after the
      // copy into `top`, which gets its lower edge from `bottom`.
      if (!thickness) line.insert(line.begin(), {line.front().x, plan_.floor});
      if (!thickness) line.emplace_back(line.back().x, plan_.floor);
      for (size_t i = 1; i < line.size(); ++i) {
        hull.add(shapes::face(std::array<Vec3, 4>{
                     {{line[i - 1], depths.x}, {line[i], depths.x}, {line[i], depths.y}, {line[i - 1], depths.y}}}),
                 {});
      }
    }
    // The underside is added backwards to close the ring without crossing it. A level road from
    // (0, 0) to (10, 0) with a thickness of 1 gives (0, 0), (10, 0), (10, -1), (0, -1).
    std::ranges::reverse_copy(corners_of(bottom), std::back_inserter(top));

    Object& solid = parent.add_child("Road");
    solid.set_tag(runs.front().tag);
    solid.add<PolygonCollider2D>([&](auto& outline) { outline.points = std::move(top); });
    solid.add<MeshCollider3D>([&](auto& collider) { collider.mesh = hull.build(); });
    return solid;
  }

  void add_loop(const TrackPlan::Loop& loop) {
    const Vec2 centre = loop.foot + Vec2{0, loop.radius};
    const auto arc = [&](float from, float to) {
      return Run{loop.surface, inner_arc(centre, loop.radius, from, to), "Ground", false, false};
    };
    Object& whole = root_.add_child("Loop");
    const float outer = 2 * (loop.radius + loop.surface->get("thickness", 0.f));
    const Vec2 depths = loop.surface->get<Vec2>("z");
    whole.add<ShownWhole>([&](ShownWhole& seen) {
      seen.centre = {centre, (depths.x + depths.y) / 2};
      seen.size = {outer, outer, depths.y - depths.x};
    });
    const auto way = [&](const Run& quarter, const Run& solid) {
      MeshChunks own;
      paint_run(own, quarter, plan_.floor);
      Object& look = whole.add_child("Quarter");
      own.build_under(look);
      return LoopSwitch::Way{look, add_solid(whole, {&solid, 1})};
    };
    // Angles start at the right of the centre and -90 is the foot. The upper half never moves, so
    // it can go into the shared chunks, while the two lower quarters get meshes of their own to
    // slide.
    paint_run(chunks_, arc(0, 180), plan_.floor);
    put(*markup::load(fmt::format("tracks/pieces/parts/loop_frame?radius={}&clearance={}", loop.radius,
                                  loop.foot.y - plan_.floor)),
        {loop.foot, 0});

    Object& top = whole.add_child("Top");
    top.set_layer(ignore_raycast_layer);
    // The zone reaches from two below the top of the loop up to the track itself: with a radius of
    // 6, from 4 to 6 above the centre.
    top.set_local_position({centre + Vec2{0, loop.radius - 1}, 0});
    top.add<BoxCollider2D>([](auto& zone) { zone.is_trigger = true, zone.size = {1, 2}; });
    auto& change = top.add<LoopSwitch>();
    // Either solid also covers the upper half, so there is track under the wheels on both sides of
    // the switch.
    change.in = way(arc(-90, 0), arc(-90, 180));
    change.out = way(arc(180, 270), arc(0, 270));
    // Sets the starting state, with no time for a visible slide.
    change.open(change.in, change.out, 0);
  }

  void add_item(const TrackPlan::Item& item) {
    const Element& element = item.element;
    const float x = item.cursor.x + element.get("ahead", 0.f), up = element.get("up", 0.f);
    // Over a gap there is no road, and the item takes the cursor's height and stands upright.
    const Point road = plan_.road_at(x).value_or(Point{{x, item.cursor.y}, {0, 1}});
    if (element.name != "prop" && element.name != "scenery") {
      const Asset<Element> piece = plan_.piece_for(item);
      // A piece with a span carries the way on, so it must start exactly at the cursor, and
      // "ahead" and "up" do not move it.
      const Vec2 place = piece->find("span") ? item.cursor : road.at + Vec2{0, up};
      return put(*piece, {place, 0}, turn_about(z_axis, piece->get("tilts", false) ? angle_of(road.up) - 90 : 0));
    }

    const Vec3 place{x, (element.get("on_floor", false) ? plan_.floor : road.at.y) + up, element.get("z", 0.f)};
    const Mat4 placement = compose(place, turn_about(y_axis, element.get("yaw", 0.f)), element.get("scale", Vec3{1}));
    for (const Element& shape : element.children) add_model_element(chunks_.at(x), shape, placement);
    if (element.name == "prop") {
      const Asset<Mesh> model = Mesh::load("models/props/" + element.get<std::string>("model"));
      if (!model) element.fail("there is no such prop");
      chunks_.at(x).add(*model, placement);
    }
    element.reject_unread();
  }

  void add_surroundings() const {
    put(*markup::load(fmt::format("themes/{}/sky", plan_.theme)), {});
    put(*markup::load(
            fmt::format("tracks/pieces/parts/floor?length={}&water={}", plan_.end - plan_.start, plan_.floor_is_water)),
        {plan_.start, plan_.floor, 0});
    // Each track enters the scenery at a place of its own.
    const int first_variant = round_to_int(plan_.end);
    // Rounds down so that the first panel covers the near edge. A track that starts at -30 with no
    // limit gives -160 / 120, so the panels begin with n = -2, at x = -240.
    const int first =
        static_cast<int>(std::floor((std::max(plan_.start, range_.x) - scenery_behind) / backdrop_length));
    for (int n = first; static_cast<float>(n) * backdrop_length < std::min(plan_.end, range_.y) + scenery_ahead; ++n) {
      constexpr int variants = 60;
      // Adding the 60 first keeps the remainder from going negative for a short track and a
      // negative n. An end of 200 and n = -2 give 258 % 60, which is variant 18.
      const std::string path =
          fmt::format("themes/{}/backdrop?n={}", plan_.theme, (first_variant + n + variants) % variants);
      put(*markup::load(path), {static_cast<float>(n) * backdrop_length, plan_.floor, 0});
    }
  }

  const TrackPlan& plan_;
  Object& root_;
  Vec2 range_;
  MeshChunks chunks_;
};

}  // namespace

static const Register<Track, EffectOnContact> registered;

void Track::describe(Reflection<Track>& r) {
  r.field("file", &Track::file).field("preview", &Track::preview);
  r.action("choose_world", &Track::choose_world).action("choose_level", &Track::choose_level);
}

void Track::choose_world(int world) { SelectWorld_QX::selectedWorld = world; }
void Track::choose_level(int level) { LevelSelection_Korvane::SelectedLevel = level; }

// A race world has one track, whatever level was chosen before.
void Track::on_loaded() {
  const int world = SelectWorld_QX::selectedWorld;
  // A file of its own goes before the chosen level. If nothing loads, the first track of the
  // chosen world is tried, and then that of world 1, which has to exist because the result is used
  // unchecked.
  Asset<Element> track = markup::load(file.empty() ? track_path(world, LevelSelection_Korvane::SelectedLevel) : file);
  if (!track) track = markup::load(track_path(world, 1));
  if (!track) track = markup::load(track_path(1, 1));

  const TrackPlan& plan = plan_.emplace(*track);
  // An infinite reach lets every range test pass. A preview with its set piece at (200, 5) builds
  // x from 70 to 330 and moves the object to (-200, -5), which brings the set piece to the origin.
  const float reach = preview ? preview_reach : infinity;
  object().set_local_position(preview ? Vec3{-plan.set_piece, 0} : plan.origin);
  TrackBuilder{plan, object(), {plan.set_piece.x - reach, plan.set_piece.x + reach}}.build();
}

void LoopSwitch::open(const Way& way, const Way& other, float seconds) const {
  // The colliders change over at once, while the looks take `seconds` to slide.
  way.solid->show();
  other.solid->hide();
  move_to(*way.look, {.z = 0, .time = seconds, .space = Space::local});
  move_to(*other.look, {.z = parked_depth, .time = seconds, .space = Space::local});
}

void LoopSwitch::on_trigger_enter(Collider2D& other) {
  // The rear wheel is the last to leave the first quarter, so that quarter is free to go. Entering
  // again only opens the same way once more.
  if (other.name() == bike_parts::rear_wheel) open(out, in, 0.6f);
}

void EffectOnContact::describe(Reflection<EffectOnContact>& r) {
  r.field("effect", &EffectOnContact::effect).field("name", &EffectOnContact::name);
}

void EffectOnContact::on_trigger_enter(Collider2D& other) {
  if (other.name() == name) spawn(*effect, {.position = other.object().position()});
}

}  // namespace game
