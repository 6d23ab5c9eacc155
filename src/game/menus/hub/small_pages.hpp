#pragma once

#include "game/menus/hub/main_menu.hpp"

namespace game {

/// Its switches are components of their own.
class Settings_Korvane final : public HubPage {
  void on_enable() override { play_entrance({.time = 1.5f}, {.time = 0.5f, .delay = 0.3f, .stagger = 0.2f}); }
};

/// Shows what the scene gives it.
class Profile_QX final : public Page {
 public:
  Ref<Image> profPic;
  Ref<Text> Name, totalPlays, Wins, Lost;
  Ref<Object> detailsObj, fbLogBtn;

  static void describe(Reflection<Profile_QX>& r);

  void Open() override;
  void checkConnection() {}

 private:
  void on_enable() override { play_entrance({.time = 1}, {.time = 0.3f, .delay = 0.2f, .stagger = 0.2f}); }
};

/// Asks before quitting. It answers the back key while its object is active and no popup covers it, so it belongs on
/// the main menu, ahead of whatever else takes that key.
class ExitPopUp final : public Behaviour {
 public:
  static inline Ref<ExitPopUp> instance;

  Ref<Object> ExitInNoNet;  ///< the whole popup
  Ref<Object> PopUp, YesBtn, NoBtn;
  bool isNativeExtiOpened = false;

  static void describe(Reflection<ExitPopUp>& r);

  void ask();
  void YesClick() { screen::quit(); }
  void NoClick();

 private:
  void on_create() override;
  void on_frame() override;
};

}  // namespace game
