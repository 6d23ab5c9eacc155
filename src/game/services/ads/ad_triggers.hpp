#pragma once

#include "game/prelude.hpp"

namespace game {

class AdManager;

/// Counts the uses of eight screens, and asks for an ad on every n-th, as the remote settings say.
class RemoteValues final : public Behaviour {
 public:
  static inline Ref<RemoteValues> Instance;

  /// Without one, the live scheduler is asked.
  Ref<game::AdManager> AdManager;
  int param1 = 0, param2 = 0, param3 = 0, param4 = 0, param5 = 0, param6 = 0, param7 = 0, param8 = 0;
  int mainMenu = 1, pause = 1, pauseHome = 1, pauseRestart = 1;
  int gameOver = 1, gameOverHome = 1, gameOverNext = 1, gameOverRestart = 1;

  static void describe(Reflection<RemoteValues>& r);

  void mainMenuAds() { count(mainMenu, param1, interstitials); }
  void pauseAds() { count(pause, param2, interstitials); }
  void pauseHomeAds() { count(pauseHome, param3, interstitials); }
  void pauseRestartAds() { count(pauseRestart, param4, videos); }
  void gameOverScreenAds() { count(gameOver, param5, interstitials); }
  void gameOverHomeAds() { count(gameOverHome, param6, interstitials); }
  void gameOverNextAds() { count(gameOverNext, param7, interstitials); }
  void gameOverRestartAds() { count(gameOverRestart, param8, videos); }
  void ShowRewardedVideo() { show(videos); }
  void UpdateValues();

 private:
  static constexpr int interstitials = 0, videos = 1;  // sequence numbers

  void on_create() override;
  void on_start() override;
  void count(int& counter, int every, int sequence) const;
  void show(int sequence) const;
};

class MainMenuScripts final : public Behaviour {
 public:
  static void describe(Reflection<MainMenuScripts>& r);
  void MainMenuPlay();
};

/// Pays for a rewarded video that was watched to its end, if the reward was armed before it.
class OnRewardedComplete final : public Behaviour {
 public:
  static inline Ref<OnRewardedComplete> instance;

  void GiveReward();

 private:
  void on_create() override;
};

/// The template screens' ads, which only write to the log.
class _AdsManager final : public Behaviour {
 public:
  static void Show_Gameplay_Ads() { log::debug("*** GAMEPLAY AD SHOWN ***"); }
  static void show_Menu_Ads() { log::debug("*** MENU ADS SHOWN ***"); }

 private:
  void on_enable() override;
  void on_disable() override;
  void level_ended() { Show_Gameplay_Ads(); }
};

}  // namespace game
