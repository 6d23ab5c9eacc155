#pragma once

#include "game/prelude.hpp"

namespace game {

/// Holds the effects that a scene's level controller sets off.
class GameEffectsControler final : public Behaviour {
 public:
  using Effects = std::vector<Asset<Template>>;

  static inline Ref<GameEffectsControler> instance;

  Effects EndParticleEffects;
  Effects particleSystems;

  static void describe(Reflection<GameEffectsControler>& r);

 private:
  void on_create() override { instance = this; }
};

/// How many of `EndParticleEffects` a celebration uses.
inline constexpr int celebration_bursts = 3;

// These place a copy of one of the holder's effects. They give null when the scene has no such effect.
Object* place_opening_effect(Vec3 position);
Object* place_burst(int index, Vec3 position);

// The music gives way to a jingle. Without a sound player they do nothing.
void play_finish_sounds();
void play_fail_sounds();

}  // namespace game
