#pragma once

#include "game/prelude.hpp"

namespace game {

class MainMenuViewPresenter;
class LevelSelection_ViewPresenter;
class Store_ViewPresenter;
class _UIController;

/// The truck menu's panels, which hand over to each other through one page stack, and the exit panel that the back
/// key brings onto the main panel.
class MenuManager final : public Behaviour {
 public:
  static inline Ref<MenuManager> Instance;

  std::vector<Ref<Object>> _menuStack;
  Ref<MainMenuViewPresenter> _mainMenu_Panel;
  Ref<LevelSelection_ViewPresenter> _levelSelection_Panel;
  Ref<Store_ViewPresenter> _storePanel;
  Ref<Object> Exit_Panel, Loading_Image;
  Ref<Object> _sampleCanvasPosition, _sampleAwayPosition;
  bool Debug_Mode = false, useDailyBonus = false, _showStore = false;
  std::string more_apps_link, rate_link;

  static void describe(Reflection<MenuManager>& r);

  void On_Play_Button_Pressed();
  void Exit_Panel_Button_Pressed(bool quit);
  void More_Apps() { links::open(more_apps_link); }
  void RateUs() { links::open(rate_link); }
  /// Hides `from` and shows `to`, remembering `from` for the way back.
  void open_over(Object& from, Object& to);
  /// Hides `from` and shows the panel it was opened over; with none, the main panel.
  void back_from(Object& from);

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  bool back_found_main_ = false;
};

/// The main panel of the truck menu.
class MainMenuViewPresenter final : public Behaviour {
 public:
  Ref<_UIController> _uiController;
  Ref<Button> btnPlay, btnMoreApps;

  static void describe(Reflection<MainMenuViewPresenter>& r);
  void Onclick_Store();
  void OnButtonClick(Ref<Object> button);
  /// The HUD controller of the object "UI", found when first asked.
  _UIController* mUIController();

 private:
  void on_enable() override { log::debug("Working"); }
};

class CharacterSelectionViewPresenter final : public Behaviour {
 public:
  Ref<_UIController> _uiController;

  _UIController* mUIController();
};

}  // namespace game
