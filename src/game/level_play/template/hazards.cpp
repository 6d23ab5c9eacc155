/*
 * Handles explosions that fail the level and coins that the rider picks up. Both explosions show
 * their effect at once and raise the fail event from a delayed routine, so the player sees the
 * blast before the level ends. One hides the whole object, the other throws its child bodies
 * apart.
 */
#include "game/level_play/template/hazards.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/managers.hpp"
#include "game/foundation/template/sound_players.hpp"

namespace game {
namespace {

constexpr float blast_fail_delay = 0.6f, scatter_fail_delay = 4;

}  // namespace

static const Register<CollisionEx, ExplosionEffect, GainCoinScript> registered;

void CollisionEx::describe(Reflection<CollisionEx>& r) {
  using C = CollisionEx;
  r.field("camera", &C::camera).field("_cameraSpawnPosition", &C::_cameraSpawnPosition);
  r.field("explosion_ps", &C::explosion_ps).field("explosion_sfx", &C::explosion_sfx);
  r.field("audio_source", &C::audio_source);
  r.action("Explode", &C::Explode);
}

Object* CollisionEx::Manager() {
  // The tag search is repeated only while nothing has been found; after that the stored object is
  // used.
  if (!manager) manager = find_tagged("Manager");
  return manager.get();
}

_GameManager* CollisionEx::_Game_Manager() {
  if (_ClassExtensions::IsNull(_gameManager)) {
    if (const Object* found = Manager()) _gameManager = found->get<_GameManager>();
  }
  return _gameManager.get();
}

void CollisionEx::on_collision_enter_3d(const Collision3D& collision) {
  log::debug("layer: {}", collision.other.object().layer());
}

void CollisionEx::on_trigger_enter_3d(Collider3D& other) {
  log::debug("trigger tag: {}", other.tag());
  if (other.tag() != "Water") return;
  // A kinematic body no longer answers to forces or gravity, so whatever enters the water stops
  // being moved by physics.
  if (auto* body = other.object().get<Body3D>()) body->set_kinematic(true);
}

void CollisionEx::Explode() {
  if (explosion_ps) {
    explosion_ps->object().show();
    explosion_ps->play();
  }
  if (audio_source && explosion_sfx) audio_source->play_once(explosion_sfx);
  // The rest is left to a routine because it has to wait before the object may vanish.
  start(blow_up());
}

Routine CollisionEx::blow_up() {
  const bool flies =
      _GameplayManager::Instance && _GameplayManager::Instance->SelectedController == eControllerType::Helicopter;
  // Only a helicopter gets the extra camera, placed with the position and rotation of the spawn
  // marker. The marker and the template are both optional.
  if (flies && camera && _cameraSpawnPosition) {
    spawn(*camera, {.position = _cameraSpawnPosition->position(), .rotation = _cameraSpawnPosition->rotation()});
  }
  co_await seconds(blast_fail_delay);
  if (explosion_ps) explosion_ps->object().hide();
  // Hidden only after the wait, so the object stays in view for the first 0.6 s of the blast. The
  // fail event comes last.
  object().hide();
  _EventManager::OnLevelFailed.raise();
}

void ExplosionEffect::describe(Reflection<ExplosionEffect>& r) {
  r.field("MinForce", &ExplosionEffect::MinForce).field("MaxForce", &ExplosionEffect::MaxForce);
  r.field("Radius", &ExplosionEffect::Radius);
  r.action("Explode", &ExplosionEffect::Explode);
}

void ExplosionEffect::on_frame() {
  if (input::key_held(Key::space)) Explode();
}

void ExplosionEffect::Explode() {
  for (Object& child : object().children()) {
    auto* body = child.get<Body3D>();
    // Children without a 3D body are left where they are.
    if (!body) continue;
    // Physics ignores forces on a kinematic body, so this must come before the push.
    body->set_kinematic(false);
    // The force is drawn anew for each child, so the pieces fly apart unevenly from the parent's
    // position.
    body->add_explosion_force(dice().between(MinForce, MaxForce), object().position(), Radius);
    body->set_uses_gravity(true);
  }
  start(LevelFailed());
}

Routine ExplosionEffect::LevelFailed() {
  // The pieces get 4 s to scatter before the level counts as failed.
  co_await seconds(scatter_fail_delay);
  _EventManager::OnLevelFailed.raise();
}

void GainCoinScript::on_trigger_enter(Collider2D& other) {
  log::debug("{}", other.name());
  // Only these two colliders collect. The bike's other parts pass through, so one pass does not
  // pay once for each part.
  if (other.name() != "HeadCollision" && other.name() != "StarCollider") return;
  _DataManager::add_coins(1);
  if (SoundManagers::instance) SoundManagers::instance->sluggerEffect();
  // Hiding the parent removes the whole coin, this trigger included, so it cannot be collected
  // again.
  if (Object* parent = object().parent()) parent->hide();
}

}  // namespace game
