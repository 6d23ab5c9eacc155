#pragma once

#include "engine/core/anchor.hpp"
#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// The rectangle of a UI object. Its object's position counts from `anchor` in the nearest widget above.
class Widget : public Component {
 public:
  enum class Stretch { none, x, y, both };

  Anchor anchor = Anchor::centre;
  /// The place in the rectangle where the object's origin lies.
  Anchor pivot = Anchor::centre;
  /// On a stretched axis, `size` is added to the size of the widget above.
  Stretch stretch = Stretch::none;
  Vec2 size;

  static void describe(Reflection<Widget>& r);

  /// In the object's own space.
  Rect rect() const;
  Rect screen_rect() const;
  /// Also moves what is anchored below it.
  void resize(Vec2 new_size);
  /// Keeps its place on its anchor after the widget above has changed its size.
  virtual void lay_out();

 private:
  void on_loaded() override { lay_out(); }
  void on_reparented() override { anchored_at_ = anchor_point(); }
  Rect outer_rect() const;
  Vec2 anchor_point() const;

  Vec2 anchored_at_;
};

/// The root of some UI. Its world space is screen pixels; its own space is centred on the window and at least
/// 1280 x 720 units large. Canvases with a higher order lie on top; screen textures lie between -1 and 0.
class Canvas final : public Listed<Canvas, Widget> {
 public:
  int sort_order = 0;

  static void describe(Reflection<Canvas>& r);
  static float pixels_per_unit();
  void lay_out() override;
};

/// Sets its active children in rows from the top left, and sizes its widget to hold them, whenever they change.
class Grid final : public Listed<Grid, Component> {
 public:
  Vec2 cell{100};
  Vec2 gap;
  Vec2 padding;
  int columns = 0;  ///< 0 puts them all in one row

  static void describe(Reflection<Grid>& r);
  void arrange_if_changed();

 private:
  void on_enable() override { arrange_if_changed(); }

  std::vector<Ref<Object>> arranged_;
};

/// Nothing below it is drawn, or can be tapped, outside its widget.
class Mask final : public Component {};

/// The box on screen around a rectangle in the object's own space.
Rect to_screen(const Object& object, const Rect& rect);

}  // namespace engine
