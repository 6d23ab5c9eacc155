/*
 * Finds a pilot for whatever vehicle the scene holds, then runs the ride frame by frame until it
 * has an outcome. In each turn the pilot's `Hands` go to `Controls`, which turns them into key and
 * finger events, and only then does the frame run, so the game sees the input in that same frame.
 * The outcome and the time ridden are printed at the end.
 */
#include "drive/rider/test_rider.hpp"

#include "drive/gestures.hpp"
#include "drive/rider/bike_pilot.hpp"
#include "drive/rider/framing.hpp"
#include "drive/rider/legacy_pilot.hpp"
#include "drive/rider/prototype_pilot.hpp"
#include "drive/rider/truck_pilot.hpp"
#include "drive/view.hpp"
#include "engine/scene/game_time.hpp"

namespace drive {
namespace {

constexpr int longest_ride = 180 * game_time::frames_per_second;
constexpr float seconds_to_appear = 5;

/// Each kind of vehicle has one of these; it gives nothing in a scene without that vehicle.
constexpr std::array pilot_makers{make_bike_pilot, make_legacy_pilot, make_prototype_pilot, make_truck_pilot};

// The makers are tried again before each frame, as a vehicle may start late. The first that gives
// a pilot wins, so their order matters.
std::unique_ptr<Pilot> find_pilot(Session& session, const RideOptions& options) {
  std::unique_ptr<Pilot> pilot;
  const auto is_found = [&] {
    return std::ranges::any_of(pilot_makers, [&](auto make) { return (pilot = make(session, options)) != nullptr; });
  };
  if (!session.run_until(is_found, seconds_to_appear)) throw Failure{"there is nothing to ride"};
  return pilot;
}

/// Two keys and one finger, all lifted when it goes.
class Controls {
 public:
  ~Controls() { work({}); }

  // A tap is a press in one call and a release in the next; the releasing call ignores a new tap,
  // so repeated taps stay separate.
  void work(const Pilot::Hands& hands) {
    hold(key_, hands.key);
    hold(second_key_, hands.also);
    if (std::exchange(is_touching_, false)) return input::feed::release(gesture_finger);
    if (!hands.tap.empty()) touch(hands.tap);
  }

 private:
  void touch(std::string_view call) {
    for (const VisibleControl& control : visible_controls()) {
      // A covered control is passed over, since a touch there would land on the obstacle.
      if (!control.obstacle.empty() || std::ranges::count(control.calls, call) == 0) continue;
      input::feed::press(gesture_finger, control.rect.centre());
      is_touching_ = true;
      return;
    }
  }

  // Sends events only on a change, and lifts the old key before pressing the new one.
  static void hold(std::optional<Key>& held, std::optional<Key> wanted) {
    if (wanted == held) return;
    if (held) input::feed::key(*held, false);
    if ((held = wanted)) input::feed::key(*held, true);
  }

  std::optional<Key> key_, second_key_;
  bool is_touching_ = false;
};

// An empty text means the ride goes on. A crash outranks reaching `stop_at` in the same frame.
std::string_view outcome_of(const Pilot& pilot, const RideOptions& options, int frames) {
  if (pilot.state() == Pilot::State::crashed) return "crashed";
  if (pilot.state() == Pilot::State::finished) return "finished";
  if (pilot.position().x >= options.stop_at) return "reached";
  return frames >= longest_ride ? "timeout" : "";
}

}  // namespace

void ride(Session& session, const RideOptions& options) {
  const std::unique_ptr<Pilot> pilot = find_pilot(session, options);
  Controls controls;
  std::optional<Framing> framing;
  if (options.framing) framing.emplace();
  int frames = 0;
  std::string_view outcome;
  for (; (outcome = outcome_of(*pilot, options, frames)).empty(); ++frames) {
    controls.work(pilot->steer());
    options.run_frame ? options.run_frame() : session.run_frames();
    if (framing) framing->note(Vec2{pilot->position()});
  }
  if (framing) framing->report(session);
  if (outcome == "crashed" || outcome == "timeout") session.print("log", "the ride ended " + pilot->situation());
  session.print("ride", fmt::format("{} {:.2f}", outcome, static_cast<float>(frames) * game_time::frame_length));
}

}  // namespace drive
