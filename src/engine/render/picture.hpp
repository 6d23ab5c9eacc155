#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <variant>

#include "engine/render/mesh.hpp"
#include "engine/scene/element.hpp"

namespace engine {

/// Rows from the top, alpha not multiplied in.
struct Pixels {
  Size size;
  std::vector<PackedColour> values;

  PackedColour at(int x, int y) const { return values.at(static_cast<size_t>(y) * size.x + x); }
};

std::vector<uint8_t> encode_png(const Pixels& pixels);
std::optional<Pixels> decode_png(std::span<const uint8_t> bytes);

/// Something flat to show: an SVG drawing, a PNG, or a <snapshot> of objects as their camera sees them.
class Picture {
 public:
  static Asset<Picture> load(std::string_view path);
  static Asset<Picture> from_pixels(std::string name, Pixels pixels);

  /// The file's name as it is spelled on disk, without folder and extension.
  const std::string& name() const { return name_; }
  /// As authored; it is drawn afresh for each size that it is shown at.
  Vec2 size() const { return size_; }
  uint64_t id() const { return id_; }

  /// The objects of a snapshot, or null.
  const Element* snapshot() const;
  /// Not for snapshots, which the renderer draws. A PNG keeps its own size.
  Pixels rasterise(Size size) const;

 private:
  using Source = std::variant<std::string, Pixels, Asset<Element>>;

  Picture(std::string name, Vec2 size, Source source);

  std::string name_;
  Vec2 size_;
  Source source_;
  uint64_t id_;
};

}  // namespace engine
