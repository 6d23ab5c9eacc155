#pragma once

#include "game/foundation/flow/singletons.hpp"

namespace game {

/// Something that stops with the game and goes on with it.
class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void OnGamePause() = 0;
  virtual void OnGameResume() = 0;
};

/// Pauses and resumes whatever has registered.
class _PauseManager final : public _CustomUtilities::PersistentSingleton<_PauseManager> {
 public:
  std::vector<IPausable*> onPause, onResume;  ///< not owned: each takes itself out before it goes
  bool isPaused = false;

  static void describe(Reflection<_PauseManager>& r);

  void AddToPause(IPausable& p);
  /// Takes out its latest registration.
  void RemoveFromPause(IPausable& p);
  void Pause();
  void Resume();
  void TogglePause();
};

/// Loads a scene over a few frames; it comes in at once, or when a key goes down once it is ready.
class _SceneManager final : public _CustomUtilities::PersistentSingleton<_SceneManager> {
 public:
  void LoadNewSceneAsychronous(const std::string& sceneName, Key sceneActivationInputKey,
                               bool activateSceneAfterLoading);
  void LoadNewSceneAsychronous(int sceneIndex, Key sceneActivationInputKey, bool activateSceneAfterLoading);
  Routine AsychronousSceneLoad(Key keyCode, bool loadSceneWithSceneIndex, bool activateScene, std::string sceneName,
                               int sceneIndex);
};

enum class eGameState { MainMenu, LevelSelection, Gameplay, GamePause, LevelPassed, LevelFailed, GameOver };
enum class eLevelSelect { Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7, Level_8, Level_9, Level_10 };
enum class eControllerType { Fighter_Plane, Helicopter };

/// What the truck screens are doing: the pause toggle writes it.
class _GameManager final : public Behaviour {
 public:
  static inline Ref<_GameManager> Instance;

  eGameState currentGameState = eGameState::MainMenu;

  static void describe(Reflection<_GameManager>& r);
  Routine Timer_To_Activate_Object(float time, Ref<Object> go);

 private:
  void on_create() override;
};

class LevelManager_ViewPresenter;

/// The chosen level and the kind of vehicle, for the hazards that ask.
class _GameplayManager final : public Behaviour {
 public:
  static inline Ref<_GameplayManager> Instance;

  bool Debug_Mode = false;
  Ref<LevelManager_ViewPresenter> levelManagerViewPresenter;
  eLevelSelect selectLevel = eLevelSelect::Level_1;
  eControllerType SelectedController = eControllerType::Fighter_Plane;

  static void describe(Reflection<_GameplayManager>& r);

 private:
  void on_create() override;
  void on_start() override;
};

namespace _ClassExtensions {

/// A plain test of the handle: one to a destroyed component still counts as set.
template <class T>
bool IsNull(const Ref<T>& c) {
  return !c.was_set();
}

}  // namespace _ClassExtensions

}  // namespace game
