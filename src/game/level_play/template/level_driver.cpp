/*
 * Runs a truck level from its setup to the event that ends it. gameplayController picks the level
 * and truck, then steps a countdown whose end, or low fuel, raises the fail event. monsterRotation
 * looks below the truck each frame, and its spin flag decides whether the spin buttons take hold
 * and whether the physics step may turn the truck. Reaching the finish pad enables GameFinish,
 * which raises the pass event. The classes meet through static instances set in on_create, and the
 * results reach _UIController through _EventManager.
 */
#include "game/level_play/template/level_driver.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/level_play/template/hud.hpp"

namespace game {
namespace {

constexpr int last_level = 14, level_above_last = 3;
constexpr float seconds_per_step = 1;
constexpr int warning_seconds = 9, white_from_seconds = 21;
constexpr float empty_fuel = 0.1f;
constexpr float spin_torque = 600;
constexpr float ground_reach = 2;
constexpr Colour warning_red{1, 0.24f, 0.2f, 1};
constexpr float punch_grow = 0.02f, punch_time = 0.3f, punch_elasticity = 0.2f;
constexpr float slow_scale = 0.3f, slow_ease_time = 1, slow_hold = 0.5f;

std::string two_digits(int value) { return fmt::format("{:02}", value); }

}  // namespace

static const Register<gameplayController, monsterRotation, GameFinish> registered;

void gameplayController::describe(Reflection<gameplayController>& r) {
  using G = gameplayController;
  r.field("Levels", &G::Levels).field("Cars", &G::Cars).field("LevelPositions", &G::LevelPositions);
  r.field("CoinsUI", &G::CoinsUI).field("timePannel", &G::timePannel).field("TimerImage", &G::TimerImage);
  r.field("tutorial", &G::tutorial).field("CameraButton", &G::CameraButton);
  r.field("LevelfailMin", &G::LevelfailMin).field("LevelfailSec", &G::LevelfailSec);
  r.field("LevelPassMin", &G::LevelPassMin).field("LevelPassSec", &G::LevelPassSec);
  r.field("FuelImage", &G::FuelImage);
  r.action("RightSpinOn", &G::RightSpinOn).action("RightSpinOff", &G::RightSpinOff);
  r.action("SpinningLeftOn", &G::SpinningLeftOn).action("SpinningLeftOff", &G::SpinningLeftOff);
  r.action("CameraClick", &G::CameraClick).action("TutorialOff", &G::TutorialOff);
  r.action("StartTimer", &G::StartTimer).action("TimeManager", &G::TimeManager);
  r.action("LevelFailed", &G::LevelFailed).action("SlowMotion", &G::SlowMotion);
}

// With 15 places, a stored 15 is above 14 and gives level 3, and -2 gives 0. With 10 places, a
// stored 12 is cut to 9, the last one. An empty list sets no bound, so the result may then have no
// entry.
int gameplayController::level_to_play(int stored, int count) {
  const int level = stored > last_level ? level_above_last : std::max(stored, 0);
  return count > 0 ? std::min(level, count - 1) : level;
}

// Unlike a level, a number past the end is not cut to the last truck but falls back to 0, also
// when the list is empty.
int gameplayController::truck_to_play(int stored, int count) { return stored >= 0 && stored < count ? stored : 0; }

void gameplayController::on_create() {
  if (!instance) instance = this;
}

void gameplayController::on_start() {
  log::debug("gameplay controller start called");
  const int stored_level = settings::get_int(_DataManager::_currentLevelNoPrefKey, 0);
  log::debug("Selected Level{}", stored_level);
  SelectedLevel = level_to_play(stored_level, count_of(LevelPositions));
  CarPref = truck_to_play(settings::get_int(_DataManager::_currentCarNoPrefKey, 0), count_of(Cars));
  log::debug("Car pref : {}", CarPref);

  for (int i = 0; i < count_of(Levels); ++i) {
    if (Levels[i]) Levels[i]->set_active(i == SelectedLevel);
  }
  for (int i = 0; i < count_of(Cars); ++i) {
    // Gaps in the list are skipped; if the chosen entry is a gap, no truck is shown and
    // SelectedCar stays empty.
    if (!Cars[i]) continue;
    if (i != CarPref) {
      Cars[i]->hide();
      log::debug("Car Deactivated ={}", i);
      continue;
    }
    Cars[i]->show();
    log::debug("Car Activate ={}", i);
    SelectedCar = Cars[i];
    log::debug("In spawn position");
    // Without a start place for the level the truck stays where the scene put it.
    if (const Ref<Object> start = entry(LevelPositions, SelectedLevel)) SelectedCar->set_pose(start->pose());
  }

  levelTimer = 300;
  // This step runs from 0:00 and rolls over to minute -1 and 59 s, which turns the timer text
  // white. It must come before StartTimer, which then sets the clock to 5:00.
  Timer();
  StartTimer();
  if (TimerImage) TimerImage->show();
}

void gameplayController::StartTimer() {
  // Where a UI controller exists, its mainUI_panel and that panel's texts must be set; only the
  // controller itself is tested.
  if (_UIController::Instance) _UIController::Instance->mainUI_panel->LevelText->set_text(object().name());
  minutes = levelTimer / 60;
  seconds = levelTimer % 60;
  show_countdown();
  every(0, seconds_per_step, &gameplayController::Timer);
}

void gameplayController::show_countdown() const {
  if (!_UIController::Instance) return;
  _UIController::Instance->mainUI_panel->Timer_Text->set_text(two_digits(minutes) + ":" + two_digits(seconds));
}

void gameplayController::Timer() {
  // The step after 00:00 rolls to minute -1 and 59 s and shows nothing; the one after that finds
  // the negative minute here, stops the clock and fails the level.
  if (minutes < 0 || seconds < 0) {
    log::debug("Level Failed");
    cancel(&gameplayController::Timer);
    LevelFailed();
  } else {
    seconds -= 1;
    if (seconds < 0) {
      minutes -= 1;
      seconds = 59;
    }
    // The panels show the time taken, from the clock itself: counting steps would take in the rollover of the
    // step before the clock is set and that of 05:00, and read two minutes after the first second.
    if (minutes >= 0) {
      // With 3:20 left, 300 - 200 gives 100 s passed, so the panels read 1 and 40. The test above
      // keeps the rollover to minute -1 from spoiling the final time.
      const int passed = levelTimer - (minutes * 60 + seconds);
      min = passed / 60;
      sec = passed % 60;
    }
    Ref<Text> timer_text;
    if (_UIController::Instance) timer_text = _UIController::Instance->mainUI_panel->Timer_Text;
    if (minutes <= 0) {
      // The last ten steps, 0:09 to 0:00, warn. From 0:20 to 0:10 neither test holds and the
      // colour stays as it is. Minute -1 gets in here too, but its 59 s is too high to warn.
      if (seconds <= warning_seconds) {
        if (timer_text) timer_text->colour = warning_red;
        if (timePannel && timer_text) {
          const Vec3 scale = timer_text->object().local_scale();
          punch_scale(*timePannel, {.xyz = Vec3{scale.x + punch_grow, scale.y + punch_grow, 0}, .time = punch_time}, 1,
                      punch_elasticity);
        }
        if (SoundManagers::instance) SoundManagers::instance->TimeWarningSound();
      }
      if (seconds >= white_from_seconds && timer_text) timer_text->colour = colours::white;
    }
    if (minutes >= 0) show_countdown();
  }
  // Fuel is checked once a step, not each frame. A fail by fuel does not cancel the countdown, so
  // later steps come here again and rely on the failed flag in LevelFailed.
  if (FuelImage && FuelImage->fill < empty_fuel) LevelFailed();
}

void gameplayController::LevelFailed() {
  if (std::exchange(failed, true)) return;
  _EventManager::OnLevelFailed.raise();
}

void gameplayController::on_frame() {
  // Read anew each frame, so a coin that monsterRotation adds to the settings shows up without a
  // call between the two.
  const std::string cash = std::to_string(settings::get_int(_DataManager::CASH_PREFS));
  if (CoinsUI) CoinsUI->set_text(cash);
  for (const Ref<Text>& minutes_text : {LevelfailMin, LevelPassMin}) {
    if (minutes_text) minutes_text->set_text(std::to_string(min));
  }
  for (const Ref<Text>& seconds_text : {LevelfailSec, LevelPassSec}) {
    if (seconds_text) seconds_text->set_text(std::to_string(sec));
  }
}

// A press counts only if the truck is in the air at that moment, while a release clears the flag
// in any case, so a button let go after landing does not stay on.
void gameplayController::RightSpinOn() {
  if (monsterRotation::instance && monsterRotation::instance->spin) monsterRotation::instance->RightSpin = true;
}

void gameplayController::RightSpinOff() {
  if (monsterRotation::instance) monsterRotation::instance->RightSpin = false;
}

void gameplayController::SpinningLeftOn() {
  if (monsterRotation::instance && monsterRotation::instance->spin) monsterRotation::instance->LeftSpin = true;
}

void gameplayController::SpinningLeftOff() {
  if (monsterRotation::instance) monsterRotation::instance->LeftSpin = false;
}

void gameplayController::CameraClick() {
  if (CameraButton) CameraButton->tap.run();
}

void gameplayController::TutorialOff() {
  settings::set_int(_DataManager::Life_PREFS, 1);
  if (tutorial) tutorial->hide();
}

Routine gameplayController::slow_motion() {
  // The engine:: prefix is needed because the int member seconds hides the function of that name.
  co_await engine::seconds(0.01f);
  const auto hold_at = [](float scale) { return [scale](float) { game_time::set_scale(scale); }; };
  // hold_at ignores the tweened value and sets the same scale on each update, so time drops to 0.3
  // at once and is held there rather than eased.
  tween_value(object(), 0, 1, hold_at(slow_scale), {.time = slow_ease_time, .ease = Ease::in_quad, .real_time = true});
  // Waits in real time, since the tween does too and game time is slowed by now.
  co_await real_seconds(slow_ease_time);
  co_await engine::seconds(slow_hold);
  tween_value(object(), 0, 1, hold_at(1), {.time = slow_ease_time, .ease = Ease::in_quad, .real_time = true});
}

void monsterRotation::describe(Reflection<monsterRotation>& r) {
  r.field("turn", &monsterRotation::turn).field("force", &monsterRotation::force).field("Gas", &monsterRotation::Gas);
}

void monsterRotation::on_create() {
  if (!instance) instance = this;
}

void monsterRotation::on_start() { body = object().get<Body3D>(); }

void monsterRotation::on_frame() {
  // The ray goes 2 units straight down from the object's own position, so the distance from that
  // point to the wheels counts against the reach.
  const RayHit3D hit = raycast_3d({object().position(), -y_axis}, ground_reach);
  spin = !hit;
  if (!hit) return;
  // The pad's push lasts the next physics step and comes again each frame over the pad: its strength is a force.
  if (hit.collider->tag() == "Boost") {
    log::debug("collider boost");
    if (body) body->add_force(force);
  }
  if (hit.collider->tag() == "Finish") {
    // Enabling the finish lets its on_start run CompleteLevel, so the component must begin
    // disabled in the scene.
    if (GameFinish* finish = find_component<GameFinish>()) finish->set_enabled(true);
  }
}

// The truck stays in the plane of the track, so a spin turns it about the axis that points into the screen; to the
// right is nose down.
void monsterRotation::on_physics_step() {
  if (spin && (RightSpin || LeftSpin) && body) {
    // If both buttons are held, right wins. With turn at 1 the torque is -600 along forward for
    // right and +600 for left.
    body->add_torque(object().forward() * spin_torque * turn * (RightSpin ? -1.f : 1.f));
    return;
  }
  log::debug("On Ground");
  // Reached whenever no spin is applied, which includes the air with no button held.
  if (Gas) Gas->set_interactable(true);
}

void monsterRotation::on_trigger_enter_3d(Collider3D& other) {
  if (other.tag() == "Coin") {
    // Hidden as it is collected, so that the same coin is not counted twice.
    other.object().hide();
    settings::set_int(_DataManager::CASH_PREFS, settings::get_int(_DataManager::CASH_PREFS) + 1);
    if (SoundManagers::instance) SoundManagers::instance->sluggerEffect();
  } else if (other.tag() == "Fuel") {
    other.object().hide();
  }
}

void GameFinish::describe(Reflection<GameFinish>& r) {
  r.field("Confetti1", &GameFinish::Confetti1).field("Confetti2", &GameFinish::Confetti2);
  r.field("Confetti3", &GameFinish::Confetti3).field("Canvas", &GameFinish::Canvas);
  r.action("CompleteLevel", &GameFinish::CompleteLevel);
}

void GameFinish::CompleteLevel() {
  for (const Ref<Object>& confetti : {Confetti1, Confetti2, Confetti3}) {
    if (confetti) confetti->show();
  }
  CamGo = true;
  if (Canvas) Canvas->hide();
  start(LevelPass());
}

Routine GameFinish::LevelPass() {
  // Real time keeps this wait the same under slow motion. _UIController adds its own 2 s before
  // the pass panel comes.
  co_await real_seconds(0.2f);
  _EventManager::OnLevelPassed.raise();
}

}  // namespace game
