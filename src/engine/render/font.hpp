#pragma once

#include <string_view>
#include <vector>

#include "engine/core/anchor.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// Lengths are in the units of the box that the text is laid out in.
struct TextStyle {
  float size = 24;
  Anchor align = Anchor::centre;
  bool bold = false;
  bool italic = false;
  bool capitals = false;
  /// Breaks lines at the box's width, at blanks or after slashes. Either way, a text that is too large for its box is
  /// made smaller.
  bool wrap = false;
  float spacing = 0;  ///< between letters, as a share of the size
  float line_height = 1.2f;
  float outline = 0;
  Colour outline_colour = colours::black;
  Vec2 shadow;
  Colour shadow_colour = colours::black.with_alpha(0.45f);

  /// For the components that inherit a style.
  template <class T>
  static void describe_for(Reflection<T>& r) {
    r.field("size", &TextStyle::size).field("align", &TextStyle::align).field("bold", &TextStyle::bold);
    r.field("italic", &TextStyle::italic).field("capitals", &TextStyle::capitals).field("wrap", &TextStyle::wrap);
    r.field("spacing", &TextStyle::spacing).field("line_height", &TextStyle::line_height);
    r.field("outline", &TextStyle::outline).field("outline_colour", &TextStyle::outline_colour);
    r.field("shadow", &TextStyle::shadow).field("shadow_colour", &TextStyle::shadow_colour);
  }
};

/// Lays `text` out in `box`, which may be empty to align it on a point. "\n" written out is a line break too.
/// Glyphs are rasterised for `pixels_per_unit`.
void paint_text(DrawList& list, std::string_view text, const TextStyle& style, Colour colour, const Rect& box,
                float pixels_per_unit);
/// The box that `paint_text` fills with the lines of `text`, from the top of their capitals to their base line.
Rect text_extent(std::string_view text, const TextStyle& style, const Rect& box);

/// The coverage of every glyph painted so far, for the renderer.
struct GlyphAtlas {
  static constexpr int width = 2048, height = 2048;

  std::vector<uint8_t> coverage;  ///< grows row by row
  uint64_t revision = 0;

  static const GlyphAtlas& current();
  /// Starts afresh when it is nearly full. Call between pictures.
  static void make_room();
};

}  // namespace engine
