#pragma once

#include "game/prelude.hpp"

namespace game {

class SwipeControlXY;

/// A page of copies of one picture that a `SwipeControlXY` on the same object turns, one step a picture: either a
/// carousel of the current picture and its neighbours, or a row of them all with a button over each. The row and the
/// page dots are painted in the immediate-mode GUI, in the page's space `matrix`.
class SwipePicturePage : public Behaviour {
 public:
  Ref<SwipeControlXY> swipeCtrl;
  std::vector<Asset<Picture>> img;
  Rect imgRect;  ///< the current picture, in the page's space
  bool centerMatrixOnScreen = true;
  Vec3 matrixPosition{0};
  Vec3 prevMatrixPosition{0};
  float matrixAngle = 0;  ///< degrees
  float previousAngle = 0;
  Quat quat{1, 0, 0, 0};
  Mat4 matrix{1};
  bool expandInputAreaToFull = false;
  bool displayAll = false;
  std::array<Asset<Picture>, 2> dot;     ///< a page's dot, and the current page's
  std::vector<Asset<Picture>> dot_list;  ///< as the scene gives them
  Vec2 dotRelativeCenterPos{0, 0};
  bool debug = false;
  int totalTextures = 0;
  Ref<Object> tweenObject;
  Rect rect;
  std::string str;
  Ref<ScreenText> tex;

  void checkClick();

 protected:
  enum class Along { x, y };
  SwipePicturePage(Along along, int slots, int filled);
  template <class T>
  static void describe_page(Reflection<T>& r, const char* expand_name);

 private:
  void on_create() override;
  void on_gui() override;
  void build_matrix();
  void paint_row(Vec2 origin);
  void paint_carousel();
  void paint_dots();
  void paint_debug();
  /// Into screen pixels, top left: the page's space has no turn of its own in the GUI.
  Rect placed(const Rect& page_rect) const;
  float value() const;
  Rect default_picture_rect(Vec2 picture) const;

  Along along_;
  int slots_;
};

/// Pictures side by side, turned by horizontal swipes.
class ImageDisplayXYHorizontal final : public SwipePicturePage {
 public:
  ImageDisplayXYHorizontal() : SwipePicturePage(Along::x, 0, 30) {}
  static void describe(Reflection<ImageDisplayXYHorizontal>& r);
};

/// Pictures one above the other, turned by vertical swipes.
class ImageDisplayXYVertical final : public SwipePicturePage {
 public:
  ImageDisplayXYVertical() : SwipePicturePage(Along::y, 20, 10) {}
  static void describe(Reflection<ImageDisplayXYVertical>& r);
};

}  // namespace game
