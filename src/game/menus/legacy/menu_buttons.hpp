#pragma once

#include "game/prelude.hpp"

// The buttons of the legacy menu's pages. Each tests every one of its buttons, by name, against a press in this frame,
// and a page that is away lies wholly off the screen; the main menu and the options page take presses only while up.
namespace game {

/// The main menu: options, play, user levels, the store and the daily challenge with its popup.
class MenuBtns final : public Behaviour {
 public:
  static void describe(Reflection<MenuBtns>&) {}

 private:
  void on_frame() override;
  void taps(Vec2 position);
};

/// The level pages, five side by side on a strip, with a dot for each.
class SelectLevelNew final : public Behaviour {
 public:
  static constexpr int pages = 5;
  static constexpr std::array<float, pages> strip_x{1.39f, 0.39f, -0.613f, -1.612f, -2.58f};

  Ref<Object> allLevelsIn;
  int movingLevels = 1;
  Ref<ScreenTexture> dots1, dots2, dots3, dots4, dots5;

  static void describe(Reflection<SelectLevelNew>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void next_page();
  void previous_page();
  void show_page(int page);
  Ref<ScreenTexture>& dot(int page);
};

/// The length and theme of a new user level. It records no choice.
class SelectLevelTheme final : public Behaviour {
 public:
  std::vector<Asset<Picture>> selectedTex, resetTex;  ///< for 250, 500 and 1000 m

  static void describe(Reflection<SelectLevelTheme>& r);

 private:
  void on_frame() override;
  void choose_length(size_t chosen);
};

/// The create page's way on to the theme page, and back to the user levels.
class CreatelvlBtns final : public Behaviour {
 public:
  static void describe(Reflection<CreatelvlBtns>&) {}

 private:
  void on_frame() override;
};

/// The options page.
class SettingsBtns final : public Behaviour {
 public:
  static void describe(Reflection<SettingsBtns>&) {}

 private:
  void on_frame() override;
};

/// The settings page.
class SettingsPageNew final : public Behaviour {
 public:
  static void describe(Reflection<SettingsPageNew>&) {}

 private:
  void on_frame() override;
};

}  // namespace game
