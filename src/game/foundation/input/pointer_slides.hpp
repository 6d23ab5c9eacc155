#pragma once

#include "game/prelude.hpp"

// Objects that the pointer slides or carries.
namespace game {

/// Eases an object sideways towards a target that swipes set.
class SwipeSlide : public Behaviour {
 public:
  float speed = 0.05f;
  float change;   ///< how far a swipe sends the target
  float val = 0;  ///< the target's x

  static void describe(Reflection<SwipeSlide>& r);
  virtual void Swipe() = 0;

 protected:
  explicit SwipeSlide(float step) : change(step) {}
  /// Only a swipe within 30 degrees of the horizontal counts.
  void aim(const Object& moved);
  static void ease_to(Object& moved, float x, float rate);

  Vec2 firstPressPos;

 private:
  void on_frame() override;
};

/// Slides its own object, once for each swipe.
class swipeDetection final : public SwipeSlide {
 public:
  swipeDetection() : SwipeSlide(50) {}
  void Swipe() override;
};

/// Slides `targ` for as long as the finger drags.
class swipeHorizontal final : public SwipeSlide {
 public:
  Ref<Object> targ;
  std::string ObjtoHave;  ///< a screen texture over which the finger does not swipe
  float maxLimit = 0, minLimit = 0;
  bool swipingisOn = false;

  swipeHorizontal() : SwipeSlide(20) {}
  static void describe(Reflection<swipeHorizontal>& r);
  void Swipe() override;
  void swipingisOut() { swipingisOn = false; }

 private:
  void follow();
};

/// Picks a dynamic body and, while the drag button is held, carries it along the pointer's ray.
class camnew10 final : public Behaviour {
 public:
  Ref<Object> selectedObject;
  float fixedDist = 0;
  /// Which coordinates follow the pointer.
  bool KeepXDistance = true, KeepYDistance = true, KeepZDistance = true;
  bool NeedMouseOver = false;

  static void describe(Reflection<camnew10>& r);
  static Ref<Camera> FindCamera() { return Camera::main(); }
  void DragObject(Object& go) const;

 private:
  void on_frame() override;
};

}  // namespace game
