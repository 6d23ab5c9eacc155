#pragma once

#include "game/prelude.hpp"

namespace game {

/// The menu of the scene "MyMenu": it opens on its level selection when a level sends the player back there, asks
/// for the privacy notice to be accepted, works the music and sound switches, and closes its panels with the back key,
/// or quits on two presses within three seconds.
class MyMenu final : public Behaviour {
 public:
  static constexpr int closable_panels = 6;

  std::vector<Ref<Object>> Pannels;
  bool exitOn = false, showToast = false;
  Ref<Object> PrivatePolicy;
  int counter = 0;
  Ref<Object> SoundOn, SoundOff, MusicOn, MusicOff;
  Ref<Object> cam, camPos, TopBar;
  std::vector<Ref<Object>> MenuItems, LevelSelection;
  std::string privacy_link, rate_link, more_apps_link;

  static void describe(Reflection<MyMenu>& r);

  void ShowSelection();
  void ShowMenu();
  void mOn() { switch_music(true); }
  void mOff() { switch_music(false); }
  /// The sound steps leave the switch's faces as they are.
  void sOn() { switch_sound(true); }
  void sOFF() { switch_sound(false); }
  void UpdatePolicy();
  void PrivacyPolicyLink() { links::open(privacy_link); }
  void RateUS() { links::open(rate_link); }
  void MoreApps() { links::open(more_apps_link); }
  void Rewarded();
  void CamAnimate();
  void ShowBanner() {}
  void HideBanner() {}
  void playAd() {}
  void DeactivatePannels();
  void displayToast();
  void Exit();

 private:
  void on_enable() override;
  void on_start() override;
  void on_frame() override;
  Routine turnOff();
  void switch_music(bool on);
  void switch_sound(bool on);
  static void show_pair(const std::vector<Ref<Object>>& items, bool shown);

  bool has_chosen_ = false;
};

}  // namespace game
