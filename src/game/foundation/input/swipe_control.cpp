/*
 * Carries a press through three stages: press_at anchors the shown value to the finger, drag_to
 * moves it along, and the release picks the settled value from where the flick is heading. The
 * mouse and each finger have their own mark for a press that began inside the area, but they share
 * the anchor, the shown value and its history. A frame in which none of them acts goes to glide,
 * which eases the shown value towards the settled one. Setup derives the steps for one pixel, so
 * it has to run before a drag can be measured rightly.
 */
#include "game/foundation/input/swipe_control.hpp"

namespace game {
namespace {

constexpr float overshoot = 0.12f;       // of a step, while dragging
constexpr float click_distance_sq = 25;  // page units, squared
constexpr float smoothing_time = 0.3f;   // seconds
constexpr float set_up_delay = 0.2f;     // seconds
constexpr float same_place_sq = 1e-10f;

// The pointer counts y upwards and the GUI downwards: on a screen 1000 pixels high, 300 becomes
// 700.
Vec2 gui_point(Vec2 screen_point) { return {screen_point.x, static_cast<float>(screen::height()) - screen_point.y}; }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float round_even(float value) { return std::nearbyint(value); }

bool all_zero(const Rect& rect) { return rect == Rect{}; }

std::string rect_text(const Rect& rect) {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

static const Register<SwipeControlXY> registered;

void SwipeControlXY::describe(Reflection<SwipeControlXY>& r) {
  using T = SwipeControlXY;
  r.field("controlEnabled", &T::controlEnabled).field("skipAutoSetup", &T::skipAutoSetup);
  r.field("allowInput", &T::allowInput).field("clickEdgeToSwitch", &T::clickEdgeToSwitch);
  r.field("pxDistBetweenValues", &T::pxDistBetweenValues).field("startValue", &T::startValue);
  r.field("currentValue", &T::currentValue).field("maxValue", &T::maxValue).field("activeArea", &T::activeArea);
  r.field("leftEdgeRectForClickSwitch", &T::leftEdgeRectForClickSwitch);
  r.field("rightEdgeRectForClickSwitch", &T::rightEdgeRectForClickSwitch);
  r.field("smoothDragOffset", &T::smoothDragOffset).field("maxSpeed", &T::maxSpeed).field("debug", &T::debug);
  r.action("Setup", &T::Setup);
}

void SwipeControlXY::on_start() { start(set_up_later()); }

Routine SwipeControlXY::set_up_later() {
  log::debug("aaaaaaaaaaaaaa");
  if (clickEdgeToSwitch && !allowInput)
    log::error("{}: You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!",
               object().name());
  if (pxDistBetweenValues.x == 0 && pxDistBetweenValues.y == 0)
    log::error("{}: pxDistBetweenValues is zero - you won't be able to swipe with this setting...", object().name());
  // The skip flag and the fields that Setup uses are read after this wait, so values set in the
  // meantime still count.
  co_await seconds(set_up_delay);
  if (!skipAutoSetup) Setup();
}

void SwipeControlXY::Setup() {
  // A distance of 200 pixels gives 0.005 steps for each pixel.
  partFactor = 1.f / pxDistBetweenValues;
  smoothValue = {round_even(currentValue.x), round_even(currentValue.y)};
  currentValue = startValue;
  // Edges set beforehand are kept. The left one alone decides: if it is all zero, both are made
  // anew from the active area.
  if (all_zero(leftEdgeRectForClickSwitch)) CalculateEdgeRectsFromActiveArea();
  // to_page inverts the matrix, and a zero matrix has no inverse.
  if (matrix == Mat4{0}) matrix = Mat4{1};
}

void SwipeControlXY::CalculateEdgeRectsFromActiveArea(const Rect& myRect) {
  // The two halves cover the whole rectangle: one 300 wide at x 0 is split into 0 to 150 and 150
  // to 300.
  leftEdgeRectForClickSwitch = {myRect.x, myRect.y, myRect.width / 2, myRect.height};
  rightEdgeRectForClickSwitch = {myRect.x + myRect.width / 2, myRect.y, myRect.width / 2, myRect.height};
}

void SwipeControlXY::SetEdgeRects(const Rect& leftRect, const Rect& rightRect) {
  leftEdgeRectForClickSwitch = leftRect;
  rightEdgeRectForClickSwitch = rightRect;
}

float SwipeControlXY::GetAvgValue(std::span<const float> arr) {
  if (arr.empty()) return 0;
  float sum = 0;
  for (const float value : arr) sum += value;
  // Both ways give the mean; the factor 0.2 fits only while `history` is 5.
  return arr.size() == history ? sum * 0.2f : sum / static_cast<float>(arr.size());
}

void SwipeControlXY::FillArrayWithValue(std::span<float> arr, float val) { std::ranges::fill(arr, val); }

Vec2 SwipeControlXY::to_page(Vec2 gui) const { return Vec2{transform_point(glm::inverse(matrix), {gui, 0})}; }

// Run once a frame, not once a physics step: a press that fell in a frame without a step would be lost.
void SwipeControlXY::on_frame() {
  if (!controlEnabled) return;
  touched = false;
  if (allowInput) {
    follow_mouse();
    follow_touches();
    if (touched) {
      // Keeps the clock current during a drag. Otherwise the first glide would take the whole drag
      // as one elapsed step and jump.
      realtimeStamp = game_time::real_now();
      return;
    }
  }
  glide();
}

void SwipeControlXY::follow_mouse() {
  const bool released = input::pointer_released();
  // The release has to get through even when the button no longer counts as held, since it settles
  // the axes and clears the marks.
  if (!input::pointer_held() && !released) return;
  pos = {gui_point(input::pointer()), 0};
  tPos = to_page(Vec2{pos});
  canClickable = false;
  // Keeps the first point of this press, inside the area or not, for the test at the release.
  if (!tempBol) {
    tempBol = true;
    tempMove = pos;
  }
  const bool pressed = input::pointer_pressed();
  // A press that begins outside leaves the mark at 0, so dragging into the area later has no
  // effect.
  if (pressed && activeArea.contains(tPos)) mouseStartArea = 1;
  if (mouseStartArea == 1) {
    touched = true;
    if (pressed) {
      mStartPos = tPos;
      press_at(tPos);
    }
    drag_to(tPos);
    if (released) {
      // Far stricter than the click test below: at a squared distance under 1e-10 the pointer has
      // in effect not moved since it was first seen.
      canClickable = glm::dot(Vec3{pos - tempMove}, Vec3{pos - tempMove}) < same_place_sq;
      log::debug("tempMove{} & pos{}canClickable:{}", to_text(tempMove), to_text(pos), canClickable ? "True" : "False");
      const Vec2 moved = tPos - mStartPos;
      // Less than 5 page units of travel is a click, which may step x by one within its range;
      // anything longer settles as a flick. A move of (3, 3) gives 18 and is a click, while (3, 4)
      // gives 25 and is not.
      if (glm::dot(moved, moved) < click_distance_sq) {
        if (clickEdgeToSwitch && leftEdgeRectForClickSwitch.contains(tPos)) {
          currentValue.x = std::max(0.f, currentValue.x - 1);
        } else if (clickEdgeToSwitch && rightEdgeRectForClickSwitch.contains(tPos)) {
          currentValue.x = std::min(maxValue.x, currentValue.x + 1);
        }
      } else {
        release_axes();
      }
      mouseStartArea = 0;
    }
    // Comes after the release has read the history, so the average there holds earlier values and
    // not the one just shown.
    advance_history();
  }
  if (released) tempBol = false;
}

void SwipeControlXY::follow_touches() {
  // The first finger is also the pointer, which the mouse's way has taken: a second pass would undo its taps.
  const bool pointer_taken = input::pointer_held() || input::pointer_released();
  for (const Touch& touch : input::touches()) {
    if (pointer_taken && &touch == &input::touches().front()) continue;
    // The finger number indexes fingerStartArea, so numbers outside its 20 slots are ignored.
    if (touch.finger < 0 || touch.finger >= fingers) continue;
    pos = {gui_point(touch.position), 0};
    tPos = to_page(Vec2{pos});
    log::debug("{} inside {}?", to_text(Vec3{tPos, 0}), rect_text(activeArea));
    // A reference into the array, because the mark has to last from the finger's first frame to
    // its last.
    int& began_inside = fingerStartArea[static_cast<size_t>(touch.finger)];
    const bool began = touch.phase == Touch::Phase::began;
    const bool ended = touch.phase == Touch::Phase::ended;
    if (began && activeArea.contains(tPos)) {
      began_inside = 1;
      log::debug("hit!");
    }
    if (began_inside == 1) {
      touched = true;
      if (began) press_at(tPos);
      drag_to(tPos);
      if (ended) release_axes();
      advance_history();
    }
    if (ended) began_inside = 0;
  }
}

void SwipeControlXY::press_at(Vec2 page_point) {
  // Chooses the anchor at which drag_to gives back the present value, so nothing jumps at the
  // press. With 0.005 steps a pixel, a value of 2 pressed at x 100 anchors at 2.5; the finger at x
  // 40 then shows 2.3.
  smoothStartPos = smoothValue + page_point * partFactor;
  // Overwrites what an earlier drag left behind, which would distort the average of a short flick.
  FillArrayWithValue(prevSmoothValueX, smoothValue.x);
  FillArrayWithValue(prevSmoothValueY, smoothValue.y);
}

void SwipeControlXY::drag_to(Vec2 page_point) {
  const Vec2 shown = smoothStartPos - page_point * partFactor;
  // The shown value may pass either end by 0.12 of a step, so a maximum of 10 allows -0.12 to
  // 10.12. The settled value stays in range, and the glide leads back to it.
  smoothValue = glm::clamp(shown, Vec2{-overshoot}, maxValue + overshoot);
}

void SwipeControlXY::release_axes() {
  release_axis(smoothValue.x, currentValue.x, prevSmoothValueX, xVelocity, maxValue.x, smoothDragOffset.x);
  release_axis(smoothValue.y, currentValue.y, prevSmoothValueY, yVelocity, maxValue.y, smoothDragOffset.y);
}

// Projects the flick as far ahead as the shown value leads its recent average. Shown 2.4 with an
// average of 2.1 projects to 2.7; from a settled 2 that is beyond an offset of 0.2, so 3 becomes
// the settled value. A projection within the offset changes nothing, and the glide returns to the
// old value.
void SwipeControlXY::release_axis(float shown, float& settled, std::span<const float> past, float& velocity, float most,
                                  float offset) {
  const float average = GetAvgValue(past);
  const float projection = shown + (shown - average);
  if (settled - projection <= offset && settled - projection >= -offset) return;
  settled = round_even(projection);
  velocity = shown - average;
  // A flick near an end can project beyond it, so the rounded value is brought back into range.
  if (settled > most) {
    settled = most;
  } else if (settled < 0) {
    settled = 0;
  }
}

void SwipeControlXY::advance_history() {
  // The shift comes first, so the value in slot 0 moves on before it is overwritten, and the
  // oldest drops out.
  std::shift_right(prevSmoothValueX.begin(), prevSmoothValueX.end(), 1);
  std::shift_right(prevSmoothValueY.begin(), prevSmoothValueY.end(), 1);
  prevSmoothValueX[0] = smoothValue.x;
  prevSmoothValueY[0] = smoothValue.y;
}

void SwipeControlXY::glide() {
  const double now = game_time::real_now();
  // The step is the real time since the last glide or drag frame, not the game's frame time.
  const auto elapsed = static_cast<float>(now - realtimeStamp);
  smoothValue.x = smooth_damp(smoothValue.x, currentValue.x, xVelocity, smoothing_time, elapsed, maxSpeed.x);
  smoothValue.y = smooth_damp(smoothValue.y, currentValue.y, yVelocity, smoothing_time, elapsed, maxSpeed.y);
  realtimeStamp = now;
}

void SwipeControlXY::on_gui() {
  if (!debug) return;
  if (!input::touches().empty()) {
    const Vec2 at = input::touches().front().position;
    gui::label({at.x + 15, static_cast<float>(screen::height()) - at.y - 60, 200, 100},
               fmt::format("pos : {}\ntPos: {}", to_text(pos), to_text(Vec3{tPos, 0})));
  }
  // Only the corner goes through the matrix; width and height stay as they are.
  const Vec2 corner = Vec2{transform_point(matrix, {activeArea.x, activeArea.y, 0})};
  gui::label({corner.x, corner.y, activeArea.width, activeArea.height}, "");
}

}  // namespace game
