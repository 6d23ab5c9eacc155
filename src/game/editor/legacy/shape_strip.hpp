#pragma once

#include "game/prelude.hpp"

namespace game {

/// A strip of twenty shape icons along the top of the older editor, flung sideways. A press held still is a tap on an
/// icon, which is only logged.
class TestInventory final : public Behaviour {
 public:
  static constexpr int icon_count = 20;

  bool inventaryPaused = false;
  Ref<Object> mainObj;  ///< "InventoryDisplay": its x is how far the strip has scrolled
  float itemWidth = 0;  ///< pixels
  std::vector<std::string> imageName;
  std::vector<Asset<Picture>> imageTexture;
  std::vector<Ref<Object>> Items;
  bool mouseDown = false, clicked = false;
  float x_initPos = 0, x_current = 0, x_diff = 0;  ///< pixels
  float offset = 0.002f;                           ///< of the screen a pixel
  float outSpeed = 0;
  int timeCount = 0;  ///< frames the press has been held

  static void describe(Reflection<TestInventory>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void follow(float pointer_x);
  void coast();
  void clamp();
};

/// While its object is the one being dragged, looks a little way left, right, up and down from its probe point and
/// logs the neighbours tagged "oponents". It moves nothing.
class snapper final : public Behaviour {
 public:
  /// The object dragged last; it stays after the drag.
  static inline Ref<Object> iammoving;
  static inline std::vector<Ref<Object>> allOthers;

  Ref<Object> ch1, ch2;
  int snapGap = 10;
  Ray myrayLeft, myrayRight, myrayTop, myrayDown;
  RayHit3D rayHit;

  static void describe(Reflection<snapper>& r);

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
