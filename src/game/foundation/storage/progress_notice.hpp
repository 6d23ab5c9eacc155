#pragma once

#include "game/prelude.hpp"

namespace game {

/// Tells the player over every scene, once each time it happens, that progress cannot be saved or was found damaged,
/// and why. It takes no taps and goes by itself, so play goes on beneath it.
class ProgressNotice final : public Behaviour {
 public:
  Ref<Object> panel;
  Ref<Text> heading, words;

  static void describe(Reflection<ProgressNotice>& r);

 private:
  void on_create() override;
  void on_frame() override;
  Routine show();

  int shown_ = 0;
};

}  // namespace game
