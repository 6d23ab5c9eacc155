#pragma once

#include "game/prelude.hpp"

// Effects on the material of their own object's renderer. A renderer has one material, with one texture: any other
// index or texture name is left alone.
namespace game {

class Forscrolling final : public Behaviour {
 public:
  float speed = 0;

  static void describe(Reflection<Forscrolling>& r);

 private:
  void on_frame() override;
};

class ParalexingEffect final : public Behaviour {
 public:
  float scrollSpeed = 0.5f;
  Ref<Renderer> Mat;

  static void describe(Reflection<ParalexingEffect>& r);

 private:
  void on_start() override { Mat = object().get<Renderer>(); }
  void on_frame() override;
};

class MaterialMover final : public Behaviour {
 public:
  int materialIndex = 0;
  Vec2 uvAnimationRate{1, 0};
  std::string textureName = "_MainTex";
  Vec2 uvOffset;

  static void describe(Reflection<MaterialMover>& r);

 private:
  void on_late_frame() override;
};

/// Runs chevrons across a panel, or along it when it lies in `front`.
class ArrowPanelAnimation final : public Behaviour {
 public:
  float AnimationSpeed = 1;
  bool front = false, backward = false, ToLeft = false;
  int indexValue = 0;
  bool StartAnimation = true;

  static void describe(Reflection<ArrowPanelAnimation>& r);

 private:
  void on_physics_step() override;
};

class EmissionController final : public Behaviour {
  void on_start() override { object().require<Renderer>().material().emission = colours::red; }
};

/// Ripples its mesh.
class Waves final : public Behaviour {
 public:
  float scale = 10, speed = 1, power = 0.3f;

  static void describe(Reflection<Waves>& r);

 private:
  void on_frame() override;

  Asset<Mesh> base_;
};

}  // namespace game
