#pragma once

#include "game/prelude.hpp"

namespace game {

/// The editor's pause button and panel.
class Editortarget final : public Behaviour {
 public:
  /// Also during the editor's opening. The view stands still while it is set.
  static inline bool ispaused = false;
  static inline float startTime = 0;

  Ref<Object> PauseObject, pauseBtn;

  static void describe(Reflection<Editortarget>& r);
  static void ResetTimer() { startTime = static_cast<float>(game_time::now()); }

  void PauseGame();
  void continueGame();
  void GoHome();
  void moreGames() {}

 private:
  void on_start() override;
  void ShowPauseButton();
  /// The legacy finish asks for the camera's sound to give way to this object's.
  void Changeclip();
};

/// The question before the editor is left. Its scene shows and hides it.
class EditorExit_QX final : public Behaviour {
 public:
  static void describe(Reflection<EditorExit_QX>& r);

  void ExitYes();
  void ExitNo() {}
};

/// Loads the hub, which then opens on the user-levels popup.
void return_to_user_levels();

}  // namespace game
