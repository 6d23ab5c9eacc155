#pragma once

#include "engine/render/font.hpp"
#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// Drawn at its object's world position, taken as fractions of the screen from the bottom left; a higher z is on top.
class ScreenElement : public Listed<ScreenElement, Component> {
 public:
  Colour colour;

  virtual void paint(DrawList& list) const = 0;
};

/// An alpha or opacity of 0.5 is opaque already.
class ScreenTexture final : public ScreenElement {
 public:
  Asset<Picture> texture;
  /// In pixels from its point. Its object's scale, times the screen, is added to the size about the middle.
  Rect inset;

  static void describe(Reflection<ScreenTexture>& r);
  Rect screen_rect() const;
  /// Half open, and blind to alpha and to what covers it.
  bool contains(Vec2 screen_point) const { return screen_rect().contains(screen_point); }
  void paint(DrawList& list) const override;
};

/// Its size is in pixels, or in canvas units when it `scales` with the window.
class ScreenText final : public ScreenElement, public TextStyle {
 public:
  std::string text;
  Vec2 offset;
  bool scales = true;

  static void describe(Reflection<ScreenText>& r);
  Vec2 screen_point() const;
  void paint(DrawList& list) const override;
};

/// Immediate-mode GUI, for `on_gui` steps. Its rectangles are pixels from the top left.
namespace gui {

/// One thing painted in this frame, in screen pixels from the bottom left.
struct Item {
  Rect rect;
  Asset<Picture> picture;
  std::string text;
  TextStyle style;
  Colour colour;
  bool takes_taps = false;
  bool boxed = true;  ///< a control without a picture is drawn on a box
};

void texture(const Rect& rect, Asset<Picture> picture, Colour colour = colours::white);
void label(const Rect& rect, std::string text, const TextStyle& style = {}, Colour colour = colours::white);
/// True in the frame in which a press that began on it is released on it.
bool button(const Rect& rect, Asset<Picture> picture);
bool button(const Rect& rect, std::string text, const TextStyle& style = {});
/// Answers the text after this frame's typing; it takes typing once it has been pressed, and shows a caret then.
/// Without `boxed` only its text is drawn, for a field that sits on a picture of its own. While it is empty and takes
/// no typing, it shows `hint`, faintly.
std::string text_field(const Rect& rect, std::string text, int limit, const TextStyle& style = {}, bool boxed = true,
                       std::string_view hint = {});

/// Forgets the items of the frame before.
void begin_frame();
/// Forgets the items and the latest press too, as at the program's start.
void reset();
const std::vector<Item>& items();
void paint(DrawList& list);

}  // namespace gui
}  // namespace engine
