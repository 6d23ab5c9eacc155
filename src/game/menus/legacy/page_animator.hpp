#pragma once

#include "game/foundation/fitting/texture_fitting.hpp"

namespace game {

/// The legacy menu's page animator. Every page of the menu is one object of screen textures, brought on or off the
/// screen by a slide of that object, found by its name; the flags say which pages are up. When the menu starts, its
/// textures are fitted to the screen's width, the coin label is set, the covers fade away and the menu decides
/// whether the daily challenge may be played today.
class Menu_Morv final : public Behaviour, public FittingRatios {
 public:
  static inline Ref<Menu_Morv> mee;
  static inline bool InMenuActive = false;
  static inline bool InOptionsActive = false;
  static inline bool InUserlvlActive = true;
  static inline bool Inselectthemeactive = false;
  static inline bool downloadlvlactive = false;
  static inline bool canPlayChallenge = false;
  static inline std::string coinsformenu;

  TextStyle moreCoins{.bold = true};
  Ref<ScreenText> dailyTimerText;
  std::vector<Ref<ScreenTexture>> allscreens;
  int dailyTime = 0;
  int remainingTime = 23;
  int remainingMinutes = 60;
  int remainingDay = 1;

  static void describe(Reflection<Menu_Morv>& r);

  static void MenuUp();
  static void MenuDown();
  static void OptionsUp();
  static void OptionsDown();
  static void levelSelectionUp();
  static void levelSelectionDown();
  static void upgradePageUp();
  static void upgradePageDown();
  static void storePageUp();
  static void storePageDown();
  static void settingsPageUp();
  static void settingsPageDown();
  static void userlvlUp();
  static void userlvlDown();
  static void SelectthemeUp();
  static void SelectthemeDown();
  static void DownloadlvlUp();
  static void CreatelvlUp();
  static void CreatelvlDown();
  static void DailychallangeDown();
  void DailychallangeUp();
  void DownloadlvlDown();

  void validateDailyChallange();
  void StoreTheTimings();
  void resolutionIndependent();

  /// Where the coin label is drawn now, in pixels from the top left; empty while it is out of sight.
  static std::optional<Rect> coin_label_rect();

 private:
  void on_start() override;
  void on_gui() override;
  void calculateRemainingTime();
  void Late();
  void Late1();
  void Userlvlout() { userlvlDown(); }

  static inline int morecoinposs = -10;
  static inline Ref<Object> Slidercontrol;  ///< "sliderVertical", the board's slider
};

}  // namespace game
