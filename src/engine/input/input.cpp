/*
 * Queues reports of input and turns them into a picture that holds still for a whole frame. The
 * feed functions only append to the queue. begin_frame clears the last frame's changes, then
 * applies reports from the front until one answers false; that one and those behind it wait for
 * the next frame, which keeps the order. The query functions read the state that the apply
 * functions leave, so answers change only in begin_frame and reset.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

namespace engine::input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::z) + 1>;

/// What is true for one frame only.
struct Changes {
  Keys pressed, released;
  std::string typed;
  bool pointer_pressed = false, pointer_released = false;
  float wheel = 0;
};

Keys held;
Changes changes;
std::vector<Touch> current_touches;
// Empty while nothing holds the pointer. When this finger lifts, others already down do not take
// over; the next press that may point does.
std::optional<int> pointer_finger;
Vec2 pointer_position;

/// Each answers false when it has to wait for the next frame.
std::deque<std::function<bool()>> reports;

size_t bit(Key key) { return static_cast<size_t>(key); }

Touch* touch_of(int finger) {
  const auto found = std::ranges::find(current_touches, finger, &Touch::finger);
  return found == current_touches.end() ? nullptr : &*found;
}

bool apply_key(Key key, bool down) {
  if (held[bit(key)] == down) return true;
  // A key changes once a frame at most, so down, up and down again are spread over three frames.
  if (changes.pressed[bit(key)] || changes.released[bit(key)]) return false;
  held[bit(key)] = down;
  (down ? changes.pressed : changes.released).set(bit(key));
  return true;
}

bool apply_press(int finger, Vec2 position, bool may_point) {
  // A second press of a finger still down is dropped. If the finger ended in this frame, its old
  // entry is still listed, so the press waits until that is erased.
  if (const Touch* touch = touch_of(finger)) return touch->phase != Touch::Phase::ended;
  // Without this wait the pointer could be both released and pressed in one frame.
  if (may_point && !pointer_finger && changes.pointer_released) return false;
  current_touches.push_back({finger, Touch::Phase::began, position});
  if (may_point && !pointer_finger) {
    pointer_finger = finger;
    pointer_position = position;
    changes.pointer_pressed = true;
  }
  return true;
}

bool apply_move(int finger, Vec2 position) {
  Touch* touch = touch_of(finger);
  if (!touch || touch->phase == Touch::Phase::ended || touch->position == position) return true;
  // A new touch shows its starting place for a whole frame. After that, several moves in one frame
  // add up in delta.
  if (touch->phase == Touch::Phase::began) return false;
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = Touch::Phase::moved;
  if (pointer_finger == finger) pointer_position = position;
  return true;
}

bool apply_release(int finger) {
  Touch* touch = touch_of(finger);
  if (!touch) return true;
  if (touch->phase == Touch::Phase::began) return false;
  touch->phase = Touch::Phase::ended;
  if (pointer_finger == finger) {
    pointer_finger.reset();
    changes.pointer_released = true;
  }
  return true;
}

bool apply_release_all() {
  bool done = true;
  // Uses &= rather than &&, so that everything is tried even after one has to wait. The whole
  // report then runs again next frame, where keys already up and fingers already gone count as
  // done.
  for (size_t key = 0; key < held.size(); ++key) done &= apply_key(static_cast<Key>(key), false);
  for (const Touch& touch : current_touches) done &= apply_release(touch.finger);
  return done;
}

void report_always(std::function<void()> apply) {
  reports.push_back([apply] { return apply(), true; });
}

}  // namespace

bool key_held(Key key) { return held[bit(key)]; }
bool key_pressed(Key key) { return changes.pressed[bit(key)]; }
bool key_released(Key key) { return changes.released[bit(key)]; }
const std::string& typed() { return changes.typed; }
// The span looks into the live list, so it must not be kept past the next begin_frame or reset.
std::span<const Touch> touches() { return current_touches; }
Vec2 pointer() { return pointer_position; }
bool pointer_held() { return pointer_finger.has_value(); }
bool pointer_pressed() { return changes.pointer_pressed; }
bool pointer_released() { return changes.pointer_released; }
float wheel() { return changes.wheel; }

void feed::key(Key key, bool down) { reports.push_back(std::bind_front(apply_key, key, down)); }
void feed::press(int finger, Vec2 position) { reports.push_back(std::bind_front(apply_press, finger, position, true)); }
void feed::press_touch(int finger, Vec2 position) {
  reports.push_back(std::bind_front(apply_press, finger, position, false));
}
void feed::move(int finger, Vec2 position) { reports.push_back(std::bind_front(apply_move, finger, position)); }
void feed::release(int finger) { reports.push_back(std::bind_front(apply_release, finger)); }
void feed::release_all() { reports.push_back(apply_release_all); }

void feed::text(std::string_view text) {
  // The report runs later, when the caller's text may be gone, so it keeps a copy.
  report_always([copy = std::string{text}] { changes.typed += copy; });
}

void feed::wheel(float notches) {
  report_always([notches] { changes.wheel += notches; });
}

void feed::hover(Vec2 position) {
  report_always([position] {
    // In the frame of a release the pointer stays where it was let go; a hover that arrives then
    // is dropped, not delayed.
    if (!pointer_finger && !changes.pointer_released) pointer_position = position;
  });
}

void begin_frame() {
  changes = {};
  // Ended touches must go first, or the loop below would bring them back as stationary.
  std::erase_if(current_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
  // Leaving out delta resets it to zero. Ending the began phase here lets waiting moves and
  // releases through.
  for (Touch& touch : current_touches) touch = {touch.finger, Touch::Phase::stationary, touch.position};
  while (!reports.empty() && reports.front()()) reports.pop_front();
}

void reset() {
  held.reset();
  changes = {};
  current_touches.clear();
  pointer_finger.reset();
  pointer_position = {};
  reports.clear();
}

}  // namespace engine::input
