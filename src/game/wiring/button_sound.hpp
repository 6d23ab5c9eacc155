#pragma once

#include "game/prelude.hpp"

namespace game {

/// Plays its audio source's clip for each tap of a button, unless the effects are switched off.
class ButtonSound final : public Behaviour {
  void on_enable() override { Button::tapped.add(*this, &ButtonSound::click); }
  void on_disable() override { Button::tapped.remove(*this, &ButtonSound::click); }
  void click(Button& button);
};

}  // namespace game
