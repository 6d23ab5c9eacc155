#pragma once

#include <string>

#include "engine/render/font.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

/// Something that a canvas draws in its object's widget. An object's graphics are drawn in order, before its children.
class Graphic : public Component {
 public:
  Colour colour;
  /// Whether it takes a tap that would otherwise reach what lies beneath.
  bool blocks_taps = false;
  /// The share that is drawn, for bars and rings.
  float fill = 1;

  static void describe(Reflection<Graphic>& r);

  Rect rect() const;
  virtual void paint(DrawList& list) const = 0;

 protected:
  /// For an object without a widget.
  virtual Vec2 natural_size() const { return {}; }
};

/// A plain shape with smooth edges at any size: a box, slanted or rounded, or a disc. It blocks taps by default.
class Panel final : public Graphic {
 public:
  std::optional<Colour> bottom;  ///< blends down into this
  std::optional<Colour> right;   ///< or across into this
  float slant = 0;               ///< how far it leans right for each unit of height
  float radius = 0;
  float border = 0;
  Colour border_colour;
  float soft = 0;  ///< blurs the edge over this distance, for shadows and glows
  Vec2 grow;       ///< beyond the widget, on each side
  Vec2 offset;

  Panel() { blocks_taps = true; }
  static void describe(Reflection<Panel>& r);
  void paint(DrawList& list) const override;

 private:
  std::vector<Vec2> outline(const Rect& box, float inset) const;
};

class Image final : public Graphic {
 public:
  enum class Fit { contain, stretch, cover };
  enum class FillMode { horizontal, vertical, radial };

  Asset<Picture> sprite;
  /// Shown in place of `sprite` while it is set.
  Asset<Picture> override_sprite;
  Fit fit = Fit::contain;
  FillMode fill_mode = FillMode::horizontal;

  static void describe(Reflection<Image>& r);
  const Asset<Picture>& shown() const { return override_sprite ? override_sprite : sprite; }
  void paint(DrawList& list) const override;

 private:
  Vec2 natural_size() const override { return shown() ? shown()->size() : Vec2{}; }
};

class Text final : public Graphic, public TextStyle {
 public:
  std::string text;

  static void describe(Reflection<Text>& r);
  void set_text(const std::string& new_text) { text = new_text; }
  void paint(DrawList& list) const override;
};

}  // namespace engine
