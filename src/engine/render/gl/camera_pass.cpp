/*
 * Draws a stage by running one `CameraPass` per camera, in order of depth, all into the same
 * target. The constructor culls, sorts, paints flat items into lists and has the textures made;
 * only then does `draw` bind the target. That order matters, because making a snapshot's texture
 * binds another framebuffer. `draw` then sets depth and blend state step by step, and the mesh,
 * sky and dome helpers rely on the state it has left.
 */
#include "engine/render/gl/camera_pass.hpp"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/gl/shaders.hpp"
#include "engine/tween/ease.hpp"

namespace engine::gl {
namespace {

class Frustum {
 public:
  explicit Frustum(const Mat4& view_projection) {
    for (int axis = 0; axis < 3; ++axis) {
      // A point is visible when -w <= x <= w, and likewise for y and z; each plane is one of these
      // comparisons. The planes are not normalised, which is enough because only the sign of the
      // distance is used.
      planes_[2 * axis] = glm::row(view_projection, 3) + glm::row(view_projection, axis);
      planes_[2 * axis + 1] = glm::row(view_projection, 3) - glm::row(view_projection, axis);
    }
  }

  bool touches(const Bounds& box) const {
    return !box.empty() && std::ranges::all_of(planes_, [&](Vec4 plane) {
      // If even the corner furthest along the plane's normal lies outside, the whole box does. A
      // box near the frustum's edges may pass without being visible, which costs a draw but loses
      // nothing.
      const Vec3 furthest = glm::mix(box.min, box.max, glm::greaterThan(Vec3{plane}, Vec3{0}));
      return glm::dot(plane, Vec4{furthest, 1}) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

class CameraPass {
 public:
  CameraPass(Device& device, const Stage& stage, const Camera& camera, const Target& target)
      : device_(device),
        air_(stage.atmosphere),
        camera_(camera),
        target_(target),
        eye_(camera.object().position()),
        aspect_(static_cast<float>(target.size.x) / static_cast<float>(target.size.y)),
        view_projection_(camera.view_projection(aspect_)) {
    const Frustum frustum{view_projection_};
    gather_items(stage, frustum);
    gather_lamps(stage, frustum);
  }

  void draw(bool is_first) {
    target_.bind();
    // Clearing obeys the depth mask, which an earlier pass leaves off.
    glDepthMask(GL_TRUE);
    const bool fills = camera_.background == Camera::Background::colour;
    const Colour ground = fills ? camera_.colour.shaded(camera_.colour.a) : colours::clear;
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    // A later camera without a colour background clears only the depth, so it draws over the
    // picture of those before it.
    glClear(GL_DEPTH_BUFFER_BIT | (fills || is_first ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    // The sky and the dome lie at depth 1, the cleared value, so equality has to pass. Where
    // something solid was drawn they fail.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const Item& item : solid_) draw_mesh(item);

    glDepthMask(GL_FALSE);
    const bool shows_sky = camera_.background == Camera::Background::sky;
    if (shows_sky) draw_sky();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (shows_sky && air_.dome) draw_dome(*air_.dome);
    for (const Item& item : blended_) item.mesh ? draw_mesh(item) : device_.draw(item.flat, view_projection_);
  }

 private:
  struct Item {
    const Renderer* renderer;
    const MeshRenderer* mesh;
    Bounds bounds;
    float depth;
    float opacity;
    DrawList flat;
  };

  void gather_items(const Stage& stage, const Frustum& frustum) {
    for (const Renderer* renderer : stage.renderers) {
      const Object& object = renderer->object();
      if (!camera_.sees(object.layer())) continue;
      Item item{renderer, nullptr, renderer->bounds()};
      if (!frustum.touches(item.bounds) || (item.opacity = object.shown_opacity()) <= 0) continue;
      item.mesh = dynamic_cast<const MeshRenderer*>(renderer);
      item.depth = glm::dot(item.bounds.centre() - eye_, camera_.object().forward());
      if (!item.mesh) {
        // These are set before `paint`, since they apply to points as they are added.
        item.flat.transform = object.matrix();
        item.flat.tint.a = item.opacity;
        item.flat.additive = renderer->additive;
        renderer->paint(item.flat, camera_.object().rotation());
        device_.prepare(item.flat);
      } else if (item.mesh->shown_texture()) {
        device_.texture_of(*item.mesh->shown_texture());
      }
      // Solid items are drawn without blending, so an opaque colour at an opacity of 0.5 moves its
      // mesh to the blended ones. Flat items are always blended.
      const bool is_solid =
          item.mesh && !renderer->transparent && !renderer->additive && renderer->colour.a * item.opacity >= 1;
      (is_solid ? solid_ : blended_).push_back(std::move(item));
    }
    // Front to back lets the depth test reject hidden pixels. Blended items go by `draw_order`,
    // then from the back, and equal ones keep the stage's order.
    std::ranges::stable_sort(solid_, {}, &Item::depth);
    std::ranges::stable_sort(blended_, {}, [](const Item& item) {
      return std::pair{item.renderer->draw_order, -item.depth};
    });
  }

  void gather_lamps(const Stage& stage, const Frustum& frustum) {
    std::vector<Light*> lamps = stage.lamps;
    const auto reach = [](const Light* lamp) {
      return Bounds{lamp->object().position() - lamp->range, lamp->object().position() + lamp->range};
    };
    std::erase_if(lamps, [&](const Light* lamp) { return !frustum.touches(reach(lamp)); });
    // Nearest to the eye first, because lamps beyond the size of `lamp_places_` are dropped.
    std::ranges::stable_sort(lamps, {},
                             [&](const Light* lamp) { return glm::distance(lamp->object().position(), eye_); });
    for (size_t i = 0; i < std::min(lamps.size(), lamp_places_.size()); ++i) {
      const Colour colour = lamps[i]->colour.shaded(lamps[i]->intensity);
      lamp_places_[i] = {lamps[i]->object().position(), 1 / lamps[i]->range};
      lamp_colours_[i] = {colour.r, colour.g, colour.b, 0};
      has_lamps_ = true;
    }
  }

  Program& use_program(bool textured) {
    Program& program = device_.lit_program(textured, has_lamps_);
    program.use();
    // Uniforms stay with their program, so what the whole pass shares is set once per variant. The
    // flags belong to the pass, because another camera leaves its own values behind.
    if (std::exchange(is_set_up_[textured], true)) return program;
    program.set("view_projection", view_projection_);
    program.set("eye", Vec4{eye_, 1});
    program.set("sun_direction", Vec4{normalised(air_.sun_direction), 0});
    program.set("sunlight", air_.sunlight);
    program.set("shade", air_.shade);
    program.set("bounce", air_.bounce);
    // Start and inverse length: a range of 50 to 250 gives 50 and 0.005. The minimum keeps equal
    // ends from dividing by zero.
    program.set("fog_range", Vec4{air_.fog_range.x, 1 / std::max(air_.fog_range.y - air_.fog_range.x, 0.01f), 0, 0});
    program.set("lamp_places", lamp_places_);
    program.set("lamp_colours", lamp_colours_);
    return program;
  }

  void draw_mesh(const Item& item) {
    const MeshRenderer& renderer = *item.mesh;
    const Mat4& model = renderer.object().matrix();
    const float handedness = glm::determinant(glm::mat3{model});
    // A model flattened to no volume has no inverse, which the normal matrix needs.
    if (handedness == 0) return;
    Program& program = use_program(renderer.shown_texture() != nullptr);
    program.set("model", model);
    program.set("normal_matrix", Mat4{glm::inverseTranspose(glm::mat3{model})});
    program.set("tint", renderer.colour.with_alpha(renderer.colour.a * item.opacity));
    program.set("emission", renderer.emission.with_alpha(renderer.additive ? 0 : 1));
    program.set("fog_colour", air_.horizon.with_alpha(air_.fog && renderer.fogged ? air_.fog_strength : 0));
    if (renderer.shown_texture()) {
      // A repeating texture looks the same after each whole step, so an offset of 37.25 is sent as
      // 0.25.
      program.set("texture_place", Vec4{glm::fract(renderer.offset), renderer.tiling});
      device_.texture_of(*renderer.shown_texture()).bind();
    }
    renderer.two_sided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // A mirrored model reverses the winding of its triangles, so the front face is swapped to
    // match.
    glFrontFace(handedness > 0 ? GL_CCW : GL_CW);
    device_.geometry_of(*renderer.mesh).draw(0, renderer.mesh->indices.size());
  }

  /// Shrunk to fit inside the far plane and given that plane's depth, so its shapes cover each other in their order.
  void draw_dome(const Mesh& dome) {
    // No corner of the bounds is further from the mesh's origin than this: extents of (3, 4, 0)
    // give 5, and a far plane at 600 then a scale of 120.
    const float reach = glm::length(glm::max(-dome.bounds().min, dome.bounds().max));
    Program& program = use_program(false);
    program.set("model", compose(eye_, {}, Vec3{camera_.far_clip / reach}));
    program.set("normal_matrix", Mat4{1});
    program.set("tint", colours::white);
    program.set("emission", colours::black);
    program.set("fog_colour", colours::clear);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthRangef(1, 1);
    device_.geometry_of(dome).draw(0, dome.indices.size());
    glDepthRangef(0, 1);
  }

  /// A grid across the screen at the far plane, coloured by how high each of its points looks.
  void draw_sky() {
    constexpr uint32_t columns = 8, rows = 24;
    DrawList sky;
    sky.transform = compose({-1, -1, 1}, {}, {2, 2, 1});
    sky.use_plain();
    for (uint32_t row = 0; row <= rows; ++row) {
      for (uint32_t column = 0; column <= columns; ++column) {
        const Vec2 place = Vec2{column, row} / Vec2{columns, rows};
        const Vec3 sight = normalised(camera_.view_to_world(place, 10, aspect_) - eye_);
        // 0 at the horizon and 1 at `spread` degrees above it: with a spread of 90, a sight 45
        // degrees up gives 0.5 before easing.
        const float height = to_degrees(std::asin(sight.y)) / air_.spread;
        const uint32_t at = sky.point(place, lerp(air_.horizon, air_.zenith, eased(Ease::out_sine, height)));
        // A row has 9 points, so point 10 closes the quad of 0, 1, 10 and 9.
        if (row > 0 && column > 0) sky.quad(at - columns - 2, at - columns - 1, at, at - 1);
      }
    }
    device_.draw(sky, Mat4{1});
  }

  Device& device_;
  const Atmosphere& air_;
  const Camera& camera_;
  const Target& target_;
  Vec3 eye_;
  float aspect_;
  Mat4 view_projection_;
  std::vector<Item> solid_, blended_;
  std::array<Vec4, shaders::most_lamps> lamp_places_{}, lamp_colours_{};
  bool has_lamps_ = false;
  std::array<bool, 2> is_set_up_{};
};

}  // namespace

void draw_stage(Device& device, Stage stage, const Target& target) {
  std::ranges::stable_sort(stage.cameras, {}, &Camera::depth);
  for (const Camera* camera : stage.cameras)
    CameraPass{device, stage, *camera, target}.draw(camera == stage.cameras.front());
  // Without a camera no pass has cleared the target, so it is made black here.
  if (!stage.cameras.empty()) return;
  target.bind();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine::gl
