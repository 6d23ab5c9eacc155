#pragma once

#include "game/prelude.hpp"

namespace game {

/// Points out the four ride buttons in turn, in the run's first ride that is no race. A tap on it hides it.
class Help final : public Behaviour {
 public:
  static inline Ref<Help> obj;
  static inline bool helpshown = false;

  Ref<Object> leftlean, rightlean, forwardbtn, backwardbtn;

  static void describe(Reflection<Help>& r);

  void Activate() { object().show(); }
  void FullDeactivate() { object().hide(); }
  void ShowIngameHelp();
  /// Makes the four pictures transparent.
  void DeActivate();

 private:
  void on_start() override;
  void on_press() override { FullDeactivate(); }
};

/// Keeps an on-screen control only if it belongs to the set in use, and swells a button while it is held.
class JoyStickTest final : public Behaviour {
 public:
  static inline bool joystickActivated = false;

  bool isJouStick = false;
  bool isNone = false;  ///< belongs to both sets

  static void describe(Reflection<JoyStickTest>& r);

 private:
  void on_create() override;
  void on_press() override { scale_button(1.5f); }
  void on_release() override { scale_button(1.3f); }
  void scale_button(float scale);
};

}  // namespace game
