#pragma once

#include "game/editor/palette/sliding_list.hpp"
#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// Shows the level's theme and offers the others. It and the palette close each other.
class ThemesList final : public SlidingList {
 public:
  static constexpr float slideValue = 160;

  static inline Ref<ThemesList> mee;
  static inline bool isOpen = false;
  /// Raised on closing too.
  static inline Event<> isThemesOpenEvent;
  static inline Event<> ThemeChangedEvent;

  Group themes;  ///< each holds its own sky and haze
  std::vector<Asset<Picture>> ThemeSkins;

  ThemesList() : SlidingList(x_axis * slideValue) {}
  static void describe(Reflection<ThemesList>& r);

  /// Opens it when it is closed, and closes it when it is open.
  void ShowThemesList();
  void HideThemesList();
  void ChangeThemeTo(int val);
  void AssignTextures();

 private:
  void on_start() override;
  void hide_list() override { HideThemesList(); }
};

/// A button of the theme picker.
class ThemeObject final : public Behaviour {
 public:
  int themeId = 0;
  Ref<ThemesList> themeListRef;

  static void describe(Reflection<ThemeObject>& r);
  void changeTheme();
};

}  // namespace game
