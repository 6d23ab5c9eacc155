#pragma once

#include "game/prelude.hpp"

namespace game {

/// A save point or a star; on an object named "BombShape", a bomb. Stars and bombs take their parent with them.
class BikeTrigger final : public Behaviour {
 public:
  enum class triggerType { isSavePoint, isStar };

  triggerType Type = triggerType::isSavePoint;
  Ref<Renderer> savePointLight;
  Ref<Light> savePointLight2;
  Ref<Component> aaaC;

  static void describe(Reflection<BikeTrigger>& r);

 private:
  void on_trigger_enter(Collider2D& other) override;
  void explode(const Collider2D& wheel);
  void pass_save_point(const Collider2D& body);
  Object& whole_piece() const { return object().parent() ? *object().parent() : object(); }
};

/// Tagged "stunttrigger" it offers a stunt; named "WheelyHelp" it explains the wheelie, once ever.
class StuntTrigger final : public Behaviour {
  void on_trigger_enter(Collider2D& other) override;
};

/// An invisible zone. By its tag it steers the opponent, changes the view or boosts; named "Fire_trigger…" it lights
/// the fire of the same name with an "a" behind it.
class Checkcamtrigger final : public Behaviour {
 public:
  bool make_forward = false, make_back = false, make_leanright = false, make_leanleft = false;
  bool Rot_zero = false, addForce_ai = false, ClearForce_ai = false;
  std::string orginalName;

  static void describe(Reflection<Checkcamtrigger>& r);

 private:
  void on_start() override;
  void on_trigger_enter(Collider2D& other) override;
  void steer_opponent() const;
  void change_view() const;
  void light_fire();
};

class CheckPointMsg final : public Behaviour {
 public:
  Ref<Object> FlashingButton, Msg;

  static void describe(Reflection<CheckPointMsg>& r);
  void StopFlasher() { FlashingButton->hide(); }

 private:
  void on_start() override { FlashingButton->show(); }
  void on_trigger_enter_3d(Collider3D&) override { Msg->show(); }
};

/// Sends "Startnow" upwards from `Refobj` when a front wheel enters, once, until it is sent "Reset".
class Checktriggeraction final : public Behaviour {
 public:
  bool Isaction = false;  ///< spent
  Ref<Object> Refobj;

  static void describe(Reflection<Checktriggeraction>& r);
  void Reset() { Isaction = false; }

 private:
  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider2D& other) override;
  void fire();
};

}  // namespace game
