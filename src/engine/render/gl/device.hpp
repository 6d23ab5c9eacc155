#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "engine/render/gl/objects.hpp"

namespace engine::gl {

/// Holds the programs, and the driver's copies of meshes and pictures, which it drops once they go unused.
class Device {
 public:
  using SnapshotPainter = std::function<void(const Element& objects, const Target& target)>;

  explicit Device(SnapshotPainter paint_snapshot) : paint_snapshot_(std::move(paint_snapshot)) {}

  Program& lit_program(bool textured, bool lamps);
  const Geometry& geometry_of(const Mesh& mesh);
  /// May draw a snapshot, and so leave another target and state behind: ask before setting those.
  const Texture& texture_of(const Picture& picture, Size raster_size = {});

  /// Fetches the list's textures, for the same reason.
  void prepare(const DrawList& list);
  void draw(const DrawList& list, const Mat4& view_projection);
  void end_picture();

  static constexpr int samples = 4;

 private:
  template <class T>
  struct Kept {
    T value;
    int64_t used_in = 0;
  };
  using Options = std::vector<std::string_view>;

  Program& program(std::string_view vertex_source, Options options);
  Texture make_texture(const Picture& picture, Size raster_size);
  void bind_glyphs();

  SnapshotPainter paint_snapshot_;
  std::map<std::pair<const char*, Options>, Program> programs_;
  std::map<uint64_t, Kept<Geometry>> meshes_;
  std::map<std::tuple<uint64_t, int, int>, Kept<Texture>> textures_;
  std::optional<Texture> glyphs_;
  uint64_t glyphs_revision_ = 0;
  Geometry stream_;
  int64_t pictures_ = 0;
};

}  // namespace engine::gl
