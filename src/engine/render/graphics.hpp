#pragma once

#include <memory>

#include "engine/render/draw_list.hpp"

namespace engine {

/// Draws the scene. It needs a current OpenGL ES 3.0 context for all its life.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  /// Every camera's view and then `overlay`, in screen pixels, into the window.
  void draw(const DrawList& overlay, bool antialias);
  /// The picture that was drawn last.
  Pixels read_pixels() const;
  /// Waits until the drawing is done, for timing it.
  void finish() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
