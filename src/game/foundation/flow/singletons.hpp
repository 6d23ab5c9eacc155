#pragma once

#include "game/prelude.hpp"

namespace game {

/// The first of a class is kept across scenes; any later one takes its whole object away. Answers whether
/// `candidate` is the kept one.
template <class T>
bool keep_first_instance(Ref<T>& kept, T& candidate) {
  if (!kept) {
    kept = candidate;
    candidate.object().keep_across_scenes();
  }
  if (kept.get() != &candidate) candidate.object().destroy();
  return kept.get() == &candidate;
}

namespace _CustomUtilities {

/// Base of a manager `T` that exists once and outlives scenes.
template <class T>
class PersistentSingleton : public Behaviour {
 public:
  /// Finds or makes it when there is none yet.
  static T& Instance() {
    if (!_instance) _instance = find_component<T>();
    if (!_instance) _instance = create_object(ComponentType::of(typeid(T)).name).template add<T>();
    return *_instance;
  }

 protected:
  void on_create() override { keep_first_instance(_instance, static_cast<T&>(*this)); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace _CustomUtilities

/// The level events of every screen set. They work without any instance.
class _EventManager final : public _CustomUtilities::PersistentSingleton<_EventManager> {
 public:
  static inline Event<bool> OnGamePaused;
  static inline Event<> OnLevelPassed;
  static inline Event<> OnLevelFailed;
  static inline Event<> OnCheckpointAchieved;
  static inline Event<bool> OnEnemyTargetLocated;
};

/// Lets its object outlive scenes; each time its scene is entered there is one more.
class DontDestroy final : public Behaviour {
  void on_create() override { object().keep_across_scenes(); }
};

}  // namespace game
