/*
 * Decides whether a renderer can be seen by a running camera, turns objects only while they are in
 * view, and lays a collider along the edges of the screen. RotateObject relies on is_seen, which
 * tests the corners of the renderer's bounds against each camera's view.
 */
#include "game/foundation/template/utilities.hpp"

namespace game::_CustomUtilities {
namespace {

bool is_in_view(const Camera& camera, const Bounds& bounds) {
  const Mat4 view_projection = camera.view_projection(camera.aspect());
  // Seen unless every corner lies beyond one and the same side of the view.
  std::array<int, 6> beyond{};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner choose min or max on each axis: corner 5, binary 101, takes max x,
    // min y and max z.
    const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z};
    const glm::vec4 clip = view_projection * glm::vec4{point, 1};
    for (int axis = 0; axis < 3; ++axis) {
      // Comparing with w instead of dividing by it also works for points behind the camera, where
      // w is not positive. Each true test adds 1, so a count of 8 means that the whole box lies
      // beyond that side.
      beyond[2 * axis] += clip[axis] < -clip.w;
      beyond[2 * axis + 1] += clip[axis] > clip.w;
    }
  }
  return std::ranges::none_of(beyond, [](int count) { return count == 8; });
}

}  // namespace

static const Register<RotateObject, ScreenEdgeCollider> registered;

int ObjectLayer::named(std::string_view name) {
  if (name == "Default") return 0;
  if (name == "Ignore Raycast") return ignore_raycast_layer;
  // An unknown name gives -1, which is not a layer; callers have to expect it.
  return -1;
}

bool is_seen(const Renderer& renderer) {
  if (!renderer.enabled() || !renderer.object().is_active()) return false;
  const Bounds bounds = renderer.bounds();
  bool seen = false;
  // Once one camera sees it, the short circuit skips the costlier box test for the rest.
  Camera::running.for_each(
      [&](Camera& camera) { seen = seen || (camera.sees(renderer.object().layer()) && is_in_view(camera, bounds)); });
  return seen;
}

void RotateObject::describe(Reflection<RotateObject>& r) {
  r.field("RotationSpeedX", &RotateObject::RotationSpeedX).field("RotationSpeedY", &RotateObject::RotationSpeedY);
  r.field("RotationSpeedZ", &RotateObject::RotationSpeedZ);
}

void RotateObject::on_create() {
  MyTransform = object();
  Mesh = object().get<Renderer>();
}

void RotateObject::on_frame() {
  // An object without a renderer turns all the time. One out of view stops and later goes on from
  // the same angle, as the missed time is not made up.
  if (Mesh && !is_seen(*Mesh)) return;
  const float dt = game_time::delta();
  MyTransform->rotate({RotationSpeedX * dt, RotationSpeedY * dt, RotationSpeedZ * dt});
}

void ScreenEdgeCollider::on_create() {
  const Camera* camera = Camera::main();
  if (!camera) return log::error("The main camera was not found, so no screen edge colliders were made");
  if (!camera->orthographic) {
    return log::error("The main camera is not orthographic, so no screen edge colliders were made");
  }
  const Vec2 size = screen::size();
  // Taken on the near plane; the conversion to Vec2 then drops the depth.
  const auto corner = [&](float x, float y) { return Vec2{camera->screen_to_world({x, y, camera->near_clip})}; };
  const Vec2 bottom_left = corner(0, 0), top_left = corner(0, size.y), top_right = corner(size.x, size.y),
             bottom_right = corner(size.x, 0);
  // The first corner is repeated to close the outline: five points make four edges.
  std::vector<Vec2> loop{bottom_left, top_left, top_right, bottom_right, bottom_left};
  auto* edges = object().get<EdgeCollider2D>();
  if (!edges) {
    object().add<EdgeCollider2D>([&](EdgeCollider2D& made) { made.points = std::move(loop); });
    return;
  }
  edges->points = std::move(loop);
  // Taken out of the world and put back, so that the world sees the new points.
  edges->set_enabled(false);
  edges->set_enabled(true);
}

}  // namespace game::_CustomUtilities
