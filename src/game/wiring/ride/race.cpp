/*
 * Picks the rival to show and settles the race. Losses are polled for in each frame and the win
 * comes from the level-passed event, but both go through `decide`, where the first call counts and
 * sets a delayed announcement that runs the scene's `won` or `lost` calls.
 */
#include "game/wiring/ride/race.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/level_play/ride/finish_line.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/opponent.hpp"

namespace game {
namespace {

// Seconds before the result is shown.
constexpr float after_finish = 1, after_crash = 2;
constexpr int fail_jingle = 1;

bool player_is_down() { return RBike::obj && RBike::obj->holded != RBike::riding; }

}  // namespace

static const Register<RivalChoice, RaceReferee> registered;

void RivalChoice::describe(Reflection<RivalChoice>& r) {
  r.field("usual", &RivalChoice::usual).field("other", &RivalChoice::other);
  r.field("usual_bike", &RivalChoice::usual_bike).field("other_bike", &RivalChoice::other_bike);
}

int RivalChoice::rival_bike(int usual, int other) {
  // The stored number counts from 0 and the parameters from 1: given 1 and 2, a stored 0 yields 2
  // and a stored 1 yields 1.
  return settings::get_int(_DataManager::_currentCarNoPrefKey) == usual - 1 ? other : usual;
}

void RivalChoice::on_start() { (rival_bike(usual_bike, other_bike) == usual_bike ? usual : other)->show(); }

void RaceReferee::describe(Reflection<RaceReferee>& r) {
  r.field("won", &RaceReferee::won).field("lost", &RaceReferee::lost);
}

void RaceReferee::on_enable() { _EventManager::OnLevelPassed.add(*this, &RaceReferee::player_finished); }
void RaceReferee::on_disable() { _EventManager::OnLevelPassed.remove(*this, &RaceReferee::player_finished); }

void RaceReferee::on_start() {
  // With no finish line in the scene this stays null, and the opponent never counts as finished.
  if (const auto* line = find_component<LevelFinishTrigger>()) finish_line_ = line->object();
}

bool RaceReferee::opponent_has_finished() const {
  const Ref<RBikeOpponent> opponent = RBikeOpponent::Instance();
  return opponent && finish_line_ && opponent->object().position().x >= finish_line_->position().x;
}

void RaceReferee::on_frame() {
  if (opponent_has_finished()) {
    RBikeOpponent::Instance()->let_go();
    decide(false, after_finish);
  }
  // Comes after the opponent's check, so if both happen in one frame the shorter delay of a finish
  // applies.
  if (player_is_down()) decide(false, after_crash);
  if (GameController::isLevelCompleted) decide(false, 0);  // ended without a finish: he has quit
}

void RaceReferee::player_finished() {
  // A rider who is down as the level is passed does not win; `on_frame` turns that into a loss.
  if (!player_is_down()) decide(true, after_finish);
}

void RaceReferee::decide(bool is_win, float delay) {
  // Later calls end here, so a win stands even if the player crashes or the opponent finishes
  // afterwards.
  if (std::exchange(is_decided_, true)) return;
  after(delay, is_win ? &RaceReferee::announce_win : &RaceReferee::announce_loss);
  // From here on the finish line has no fanfare for the loser.
  if (!is_win) GameController::StopCamera();
}

void RaceReferee::announce_loss() {
  if (SoundManager::obj) {
    SoundManager::obj->StopBgM();
    SoundManager::obj->PlaySource1Clip(fail_jingle, 0);
  }
  lost.run();
}

}  // namespace game
