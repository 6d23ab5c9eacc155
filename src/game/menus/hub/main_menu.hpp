#pragma once

#include "game/foundation/flow/page.hpp"

namespace game {

class LevelSelection_Korvane;
class SelectMultiPlayerWorld;
class SelectWorld_QX;
class Settings_Korvane;
class UserLevels_QX;
class logInPage_QX;

/// The hub's first page, and the keeper of the current game's mode flags.
class Menu_Korvane final : public Behaviour {
 public:
  static inline Ref<Menu_Korvane> instance;
  /// A race is chosen or being ridden.
  static inline bool IsMultiPlayer = false;
  /// The opponent follows its steering zones. Nothing clears it.
  static inline bool Is_Ai = false;
  /// The rider has crashed and the ride is about to fail.
  static inline bool goingtoFail = false;

  Ref<LevelSelection_Korvane> lvlSelection;
  Ref<Settings_Korvane> settingsRef;
  Ref<UserLevels_QX> userLevelsScriptRef;
  Ref<SelectWorld_QX> selectWorldRef;
  Ref<SelectMultiPlayerWorld> selectMultiPlayerWorldRef;
  Ref<logInPage_QX> loginScriptRef;
  Ref<Object> menuSet;
  Group objectsType1, objectsType2;  ///< from above and from below
  float moveValue = 150;

  static void describe(Reflection<Menu_Korvane>& r);

  void Open(float delay);
  void Close();
  bool isMenuOpen() const { return object().is_active(); }

  /// Keeps the current world.
  void OpenLevelSelection();
  void OpenWorldSelection(bool isMultiPlayer);
  /// Leads from the log-in popup to the races.
  void OpenLogInPop();
  void OpenSettings();
  /// The menu stays open beneath them.
  void OpenUserLevels();
  void GotoScene() { scenes::load("LevelEditor"); }
  void checkAuthentication();

  // The game is tied to no games service.
  void changeSignInSkin(const std::string& /*skin*/) {}
  void SignInOrOut() {}
  void showLBs() {}
  void showAchivs() {}
  void MoreGames() {}

 private:
  void on_create() override { instance = this; }
  void on_start() override;
};

/// A page or popup that can hand back to the main menu.
class HubPage : public Page {
 public:
  Ref<Menu_Korvane> menuScriptRef;

  static void describe(Reflection<HubPage>& r);
  void OpenMenu();
};

}  // namespace game
