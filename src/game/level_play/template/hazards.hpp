#pragma once

#include "game/prelude.hpp"

namespace game {

class _GameManager;

/// A thing of the level that can blow up, which fails the level; it also tells of its contacts.
class CollisionEx final : public Behaviour {
 public:
  Ref<Object> manager;
  Ref<_GameManager> _gameManager;
  Asset<Template> camera;  ///< dropped where it blew up, when the level's vehicle flies
  Ref<Object> _cameraSpawnPosition;
  Ref<Particles> explosion_ps;
  Asset<Sound> explosion_sfx;
  Ref<AudioSource> audio_source;

  static void describe(Reflection<CollisionEx>& r);
  /// The object tagged "Manager", found when first asked.
  Object* Manager();
  _GameManager* _Game_Manager();
  void Explode();

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
  void on_trigger_enter_3d(Collider3D& other) override;
  Routine blow_up();
};

/// Its children fly apart when it starts, and again each frame that Space is held; each time the level fails 4 s later.
class ExplosionEffect final : public Behaviour {
 public:
  float MinForce = 0, MaxForce = 0, Radius = 0;

  static void describe(Reflection<ExplosionEffect>& r);
  void Explode();

 private:
  void on_start() override { Explode(); }
  void on_frame() override;
  Routine LevelFailed();
};

/// A coin that a head or a star collects.
class GainCoinScript final : public Behaviour {
  void on_trigger_enter(Collider2D& other) override;
};

}  // namespace game
