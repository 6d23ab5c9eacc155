/*
 * Turns gestures into input events and steps the session between them, so that the game sees each
 * stage in a frame. On top of these, `monkey` plays random gestures for a number of frames and
 * compares what is shown before and after each one. It throws a `Failure` when the screen stays
 * the same for too long.
 */
#include "drive/gestures.hpp"

#include <fmt/format.h>

#include "drive/view.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/ui.hpp"

namespace drive {
namespace {

/// The calls that end the game.
constexpr std::array quitting_calls{"ExitPopUp.YesClick"};

// Looks up the control at that point and compares its bound calls, by their full text, with the
// list above.
bool would_quit(Vec2 place) {
  const Control* control = ui::control_at(place);
  return control && std::ranges::any_of(control->bindings(), [](const std::string& call) {
           return std::ranges::count(quitting_calls, call) > 0;
         });
}

Vec2 random_place(Random& random) {
  std::vector<VisibleControl> controls = visible_controls();
  std::erase_if(controls, [](const VisibleControl& control) { return !control.obstacle.empty(); });
  // Four times in five the middle of an unobstructed control. Otherwise, or when there is none,
  // any point of the screen, which may still lie on a control.
  if (!controls.empty() && random.value() < 0.8f) return random.pick(controls).rect.centre();
  return Vec2{random.value(), random.value()} * screen::size();
}

void random_gesture(Session& session, Random& random) {
  // Up fills three of the ten places and is therefore picked three times as often as each other
  // key.
  constexpr std::array keys{Key::up,    Key::up,     Key::up, Key::down,  Key::left,
                            Key::right, Key::escape, Key::s,  Key::space, Key::enter};
  // One draw decides the kind: below 0.25 a key, below 0.3 a number as text, below 0.45 a drag,
  // and above that a tap. A place that would quit gets no gesture at all.
  const float choice = random.value();
  if (choice < 0.25f) {
    const Key key = random.pick(keys);
    input::feed::key(key, true);
    session.run_frames(random.whole(1, 90));
    input::feed::key(key, false);
  } else if (choice < 0.3f) {
    input::feed::text(to_text(random.whole(0, 999)));
  } else if (const Vec2 place = random_place(random); !would_quit(place)) {
    choice < 0.45f ? drag(session, place, random_place(random), random.whole(2, 20)) : tap(session, place);
  }
  // At least one frame runs even when the gesture was withheld, so the loop in `monkey` moves on.
  session.run_frames(random.whole(1, 30));
}

/// How long random input may leave everything on screen as it was before the game counts as stuck.
constexpr int64_t most_frames_unchanged = 60 * game_time::frames_per_second;

/// All that a player could see change: the scene, what can be tapped and what it says, and the other texts.
std::string what_is_shown() {
  std::string shown = scenes::active_name();
  for (const VisibleControl& control : visible_controls()) {
    shown += fmt::format("|{} {} {}", control.name, fmt::join(control.calls, ","), fmt::join(control.labels, ","));
  }
  for (const std::string& text : visible_texts()) shown += "|" + text;
  return shown;
}

}  // namespace

// With 0 frames the loop in `drag` is skipped, and with it the division by `frames`. What remains
// is a press, a frame, a release and a frame.
void tap(Session& session, Vec2 place) { drag(session, place, place, 0); }

void tap(Session& session, Key key) {
  // Down and up each get a frame of their own.
  for (const bool down : {true, false}) {
    input::feed::key(key, down);
    session.run_frames();
  }
}

void drag(Session& session, Vec2 from, Vec2 to, int frames) {
  input::feed::press(gesture_finger, from);
  session.run_frames();
  for (int frame = 1; frame <= frames; ++frame) {
    // The last step lands exactly on `to`: over 4 frames, a drag from 0 to 100 moves to 25, 50, 75
    // and 100.
    input::feed::move(gesture_finger, lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    session.run_frames();
  }
  input::feed::release(gesture_finger);
  session.run_frames();
}

void monkey(Session& session, int frames) {
  Random random{static_cast<uint32_t>(Random{dice()}.whole(0, 1 << 30))};  // a copy: the game's dice stay as they are
  std::string shown = what_is_shown();
  int64_t changed_at = game_time::frame();
  // The end is checked only between gestures, so the last one may run past it.
  for (const int64_t end = game_time::frame() + frames; game_time::frame() < end;) {
    session.note_input();
    random_gesture(session, random);
    if (std::string now = what_is_shown(); now != shown) {
      shown = std::move(now);
      // Any visible change starts the count anew, so only an unbroken stretch without change
      // counts as stuck.
      changed_at = game_time::frame();
    } else if (game_time::frame() - changed_at > most_frames_unchanged) {
      throw Failure{fmt::format("no way on: {} s of input changed nothing on this screen: {}",
                                most_frames_unchanged / game_time::frames_per_second, shown)};
    }
  }
}

}  // namespace drive
