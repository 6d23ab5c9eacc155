#include "drive/rider/bike_pilot.hpp"

#include <deque>

#include "drive/rider/bike_sight.hpp"
#include "drive/rider/hints.hpp"
#include "game/editor/scene/editor_level_controller.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/world_page.hpp"

namespace drive {
namespace {

using namespace game;

// How far below the bike's middle its tyres and its ground probes reach.
constexpr float tyre_clearance = 0.5f, probe_clearance = 1.1f;
constexpr float stunt_margin = 0.1f;  // seconds
/// He lands a little rear wheel first.
constexpr float landing_pitch = 6;
constexpr float wheelie_pitch = 45, wheelie_lead = 0.6f;
// How many degrees off he puts up with.
constexpr float flight_tolerance = 9, hop_tolerance = 25, ground_tolerance = 35, wheelie_tolerance = 8;
constexpr float corrected = 2;
constexpr float ground_foresight = 0.15f;
constexpr float braking = 5;  // units a second squared
constexpr float speed_slack = 0.6f, stop_slack = 1.5f;

/// The angle that he wants to have in so many seconds.
struct Aim {
  float angle, seconds, tolerance;
};

/// A level's finish, or the finish of the editor's test ride, whose end its own controller keeps.
bool is_finished() {
  return GameController::isLevelCompleted ||
         (LevelEditorController::instance && LevelEditorController::isLevelCompleted);
}

/// A scene file that the driver was started in is known by its own path.
std::string track_name() {
  if (scenes::active_name().find('/') != std::string::npos) return scenes::active_name();
  return fmt::format("world{}/level{}", SelectWorld_QX::selectedWorld, LevelSelection_Korvane::SelectedLevel);
}

class BikePilot final : public Pilot {
 public:
  BikePilot(Session& session, const RideOptions& options)
      : options_(options), hints_(Hints::of(track_name())), last_(Sight::of(*bike_)) {
    if (options.trace) trace_.emplace(session);
    std::erase_if(hints_.stops, [&](const Hints::Stop& stop) { return stop.x + stop_slack < last_.position.x; });
  }

  State state() const override {
    if (!bike_ || bike_->holded != RBike::riding) return State::crashed;
    return is_finished() ? State::finished : State::riding;
  }
  Vec3 position() const override { return {last_.position, 0}; }
  std::string situation() const override {
    return last_.in_words() + (bike_ && bike_->IsstuntDoing ? ", in a stunt" : "");
  }

  Hands steer() override {
    last_ = Sight::of(*bike_);
    if (trace_) trace_->note(last_, [&] { return slope_under(last_, ground_).value_or(0); });
    const Sight now = look();
    key_ = options_.throttle_only ? Key::up : after_letting_go(choose_key(now));
    memory_.back().key = key_;
    return {key_, choose_tap(now)};
  }

 private:
  struct Moment {
    Sight sight;
    std::optional<Key> key;  ///< held from then on
  };

  /// The late picture, carried forward by what he has done since.
  Sight look() {
    memory_.push_back({last_});
    if (count_of(memory_) > 1 + round_to_int(options_.late * game_time::frames_per_second)) memory_.pop_front();
    Sight sight = memory_.front().sight;
    for (size_t i = 1; i < memory_.size(); ++i) {
      sight.advance(static_cast<float>(memory_[i].sight.time - sight.time), memory_[i - 1].key);
    }
    return sight;
  }

  std::optional<Key> choose_key(const Sight& now) {
    const std::optional<Key> drive = keep_speed(now);
    const auto [angle, seconds, tolerance] = aim(now);
    const float error = angle_between(now.angle_after(seconds), angle);
    if (error > (key_ == Key::left ? corrected : tolerance)) return Key::left;
    if (-error > (key_ == Key::right ? corrected : tolerance) && !now.front_down) return Key::right;
    return drive;
  }

  Aim aim(const Sight& now) const {
    if (const auto pitch = value_at(hints_.pitches, now.position.x))
      return {*pitch, ground_foresight, wheelie_tolerance};
    if (now.is_airborne()) {
      const Landing landing = foresee_landing(now, tyre_clearance, ground_).value_or(Landing{.seconds = 1});
      return {landing.slope + (landing.needs_wheelie ? wheelie_pitch : landing_pitch), landing.seconds,
              landing.seconds < Trace::hop_seconds && !landing.needs_wheelie ? hop_tolerance : flight_tolerance};
    }
    const float slope = slope_under(now, ground_).value_or(now.angle);
    if (wheelie_ahead(now, wheelie_lead, ground_)) return {slope + wheelie_pitch, ground_foresight, wheelie_tolerance};
    if (now.front_down && now.rear_down) return {now.angle, 0, infinity};
    return {slope, ground_foresight, ground_tolerance};
  }

  std::optional<Key> keep_speed(const Sight& now) {
    const float limit = std::min(value_at(hints_.speed_limits, now.position.x).value_or(infinity), speed_to_stop(now));
    if (now.velocity.x > limit + speed_slack) return Key::down;
    if (now.velocity.x > limit - speed_slack) return {};
    return Key::up;
  }

  /// The speed from which he can still halt at the next stop. Time spent there counts that stop off.
  float speed_to_stop(const Sight& now) {
    if (hints_.stops.empty()) return infinity;
    Hints::Stop& stop = hints_.stops.front();
    const float room = stop.x - now.position.x;
    if (room < stop_slack) stop.seconds -= game_time::delta();
    if (stop.seconds < 0) hints_.stops.erase(hints_.stops.begin());
    return std::sqrt(2 * braking * std::max(room - stop_slack / 2, 0.f));
  }

  /// Throttle and lean stay as they are until every key is up, so some changes need a moment with none.
  std::optional<Key> after_letting_go(std::optional<Key> key) const {
    const float lean = bike_->_horizontal, throttle = bike_->_vertical;
    const bool must_let_go = key == Key::left    ? lean > 0
                             : key == Key::right ? lean < 0
                                                 : lean != 0 || (key == Key::up ? throttle < 0 : throttle > 0);
    return must_let_go ? std::nullopt : key;
  }

  std::string_view choose_tap(const Sight& now) const {
    const Ref<GameController>& level = GameController::Instance;
    if (level && level->stunthelppage && level->stunthelppage->is_active()) return "GameController.HideStuntPage";
    if (!now.offers_stunt || !now.is_airborne() || bike_->IsstuntDoing) return {};
    if (value_at(hints_.without_stunts, now.position.x)) return {};
    const std::optional<Landing> landing = foresee_landing(now, probe_clearance, ground_);
    return !landing || landing->seconds > RBike::stunt_window + stunt_margin ? "BikeUpgrade.ShowStunt" : "";
  }

  Ref<RBike> bike_ = RBike::obj;
  physics::LayerMask ground_ = bike_->ground_layers();
  RideOptions options_;
  Hints hints_;
  Sight last_;
  std::deque<Moment> memory_;
  std::optional<Key> key_;
  std::optional<Trace> trace_;
};

}  // namespace

std::unique_ptr<Pilot> make_bike_pilot(Session& session, const RideOptions& options) {
  if (!RBike::obj || !RBike::obj->body) return nullptr;
  return std::make_unique<BikePilot>(session, options);
}

}  // namespace drive
