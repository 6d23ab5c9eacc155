#pragma once

#include "game/prelude.hpp"

// The page screens' menu scene: one switcher and the pages that it shows one at a time.
namespace game {

class LevelselectionPage;
class LoadingPage;
class SettingPage;
class UpgradePage;

class MenuPage final : public Behaviour {
 public:
  static void describe(Reflection<MenuPage>& r);

  void Open() { object().show(); }
  void Close() { object().hide(); }
};

class UIManager final : public Behaviour {
 public:
  static inline Ref<UIManager> Obj;

  Ref<MenuPage> _menupage;
  Ref<LevelselectionPage> _levelselectionpage;
  Ref<SettingPage> _settingpage;
  Ref<UpgradePage> _upgradepage;
  Ref<LoadingPage> _loadingpage;
  Ref<Object> Totalscore;  ///< over the grid, the sound page and the bike page

  static void describe(Reflection<UIManager>& r);

  void ShowMenuPage();
  void ShowUpgradePage();
  void ShowLevelSelectionPage();
  void ShowSettingPage();
  /// Over the page that shows.
  void ShowLoadingPage();
  void HideAll();

 private:
  void on_create() override;
  void on_start() override;
  template <class Page>
  void show_alone(Page& page, bool with_score);
};

}  // namespace game
