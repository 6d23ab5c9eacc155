#pragma once

#include "game/prelude.hpp"

namespace game {

/// A button that switches something off and on for the rest of the run, and shows which it is on its own image.
/// Each `Kind` has a flag of its own, which is applied whenever the button is enabled.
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
  void show_status() const { thisImage->override_sprite = IsMute ? muteTex : unMuteTex; }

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
