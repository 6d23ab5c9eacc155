/*
 * Lays text out in a box and adds it to a `DrawList` as one textured rectangle per visible glyph
 * and layer. `paint_text` and `text_extent` share `letters_of` and `fit`, so the measured box
 * matches the painted lines. Widths come from unscaled font metrics, as shares of the size; glyphs
 * are rasterised when first painted and packed into one atlas. Both caches live in the single
 * `Typeface`, and `make_room` may run only when no list still to be drawn holds texture
 * coordinates into the atlas.
 */
#include "engine/render/font.hpp"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>

namespace engine {
namespace {

constexpr float cap_height = 0.65f;  // of the size
constexpr float italic_slant = 0.2f;
constexpr int largest_raster = 256;
constexpr int padding = 2;

struct GlyphKey {
  char32_t letter;
  int pixels;
  int swell;  // how far an outline reaches out, in 1/64 pixels
  bool bold, italic;

  auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
  Rect box;  // pixels from the pen
  Rect uv;
};

class Typeface {
 public:
  Typeface() {
    FT_Init_FreeType(&library_);
    for (const bool bold : {false, true}) {
      const std::string file = fmt::format("{}/Play-{}.ttf", FONT_FOLDER, bold ? "Bold" : "Regular");
      if (FT_New_Face(library_, file.c_str(), 0, &faces_[bold]) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(library_);
        throw std::runtime_error(fmt::format("the font {} is missing", file));
      }
    }
  }
  ~Typeface() { FT_Done_FreeType(library_); }
  Typeface(const Typeface&) = delete;

