#pragma once

#include "game/prelude.hpp"

namespace game {

/// Turns drags inside a rectangle of the immediate-mode GUI into a pair of values. Each axis has a settled value,
/// whole and kept within 0 and its maximum, and a shown value that follows the finger and glides to the settled one.
/// Rectangles are in the page's own GUI space: GUI pixels (top left, y down) through the inverse of `matrix`.
class SwipeControlXY final : public Behaviour {
 public:
  static constexpr int fingers = 20;
  static constexpr int history = 5;

  /// The last mouse press that began inside the area was let go where it was first seen.
  static inline bool canClickable = false;

  bool controlEnabled = true;
  bool skipAutoSetup = false;
  bool allowInput = true;
  bool clickEdgeToSwitch = true;
  Vec2 pxDistBetweenValues{200, 50};  ///< pixels of drag for one step
  Vec2 partFactor{1, 1};              ///< steps for one pixel
  Vec2 startValue{0, 0};
  Vec2 currentValue{0, 0};
  Vec2 maxValue{10, 10};
  Rect activeArea;
  Rect leftEdgeRectForClickSwitch;
  Rect rightEdgeRectForClickSwitch;
  Mat4 matrix{1};
  bool touched = false;
  std::array<int, fingers> fingerStartArea{};
  int mouseStartArea = 0;
  Vec2 smoothValue{0, 0};
  Vec2 smoothStartPos{0, 0};
  Vec2 smoothDragOffset{0.2f, 0.2f};  ///< how far a flick must end from the settled value to move it
  std::array<float, history> prevSmoothValueX{}, prevSmoothValueY{};  ///< newest first
  double realtimeStamp = 0;
  float xVelocity = 0, yVelocity = 0;
  Vec2 maxSpeed{20, 20};  ///< steps a second
  Vec2 mStartPos{0, 0};
  Vec3 pos{0};
  Vec2 tPos{0, 0};
  bool debug = false;
  Vec3 tempMove{0};
  bool tempBol = false;

  static void describe(Reflection<SwipeControlXY>& r);

  void Setup();
  void SetActiveArea(const Rect& myRect) { activeArea = myRect; }
  void CalculateEdgeRectsFromActiveArea() { CalculateEdgeRectsFromActiveArea(activeArea); }
  void CalculateEdgeRectsFromActiveArea(const Rect& myRect);
  void SetEdgeRects(const Rect& leftRect, const Rect& rightRect);
  static float GetAvgValue(std::span<const float> arr);
  static void FillArrayWithValue(std::span<float> arr, float val);

  /// A point of GUI pixels in the page's space.
  Vec2 to_page(Vec2 gui_point) const;

 private:
  void on_start() override;
  void on_frame() override;
  void on_gui() override;
  Routine set_up_later();

  void follow_mouse();
  void follow_touches();
  void press_at(Vec2 page_point);
  void drag_to(Vec2 page_point);
  void release_axes();
  void release_axis(float shown, float& settled, std::span<const float> past, float& velocity, float most,
                    float offset);
  void advance_history();
  void glide();
};

}  // namespace game
