#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture.hpp"

namespace engine {

/// Unlit, blended triangles in painting order: the UI, sprites, particles and text.
class DrawList {
 public:
  struct Point {
    Vec3 position;
    Vec2 uv;
    PackedColour colour;  ///< alpha multiplied in
  };

  /// What the triangles are filled with: plain colour, a picture, or the font's glyphs.
  struct Brush {
    Asset<Picture> picture;
    Size raster_size;  ///< zero: as authored, with mipmaps, for pictures whose size on screen varies
    bool glyphs = false;
    std::optional<Rect> clip;

    bool operator==(const Brush&) const = default;
  };

  struct Batch {
    Brush brush;
    size_t first_index = 0;
    size_t index_count = 0;
  };

  // These apply to whatever is added next.
  Mat4 transform{1};
  Colour tint;
  float saturation = 1;
  bool additive = false;
  std::optional<Rect> clip;

  void use_plain() { use({}); }
  void use_glyphs() { use({.glyphs = true}); }
  void use_picture(Asset<Picture> picture, Size raster_size = {}) { use({std::move(picture), raster_size}); }

  uint32_t point(Vec2 position, Colour colour, Vec2 uv = {});
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void rectangle(const Rect& rect, Colour colour, const Rect& uv = {0, 0, 1, 1});

  /// Transforms what has been added since that point.
  void move_points_from(size_t first, const Mat4& matrix);

  const std::vector<Point>& points() const { return points_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  void use(Brush brush);

  std::vector<Point> points_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

/// The size in pixels at which to rasterise a picture so that it covers `shown` without being stretched up.
Size raster_size_for(const Picture& picture, Vec2 shown);

}  // namespace engine
