#pragma once

#include "game/prelude.hpp"

namespace game {

/// Lets a key tap the button on its object, whenever a finger could.
class KeyOnButton final : public Behaviour {
 public:
  Key key = Key::enter;

  static void describe(Reflection<KeyOnButton>& r) { r.field("key", &KeyOnButton::key); }

 private:
  void on_frame() override;
};

}  // namespace game
