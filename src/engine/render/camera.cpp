/*
 * Turns an object's position and rotation into a camera: the matrix for drawing, and conversions
 * between pixels and world points. All of them rest on `half_extent`, so the picture drawn and the
 * points computed from it agree. A change to how shift or aspect works has to be made alike in
 * `view_projection`, `world_to_screen` and `view_to_world`.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {

constexpr float reference_aspect = 16.f / 9;
constexpr std::string_view main_tag = "MainCamera";

}  // namespace

static const Register<Camera> registered;

void Camera::describe(Reflection<Camera>& r) {
  r.field("field_of_view", &Camera::field_of_view).field("orthographic", &Camera::orthographic);
  r.field("size", &Camera::size).field("near", &Camera::near_clip).field("far", &Camera::far_clip);
  r.field("shift", &Camera::shift).field("keep_width", &Camera::keep_width).field("depth", &Camera::depth);
  r.field("background", &Camera::background).field("colour", &Camera::colour);
  r.field("layers", &Camera::layers).field("hidden_layers", &Camera::hidden_layers);
}

Camera* Camera::main() {
  for (Camera* camera : running.snapshot()) {
    if (camera->object().tag() == main_tag) return camera;
  }
  // During a scene's creation steps no camera runs yet.
  const Object* tagged = find_tagged(main_tag);
  return tagged ? tagged->get<Camera>() : nullptr;
}

// A hidden layer stays hidden even when `layers` lists it.
bool Camera::sees(int layer) const {
  return (layers.empty() || std::ranges::count(layers, layer) > 0) && std::ranges::count(hidden_layers, layer) == 0;
}

float Camera::aspect() const { return screen::size().x / screen::size().y; }

Vec2 Camera::half_extent(float distance, float target_aspect) const {
  const float height = orthographic ? size : distance * std::tan(to_radians(field_of_view) / 2);
  // At 4:3 the factor is 1.78 / 1.33 = 1.33: the width matches that of a 16:9 screen and the
  // height grows by a third. Wider targets keep 1.
  const float widening = keep_width ? std::max(1.f, reference_aspect / target_aspect) : 1;
  return Vec2{height * target_aspect, height} * widening;
}

Mat4 Camera::view_projection(float target_aspect) const {
  const Vec2 half = half_extent(near_clip, target_aspect);
  const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip)
                                 : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
  const Mat4 view = glm::mat4_cast(glm::conjugate(object().rotation())) * compose(-object().position(), {});
  // The shift follows the lens, where the visible range is 2 wide, hence the doubling: a shift of
  // 0.25 moves the picture by 0.5, a quarter of the screen.
  return compose({shift * 2.f, 0}, {}) * lens * view;
}

Vec3 Camera::world_to_screen(Vec3 world_point) const {
  const Vec3 local = glm::conjugate(object().rotation()) * (world_point - object().position());
  // A point level with the camera has no perspective extent, so the near plane's is used to avoid
  // dividing by zero. For a point behind, z comes out negative and perspective mirrors x and y.
  const Vec2 half = half_extent(local.z == 0 ? near_clip : local.z, aspect());
  return {(Vec2{local} / (2.f * half) + 0.5f + shift) * screen::size(), local.z};
}

Vec3 Camera::view_to_world(Vec2 fraction, float distance, float target_aspect) const {
  const Vec2 across = (fraction - 0.5f - shift) * 2.f * half_extent(distance, target_aspect);
  return object().position() + object().rotation() * Vec3{across, distance};
}

Vec3 Camera::screen_to_world(Vec3 screen_point) const {
  return view_to_world(Vec2{screen_point} / screen::size(), screen_point.z, aspect());
}

Ray Camera::ray_through(Vec2 screen_point) const {
  // Two points along the line of sight give a direction that also holds for an orthographic
  // camera, whose rays are parallel.
  const Vec3 start = screen_to_world({screen_point, near_clip});
  return {start, normalised(screen_to_world({screen_point, far_clip}) - start)};
}

}  // namespace engine
