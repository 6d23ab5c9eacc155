#pragma once

#include "game/prelude.hpp"

namespace game {

/// The page screens' sound switch, stored as "true" or "false". It must start before the switcher hides it, so that
/// the stored choice holds from the moment the menu appears.
class SettingPage final : public Behaviour {
 public:
  Ref<Text> SoundTxt;  ///< names what a press does

  static void describe(Reflection<SettingPage>& r);

  void Open();
  void Close() { object().hide(); }
  /// Any stored value but "true" and "false" is left as it is.
  void CheckSound();
  void OnSoundClick();
  void ShowMenu();
  void MoreGames() {}

 private:
  void on_start() override;
};

}  // namespace game
