#include "drive/rider/framing.hpp"

#include "drive/view.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderers.hpp"
#include "game/riding/bike.hpp"
#include "game/wiring/ride/camera_boom.hpp"
#include "game/wiring/track/track.hpp"

namespace drive {
namespace {

/// A second at full speed.
constexpr float approach = 17;
/// The ride's buttons along the bottom edge lie below this share of the screen's height. The road runs under them, and
/// so may a piece; the rest of the HUD lies above.
constexpr float bottom_row = 0.1f;

struct Outline {
  std::vector<Vec3> points;  ///< in the world
  Vec2 middle;
  float reach = 0;  ///< half its height
};

/// The ring of a fire ring, without the post below it: the ring lies in its object's yz plane, so its outer edge is as
/// far from the middle as the mesh reaches in z.
Outline ring_outline(const Object& ring) {
  const MeshRenderer* look = ring.get_below<MeshRenderer>();
  if (!look || !look->mesh) return {};
  const Object& holder = look->object();
  Outline outline{{}, Vec2{holder.position()}};
  for (const Vertex& vertex : look->mesh->vertices)
    outline.reach = std::max(outline.reach, std::abs(vertex.position.z));
  for (const Vertex& vertex : look->mesh->vertices) {
    if (glm::length(vertex.position) <= outline.reach + 1e-3f)
      outline.points.push_back(holder.to_world(vertex.position));
  }
  return outline;
}

/// A loop's road all the way round, at the front and the back of its deck.
Outline loop_outline(const Object& track, const game::TrackPlan::Loop& loop) {
  const float outer = loop.radius + loop.surface->get("thickness", 0.f);
  const Vec2 centre = loop.foot + Vec2{0, loop.radius}, depths = loop.surface->get<Vec2>("z");
  Outline outline{{}, Vec2{track.to_world({centre, 0})}, outer};
  for (const game::TrackPlan::Point& point : game::inner_arc(centre, outer, 0, 360)) {
    for (const float z : {depths.x, depths.y}) outline.points.push_back(track.to_world({point.at, z}));
  }
  return outline;
}

/// How far apart two boxes are along the axis on which they are furthest apart: below zero where they overlap.
float separation(const Rect& a, const Rect& b) {
  const Vec2 gap = glm::max(a.min() - b.max(), b.min() - a.max());
  return std::max(gap.x, gap.y);
}

/// The box on screen about the bike and its rider as they are drawn, if the player's bike is riding.
std::optional<Rect> bike_on_screen() {
  const game::RBike* bike = game::RBike::obj.get();
  const Camera* camera = Camera::main();
  if (!bike || !camera) return {};
  Bounds shown;
  for (const MeshRenderer* part : bike->object().all_below<MeshRenderer>()) {
    const Bounds world = part->bounds();
    if (!part->enabled() || world.empty()) continue;
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y,
                        i & 4 ? world.max.z : world.min.z};
      shown.include(camera->world_to_screen(corner));
    }
  }
  if (shown.empty()) return {};
  return Rect::between(Vec2{shown.min}, Vec2{shown.max});
}

/// Each control that can be tapped, and each counter and control that the HUD has the camera keep clear.
std::vector<Rect> controls_and_counters() {
  std::vector<Rect> boxes;
  for (const VisibleControl& control : visible_controls()) boxes.push_back(control.rect);
  for (const game::KeepClear* kept : game::KeepClear::running.snapshot()) boxes.push_back(kept->screen_rect());
  return boxes;
}

}  // namespace

void Framing::find_pieces() {
  is_looked_for_ = true;
  const auto add = [&](std::string kind, Outline outline) {
    if (outline.points.empty()) return;
    const Rect inside = Rect::between(outline.middle - outline.reach, outline.middle + outline.reach);
    pieces_.push_back({std::move(kind), std::move(outline.points), inside});
  };
  SceneTree::root().walk(
      [&](Object& object) {
        if (object.name() == "FireRing") add("ring", ring_outline(object));
      },
      Search::active);
  for (const game::Track* track : find_components<game::Track>()) {
    if (!track->plan()) continue;
    for (const game::TrackPlan::Loop& loop : track->plan()->loops) add("loop", loop_outline(track->object(), loop));
  }
  std::ranges::sort(pieces_, {}, [](const Piece& piece) { return piece.inside.x; });
}

void Framing::frame(const Piece& piece, Seen& seen, bool across, std::span<const Rect> hud, std::optional<Rect> bike) {
  const Camera* camera = Camera::main();
  if (!camera) return;
  if (bike) {
    const Vec2 inside = glm::min(bike->min(), screen::size() - bike->max());
    seen.bike_room = std::min(seen.bike_room, std::min(inside.x, inside.y) / screen::size().y);
    for (const Rect& box : hud) seen.bike_room = std::min(seen.bike_room, separation(*bike, box) / screen::size().y);
  }
  Bounds shown;
  for (const Vec3& point : piece.outline) shown.include(camera->world_to_screen(point));
  const Vec2 low{shown.min}, high{shown.max}, picture = screen::size();
  if (!across && (high.x < 0 || low.x > picture.x)) return;
  const Vec2 size = glm::max(high - low, Vec2{1e-3f});
  const Vec2 out = glm::min((glm::max(-low, Vec2{0}) + glm::max(high - picture, Vec2{0})) / size, Vec2{1});
  const Vec2 room = glm::min(low, picture - high) / picture.y;
  seen.cut = std::max(seen.cut, across ? std::max(out.x, out.y) : out.y);
  seen.room = std::min(seen.room, across ? std::min(room.x, room.y) : room.y);
  // What lies out of the picture lies under nothing.
  const Rect seen_part = Rect::between(low, high).overlap(screen::rect());
  for (const Rect& box : hud) {
    if (box.y > picture.y * bottom_row) seen.hud_room = std::min(seen.hud_room, separation(seen_part, box) / picture.y);
  }
}

void Framing::note(Vec2 bike) {
  if (!is_looked_for_) find_pieces();
  std::vector<Rect> hud;
  std::optional<Rect> drawn;
  for (Piece& piece : pieces_) {
    const bool inside = piece.inside.contains(bike);
    if (!inside && !(bike.x < piece.inside.x && bike.x >= piece.inside.x - approach)) continue;
    if (hud.empty()) hud = controls_and_counters(), drawn = bike_on_screen();
    piece.was_inside = piece.was_inside || inside;
    frame(piece, inside ? piece.within : piece.before, inside, hud, drawn);
  }
}

std::string Framing::Seen::told() const {
  return fmt::format("cut {:.3f}, room {:.3f}, HUD room {:.3f}, bike room {:.3f}", cut, room, hud_room, bike_room);
}

void Framing::report(Session& session) const {
  for (const Piece& piece : pieces_) {
    if (!piece.was_inside) continue;
    const Vec2 middle = piece.inside.centre();
    session.print("framing", fmt::format("{} at {:.1f} {:.1f}: {}; before it {}", piece.kind, middle.x, middle.y,
                                         piece.within.told(), piece.before.told()));
  }
}

}  // namespace drive
