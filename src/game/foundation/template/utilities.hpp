#pragma once

#include "game/prelude.hpp"

namespace game::_CustomUtilities {

/// The project's layers by name; -1 for a name that it does not define.
struct ObjectLayer {
  static int named(std::string_view name);

  static inline const int Default = named("Default");
  static inline const int IgnoreRayCast = named("Ignore Raycast");
  static inline const int Ragdoll = named("Ragdoll");
  static inline const int PhysicsDefault = named("PhysicsDefault");
  static inline const int PhysicBody = named("PhysicBody");
  static inline const int PhysicsMetal = named("PhysicsMetal");
  static inline const int PhysicsWater = named("PhysicsWater");
  static inline const int Hat = named("Hat");
};

/// One bit for each layer of `ObjectLayer`, by the low five bits of its number.
struct ObjectLayerMask {
  static int of(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

  static inline const int Default = of(ObjectLayer::Default);
  static inline const int IgnoreRayCast = of(ObjectLayer::IgnoreRayCast);
  static inline const int Ragdoll = of(ObjectLayer::Ragdoll);
  static inline const int PhysicsDefault = of(ObjectLayer::PhysicsDefault);
  static inline const int PhysicBody = of(ObjectLayer::PhysicBody);
  static inline const int PhysicsMetal = of(ObjectLayer::PhysicsMetal);
  static inline const int PhysicsWater = of(ObjectLayer::PhysicsWater);
  static inline const int Hat = of(ObjectLayer::Hat);
};

/// Turns its object about its own axes while a camera sees it, or always when it draws nothing.
class RotateObject final : public Behaviour {
 public:
  float RotationSpeedX = 0, RotationSpeedY = 0, RotationSpeedZ = 0;  ///< degrees a second
  Ref<Object> MyTransform;
  Ref<Renderer> Mesh;

  static void describe(Reflection<RotateObject>& r);

 private:
  void on_create() override;
  void on_frame() override;
};

/// Walls the screen's border with a 2D edge loop, as an orthographic main camera sees it.
class ScreenEdgeCollider final : public Behaviour {
  void on_create() override;
};

/// Whether any running camera that sees the renderer's layer has part of it in view.
bool is_seen(const Renderer& renderer);

}  // namespace game::_CustomUtilities
