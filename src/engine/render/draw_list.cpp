/*
 * Collects points, indices and batches for the renderer. One of the `use_` calls has to come
 * before the first triangle, as `triangle` counts its indices into the last batch.
 */
#include "engine/render/draw_list.hpp"

namespace engine {

void DrawList::use(Brush brush) {
  // The clip is taken here, so a new one applies from the next `use_` call on.
  brush.clip = clip;
  if (batches_.empty() || batches_.back().brush != brush) batches_.push_back({std::move(brush), indices_.size()});
}

uint32_t DrawList::point(Vec2 position, Colour colour, Vec2 uv) {
  const float grey = 0.3f * colour.r + 0.55f * colour.g + 0.15f * colour.b;
  colour = lerp(Colour{grey, grey, grey, colour.a}, colour, saturation) * tint;
  // Colour is stored multiplied by alpha. An additive point then stores alpha 0, so that blending
  // by one minus alpha keeps all of what lies behind it.
  const float alpha = clamp01(colour.a);
  points_.push_back(
      {transform_point(transform, {position, 0}), uv, pack(colour.shaded(alpha).with_alpha(additive ? 0 : alpha))});
  return static_cast<uint32_t>(points_.size() - 1);
}

void DrawList::triangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
  batches_.back().index_count += 3;
}

void DrawList::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  triangle(a, b, c);
  triangle(a, c, d);
}

void DrawList::rectangle(const Rect& rect, Colour colour, const Rect& uv) {
  const auto first = static_cast<uint32_t>(points_.size());
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
    point(rect.at(corner), colour, uv.at(corner));
  quad(first, first + 1, first + 2, first + 3);
}

void DrawList::move_points_from(size_t first, const Mat4& matrix) {
  for (Point& moved : std::span{points_}.subspan(first)) moved.position = transform_point(matrix, moved.position);
}

Size raster_size_for(const Picture& picture, Vec2 shown) {
  constexpr float largest_side = 4096;
  // A 100x50 picture shown at 200x200 has the scales 2 and 4; the larger one gives 400x200.
  const Vec2 scales = glm::abs(shown) / picture.size();
  const float scale =
      std::min(std::max(scales.x, scales.y), largest_side / std::max(picture.size().x, picture.size().y));
  return glm::max(Size{glm::round(picture.size() * scale)}, 1);
}

}  // namespace engine
