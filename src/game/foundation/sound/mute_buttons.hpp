#pragma once

#include "game/prelude.hpp"

namespace game {

/// The mixer level of the music that plays outside a sound player, as on the older screens: silent while muted.
inline constexpr std::string_view music_group = "music";

/// A button that switches something off and on for the rest of the run, and shows which it is on its own image, or
/// on its screen texture on the older screens. Each `Kind` has a flag of its own, which is applied whenever the
/// button is enabled.
template <class Kind>
class MuteButton : public Behaviour {
 public:
  static inline bool IsMute = false;

  Ref<Image> thisImage;
  Asset<Picture> muteTex, unMuteTex;

  static void describe(Reflection<MuteButton>& r) {
    r.field("muteTex", &MuteButton::muteTex).field("unMuteTex", &MuteButton::unMuteTex);
    r.action("OnClick", &MuteButton::OnClick);
  }

  void OnClick() {
    IsMute = !IsMute;
    apply();
  }

 protected:
  void show_status() const {
    const Asset<Picture>& shown = IsMute ? muteTex : unMuteTex;
    if (thisImage) thisImage->override_sprite = shown;
    if (ScreenTexture* texture = object().template get<ScreenTexture>(); texture && !thisImage)
      texture->texture = shown;
  }

 private:
  virtual void apply() = 0;
  void on_enable() override {
    thisImage = object().template get<Image>();
    apply();
  }
};

class MuteMusic final : public MuteButton<MuteMusic> {
 public:
  void updateMusicStatus();

 private:
  void apply() override { updateMusicStatus(); }

  bool was_muted_ = false;
};

class MuteSounds final : public MuteButton<MuteSounds> {
 public:
  void updateSoundsStatus();

 private:
  void apply() override { updateSoundsStatus(); }
};

}  // namespace game