  /// As a share of the size.
  float advance(char32_t letter, bool bold) {
    // A letter that fails to load keeps the width 0 and is not tried again.
    const auto [entry, is_new] = advances_.try_emplace({letter, bold}, 0.f);
    if (FT_Face face = faces_[bold]; is_new && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
      entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
  }

  const Glyph& glyph(const GlyphKey& key) {
    const auto [entry, is_new] = glyphs_.try_emplace(key);
    if (is_new) entry->second = rasterise(key);
    return entry->second;
  }

  void make_room() {
    // The atlas is emptied once its shelves reach row 1536 of 2048, which leaves the next picture
    // room for new glyphs.
    if (shelf_.y + shelf_height_ < GlyphAtlas::height * 3 / 4) return;
    glyphs_.clear();
    atlas.coverage.clear();
    shelf_ = Size{padding};
    shelf_height_ = 0;
  }

  GlyphAtlas atlas;

 private:
  Glyph rasterise(const GlyphKey& key) {
    FT_Face face = faces_[key.bold];
    FT_Set_Pixel_Sizes(face, 0, key.pixels);
    if (FT_Load_Char(face, key.letter, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_Outline& outline = face->glyph->outline;
    // Emboldening grows the outline to the right and upwards, so twice the swell is added and one
    // swell taken back on each axis. The outline then reaches out evenly on all sides.
    FT_Outline_Embolden(&outline, 2 * key.swell);
    FT_Outline_Translate(&outline, -key.swell, -key.swell);
    // In 16.16 fixed point 0x10000 is 1, so a slanted point moves right by 0.2 of its height above
    // the base line.
    const FT_Matrix shear{0x10000, key.italic ? static_cast<FT_Fixed>(italic_slant * 0x10000) : 0, 0, 0x10000};
    FT_Outline_Transform(&outline, &shear);
    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const Size size{bitmap.width, bitmap.rows};
    // A glyph that does not fit in the row starts a new shelf beyond the tallest glyph of this
    // one; the exchange resets the height for it.
    if (shelf_.x + size.x + padding > GlyphAtlas::width) shelf_ = {padding, shelf_.y + std::exchange(shelf_height_, 0)};
    // Blanks, and glyphs for which the atlas has no room, get an empty box: `paint_text` draws
    // nothing but still moves its pen on. This result is cached too, until `make_room` clears it.
    if (size.x == 0 || shelf_.y + size.y + padding > GlyphAtlas::height) return {};
    shelf_height_ = std::max(shelf_height_, size.y + padding);
    atlas.coverage.resize(static_cast<size_t>(shelf_.y + shelf_height_) * GlyphAtlas::width);
    for (int row = 0; row < size.y; ++row) {
      // The bitmap begins with its top row and the atlas with its bottom row, so the rows are
      // copied in reverse.
      std::copy_n(bitmap.buffer + (size.y - 1 - row) * bitmap.pitch, size.x,
                  &atlas.coverage[(shelf_.y + row) * GlyphAtlas::width + shelf_.x]);
    }
    ++atlas.revision;

    // A blank pixel all round lets the edges be filtered.
    const Vec2 corner{face->glyph->bitmap_left, face->glyph->bitmap_top - size.y};
    const Vec2 place{shelf_}, whole{GlyphAtlas::width, GlyphAtlas::height}, extent = Vec2{size} + 1.f;
    shelf_.x += size.x + padding;
    return {Rect::between(corner - 1.f, corner + extent),
            Rect::between((place - 1.f) / whole, (place + extent) / whole)};
  }

  FT_Library library_ = nullptr;
  std::array<FT_Face, 2> faces_{};
  std::map<std::pair<char32_t, bool>, float> advances_;
  std::map<GlyphKey, Glyph> glyphs_;
  Size shelf_{padding};
  int shelf_height_ = 0;
};

Typeface& typeface() {
  static Typeface instance;
  return instance;
}

/// As a share of the size.
float width_of(std::u32string_view line, const TextStyle& style) {
  float width = 0;
  for (const char32_t letter : line) width += typeface().advance(letter, style.bold) + style.spacing;
  // Spacing goes between letters: three of 0.5 with a spacing of 0.1 make 1.7, not 1.8.
  return line.empty() ? 0 : width - style.spacing;
}

std::vector<std::u32string_view> break_lines(std::u32string_view text, const TextStyle& style, float widest) {
  std::vector<std::u32string_view> lines;
  // With `<=`, an empty text still gives one line and a final line break gives an empty last one.
  // `lines` is therefore never empty, and `Layout::height` can subtract one from its size.
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find(U'\n', start), text.size()), next = end + 1;
    // A line breaks at its last blank that lets it fit, which goes, or after a slash, which stays: a long path breaks.
    for (size_t before = end; style.wrap && width_of(text.substr(start, end - start), style) > widest;) {
      const size_t at = before == 0 ? std::u32string_view::npos : text.find_last_of(U" /", before - 1);
      // With no further place to break, the line stays too wide and `fit` tries a smaller size.
      // Past this check `at` is above `start`, so `text[at - 1]` exists.
      if (at == std::u32string_view::npos || at <= start) break;
      before = at;
      // Not after the slash that begins a path, which would stand alone at the end of the line.
      if (text[at] == U'/' && text[at - 1] == U' ') continue;
      end = text[at] == U' ' ? at : at + 1;
      next = at + 1;
    }
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

struct Layout {
  std::vector<std::u32string_view> lines;
  float size;

  float height(const TextStyle& style) const {
    // Three lines of size 20 with a line height of 1.2 take 20 * (0.65 + 2.4) = 61.
    return size * (cap_height + style.line_height * static_cast<float>(lines.size() - 1));
  }
};

Layout fit(std::u32string_view text, const TextStyle& style, const Rect& box) {
  constexpr float shrink_step = 0.94f, smallest_share = 0.3f;
  // Lines are broken afresh at each size, since a smaller one fits more letters. The twentieth
  // step reaches 0.29 of the wanted size and is returned even if the text still sticks out.
  for (float size = style.size;; size *= shrink_step) {
    Layout layout{break_lines(text, style, box.empty() ? infinity : box.width / size), size};
    const auto fits = [&](std::u32string_view line) { return width_of(line, style) * size <= box.width; };
    const bool is_inside = std::ranges::all_of(layout.lines, fits) && layout.height(style) <= box.height;
    if (is_inside || box.empty() || size <= style.size * smallest_share) return layout;
  }
}

std::u32string letters_of(std::string_view text, const TextStyle& style) {
  std::string plain{text};
  // This comes before the capitals, which would turn the written-out "\n" into "\N".
  for (size_t at; (at = plain.find("\\n")) != std::string::npos;) plain.replace(at, 2, "\n");
  return decode_utf8(style.capitals ? upper_case(plain) : plain);
}

}  // namespace

void paint_text(DrawList& list, std::string_view text, const TextStyle& style, Colour colour, const Rect& box,
                float pixels_per_unit) {
  if (text.empty() || style.size <= 0) return;
  const std::u32string letters = letters_of(text, style);
  const Layout layout = fit(letters, style, box);
  const int pixels = std::clamp(round_to_int(layout.size * pixels_per_unit), 4, largest_raster);
  // The length of one raster pixel. At one pixel per unit, text of size 400 is rasterised at 256
  // and each of its pixels is drawn 1.5625 wide.
  const float unit = pixels < largest_raster ? 1 / pixels_per_unit : layout.size / largest_raster;
  const Vec2 align = fraction_of(style.align);
  const float top = box.at(align).y + layout.height(style) * (1 - align.y);
  // Glyphs are sharpest when they start on whole pixels of the target.
  const Vec2 origin{list.transform[3]};
  const auto snapped = [&](Vec2 pen) { return (glm::round(origin + pen / unit) - origin) * unit; };

  const auto paint_layer = [&](Colour ink, Vec2 offset, float swell) {
    Vec2 pen{0, top - layout.size * cap_height};
    for (const std::u32string_view line : layout.lines) {
      pen.x = box.at(align).x - width_of(line, style) * layout.size * align.x;
      for (const char32_t letter : line) {
        const Glyph& glyph =
            typeface().glyph({letter, pixels, round_to_int(swell / unit * 64), style.bold, style.italic});
        const Vec2 corner = snapped(pen + offset) + glyph.box.min() * unit;
        if (!glyph.box.empty()) list.rectangle(Rect::between(corner, corner + glyph.box.size() * unit), ink, glyph.uv);
        pen.x += (typeface().advance(letter, style.bold) + style.spacing) * layout.size;
      }
      pen.y -= layout.size * style.line_height;
    }
  };
  list.use_glyphs();
  const Colour fade = colours::white.with_alpha(colour.a);
  // Later layers cover earlier ones, so the letters come last. The shadow swells like the outline
  // to take the shape of the outlined text, and both fade with the text's alpha.
  if (style.shadow != Vec2{0}) paint_layer(style.shadow_colour * fade, style.shadow, style.outline);
  if (style.outline > 0) paint_layer(style.outline_colour * fade, {}, style.outline);
  paint_layer(colour, {}, 0);
}

Rect text_extent(std::string_view text, const TextStyle& style, const Rect& box) {
  if (text.empty() || style.size <= 0) return {};
  const std::u32string letters = letters_of(text, style);
  const Layout layout = fit(letters, style, box);
  float widest = 0;
  for (const std::u32string_view line : layout.lines) widest = std::max(widest, width_of(line, style) * layout.size);
  const Vec2 align = fraction_of(style.align);
  const float height = layout.height(style);
  const float top = box.at(align).y + height * (1 - align.y);
  return {box.at(align).x - widest * align.x, top - height, widest, height};
}

const GlyphAtlas& GlyphAtlas::current() { return typeface().atlas; }
void GlyphAtlas::make_room() { typeface().make_room(); }

}  // namespace engine
