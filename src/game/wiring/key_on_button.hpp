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

/// Lets a key hold a finger on the screen texture of its object, for as long as the key is down, so that keys can work
/// buttons that read the touches themselves.
class KeyAsFinger final : public Behaviour {
 public:
  Key key = Key::up;

  static void describe(Reflection<KeyAsFinger>& r) { r.field("key", &KeyAsFinger::key); }

 private:
  void on_frame() override;
  void on_disable() override;
  int finger() const;

  bool is_down_ = false;
};

/// Turns its object about z so that its x axis points at the target, as a swing arm follows its wheel.
class AimAt final : public Behaviour {
 public:
  Ref<Object> target;

  static void describe(Reflection<AimAt>& r) { r.field("target", &AimAt::target); }

 private:
  void on_late_frame() override;
};

}  // namespace game
