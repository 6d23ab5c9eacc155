/*
 * Turns screen events into requests to the ad scheduler. Each screen action passes its own counter
 * and remote setting through count, which calls show when the turn comes. The settings are zero
 * until the delayed reads after start, so no counted ad is asked for before them. The reward
 * payment and the level-end log stand apart from that path.
 */
#include "game/services/ads/ad_triggers.hpp"

#include "engine/services/remote_settings.hpp"
#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/storage/stored.hpp"
#include "game/services/ads/ad_scheduler.hpp"

namespace game {

static const Register<RemoteValues, MainMenuScripts, OnRewardedComplete, _AdsManager> registered;

void RemoteValues::describe(Reflection<RemoteValues>& r) {
  using R = RemoteValues;
  r.field("AdManager", &R::AdManager).action("ShowRewardedVideo", &R::ShowRewardedVideo);
  r.action("mainMenuAds", &R::mainMenuAds).action("pauseAds", &R::pauseAds);
  r.action("pauseHomeAds", &R::pauseHomeAds).action("pauseRestartAds", &R::pauseRestartAds);
  r.action("gameOverScreenAds", &R::gameOverScreenAds).action("gameOverHomeAds", &R::gameOverHomeAds);
  r.action("gameOverNextAds", &R::gameOverNextAds).action("gameOverRestartAds", &R::gameOverRestartAds);
}

void RemoteValues::on_create() {
  if (!Instance) Instance = this;
}

void RemoteValues::on_start() {
  // Reads the settings twice, at a quarter and at half a second, so values that arrive in between
  // are still taken.
  after(0.5f, &RemoteValues::UpdateValues);
  after(0.25f, &RemoteValues::UpdateValues);
}

void RemoteValues::UpdateValues() {
  using remote_settings::get_int;
  param1 = get_int("mainMenuAds");
  param2 = get_int("pauseMenuAds");
  param3 = get_int("pauseHomeAds");
  param4 = get_int("pauseRestartAds");
  param5 = get_int("gameOverScreeenAds");
  param6 = get_int("gameOverHomeAds");
  param7 = get_int("gameOverNextAds");
  param8 = get_int("gameOverRestartAds");
}

void RemoteValues::count(int& counter, int every, int sequence) const {
  // Zero turns the trigger off and leaves its counter alone.
  if (every == 0) return;
  // Counters start at 1: with every = 3 the calls see 1, 2 and 3, so the third one shows and the
  // count restarts at 1.
  if (counter == every) show(sequence);
  counter = counter == every ? 1 : counter + 1;
}

void RemoteValues::show(int sequence) const {
  // With no scheduler at all the request is dropped, yet count still restarts its counter.
  if (const auto scheduler = AdManager ? AdManager : game::AdManager::_instance) scheduler->ShowSequence(sequence);
}

void MainMenuScripts::describe(Reflection<MainMenuScripts>& r) {
  r.action("MainMenuPlay", &MainMenuScripts::MainMenuPlay);
}

void MainMenuScripts::MainMenuPlay() {
  if (AdManager::_instance) AdManager::_instance->ShowSequence(0);
}

void OnRewardedComplete::on_create() {
  if (instance) return object().destroy();
  instance = this;
}

void OnRewardedComplete::GiveReward() {
  constexpr int reward = 100;
  Stored<int> armed{"FreeCash"}, earnings{"TotalEarning"};
  if (armed != 1) return;
  // Disarmed before the payment, so a second call adds nothing: earnings of 250 become 350 once.
  armed = 0;
  earnings += reward;
}

void _AdsManager::on_enable() {
  _EventManager::OnLevelFailed.add(*this, &_AdsManager::level_ended);
  _EventManager::OnLevelPassed.add(*this, &_AdsManager::level_ended);
}

void _AdsManager::on_disable() {
  _EventManager::OnLevelFailed.remove(*this, &_AdsManager::level_ended);
  _EventManager::OnLevelPassed.remove(*this, &_AdsManager::level_ended);
}

}  // namespace game
