/*
 * Counts down after a crash and ends in one of two ways: running out opens the fail page, and
 * resuming reloads the scene with the stunt count kept. Both ways stop the timer and clear the
 * flag that blocks further fails.
 */
#include "game/level_play/ride/resume_countdown.hpp"

#include "game/level_play/ride/level_controller.hpp"

namespace game {
namespace {

constexpr float step_interval = 0.01f;
// From 100, steps of 0.25 take 400 ticks, and at 0.01 s each that makes 4 s.
constexpr float step_size = 0.25f;

}  // namespace

static const Register<ResumePage> registered;

void ResumePage::describe(Reflection<ResumePage>& r) {
  r.field("FillImage", &ResumePage::FillImage);
  r.action("Open", &ResumePage::Open).action("Close", &ResumePage::Close).action("ResumeNow", &ResumePage::ResumeNow);
  r.action("WatchVideoToContinue", &ResumePage::WatchVideoToContinue);
}

void ResumePage::Open() {
  object().show();
  fillamount = full;
  // A timer left from an earlier opening would run beside the new one and double the speed.
  cancel(&ResumePage::StartCountDown);
  every(0, step_interval, &ResumePage::StartCountDown);
}

void ResumePage::Close() {
  object().hide();
  GameController::IsresumePage = false;
}

void ResumePage::StartCountDown() {
  fillamount -= step_size;
  if (fillamount > 0) {
    FillImage->fill = fillamount / full;
    return;
  }
  cancel(&ResumePage::StartCountDown);
  Close();
  if (GameController::Instance) GameController::Instance->ShowLevelFialPage();
}

void ResumePage::ResumeNow() {
  // Stopping the timer first keeps the fail page from opening over a resumed ride.
  cancel(&ResumePage::StartCountDown);
  fillamount = full;
  Close();
  game_time::set_scale(1);
  // Set before the reload because the new scene's `GameController` reads it on start to keep
  // `StuntDone`.
  GameController::resumes_ride = true;
  scenes::reload();
}

}  // namespace game
