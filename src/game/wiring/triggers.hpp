#pragma once

#include "game/prelude.hpp"

// Behaviours that make a scene's calls when something happens.
namespace game {

/// Calls at its start step, or that much game time later.
class CallOnStart final : public Behaviour {
 public:
  Calls call;
  float delay = 0;

  static void describe(Reflection<CallOnStart>& r);

 private:
  void on_start() override;
  void run() { call.run(); }
};

/// Calls each time its object is shown, or `delay` later if it still is, and each time it is hidden.
class CallOnShow final : public Behaviour {
 public:
  Calls shown, hidden;
  float delay = 0;

  static void describe(Reflection<CallOnShow>& r);

 private:
  void on_enable() override;
  void on_disable() override;
  void run() { shown.run(); }
};

/// Calls when a key goes down. Only one listens to each key: the one that was enabled last, so a popup takes the key
/// from the page beneath it.
class CallOnKey final : public Behaviour {
 public:
  Key key = Key::escape;
  Calls call;

  static void describe(Reflection<CallOnKey>& r);

 private:
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
};

/// Calls when a press lands on its object's screen texture, wherever that is; one slid off the screen is not hit.
class CallOnPress final : public Behaviour {
 public:
  Calls call;

  static void describe(Reflection<CallOnPress>& r);

 private:
  void on_frame() override;
};

/// Calls when the window loses the focus.
class CallOnFocusLost final : public Behaviour {
 public:
  Calls call;

  static void describe(Reflection<CallOnFocusLost>& r);

 private:
  void on_app_paused(bool paused) override;
};

/// Calls when a 2D or 3D collider touches its own: any, or only one with that name or tag.
class CallOnContact final : public Behaviour {
 public:
  std::string name, tag;
  bool once = true;
  Calls call;

  static void describe(Reflection<CallOnContact>& r);

 private:
  void on_trigger_enter(Collider2D& other) override { touched(other); }
  void on_trigger_enter_3d(Collider3D& other) override { touched(other); }
  void on_collision_enter(const Collision2D& collision) override { touched(collision.other); }
  void on_collision_enter_3d(const Collision3D& collision) override { touched(collision.other); }
  void touched(const Collider& other);

  bool is_spent_ = false;
};

}  // namespace game
