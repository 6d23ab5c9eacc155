/*
 * Spawns the particle effects of a ride from the scene's effect holder, and swaps the music for a
 * jingle when the ride ends. Both effect functions share one lookup; both sound functions stop the
 * music before they start a clip.
 */
#include "game/level_play/ride/celebration.hpp"

#include "game/foundation/sound/sound_manager.hpp"

namespace game {
namespace {

constexpr int win_jingle = 0;
constexpr int fail_jingle = 1;
constexpr int cheer = 0;

// The member pointer `list` lets one lookup serve both effect lists. The result is null when no
// holder has registered itself or when `entry` finds no effect at `index`, so test it before use.
Object* place(GameEffectsControler::Effects GameEffectsControler::*list, int index, Vec3 position) {
  if (!GameEffectsControler::instance) return nullptr;
  const Asset<Template> effect = entry((*GameEffectsControler::instance).*list, index);
  return effect ? &spawn(*effect, {.position = position}) : nullptr;
}

}  // namespace

static const Register<GameEffectsControler> registered;

void GameEffectsControler::describe(Reflection<GameEffectsControler>& r) {
  r.field("EndParticleEffects", &GameEffectsControler::EndParticleEffects);
  r.field("particleSystems", &GameEffectsControler::particleSystems);
}

Object* place_opening_effect(Vec3 position) { return place(&GameEffectsControler::particleSystems, 0, position); }

Object* place_burst(int index, Vec3 position) {
  return place(&GameEffectsControler::EndParticleEffects, index, position);
}

void play_finish_sounds() {
  if (!SoundManager::obj) return;
  SoundManager::obj->StopBgM();
  SoundManager::obj->PlaySource1Clip(win_jingle, 1);
  SoundManager::obj->PlaySource3Clip(cheer, 0);
}

void play_fail_sounds() {
  if (!SoundManager::obj) return;
  SoundManager::obj->StopBgM();
  SoundManager::obj->PlaySource1Clip(fail_jingle, 0.5f);
  SoundManager::obj->stopBikeSound();
}

}  // namespace game
