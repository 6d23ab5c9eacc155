#pragma once

#include "game/prelude.hpp"

namespace game {

/// Drags its object up and down with the pointer, 0.04 units a pixel, and tells the snap probe which object moves.
class Drag2 final : public Behaviour {
 public:
  static inline bool ishit1 = true;
  static inline bool dragStops = false;

  int normalCollisionCount = 1;
  float moveLimit = 0.1f;
  float collisionMoveFactor = 0.01f;
  float addHeightWhenClicked = 0;
  bool freezeRotationOnDrag = true;
  Ref<Camera> cam;
  Ref<Object> myTransform;
  bool canMove = false;
  float yPos = 0;
  bool freezeRotationSetting = false;
  float sqrMoveLimit = 0;
  int collisionCount = 0;
  Ref<Object> camTransform;
  float zoffset = 0, yoffset = 0;
  Vec3 offset1{0}, offset2{0};  ///< pixels

  static void describe(Reflection<Drag2>& r);

 private:
  void on_start() override;
  void on_press() override;
  void on_release() override;
  void on_physics_step() override;
  void on_collision_enter_3d(const Collision3D&) override { ++collisionCount; }
  void on_collision_exit_3d(const Collision3D&) override { --collisionCount; }
  void stop_dragging();
};

/// Keeps its object under the pointer while it is pressed, at its own depth.
class myDrag final : public Behaviour {
 public:
  std::vector<Ref<myDrag>> drgObj;
  Vec3 mPos{0};
  bool isBeingDrag = false;

  static void describe(Reflection<myDrag>&) {}

 private:
  void on_start() override { mPos = object().position(); }
  void on_press() override;
  void on_release() override { isBeingDrag = false; }
  void on_frame() override;
};

/// Forgets the selected object when its scene starts.
class checkController final : public Behaviour {
 public:
  static inline Ref<Object> gameObjectSelected;

  static void describe(Reflection<checkController>&) {}

 private:
  void on_start() override { gameObjectSelected = nullptr; }
};

}  // namespace game
