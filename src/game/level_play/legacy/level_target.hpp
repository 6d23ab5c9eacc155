#pragma once

#include "game/prelude.hpp"

namespace game {

/// The controller of a legacy level: its score and target time for the end screens, its timer, and the pause board
/// with its own button.
class Leveltarget final : public Behaviour {
 public:
  static inline Ref<Object> Levelfailobj;
  /// Restart the timer when the next controller is created. Never cleared.
  static inline bool isreset = false;
  /// The board is up, and the pause button hidden.
  static inline bool ispaused = false;
  static inline int Scoretoassign = 0;
  static inline int Timetoassign = 0;
  /// The step of the controls tutorial.
  static inline int count = 0;
  static inline bool isboost = false;
  /// Skip the next intro, and so every later one.
  static inline bool skipIt = false;
  /// Game time at the timer's last restart.
  static inline float startTime = 0;
  /// Whole seconds left; nothing counts them down.
  static inline int roundedRestSeconds = 0;

  Ref<Object> Pausesetup;
  int Score = 0;
  int Targettime = 0;  ///< seconds
  std::vector<Asset<Sound>> Audiosounds;
  Asset<Picture> pausetex;
  /// The pictures of "Pausesound" while the music plays and while it is muted; by default, its own and the board's.
  Asset<Picture> sound_on, sound_off;

  static void describe(Reflection<Leveltarget>& r);
  static void ResetTimer() { startTime = static_cast<float>(game_time::now()); }

  void Pause();
  /// The finish asks for its sound.
  void Changeclip();
  void clickcontrol(Vec2 pos);

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_gui() override;
  void bring_board_in();
  void take_board_out();
  void toggle_music();
};

/// Clears the completion flag of a user level when its scene starts.
class TimerScript final : public Behaviour {
  void on_start() override;
};

class ScoreManager final : public Behaviour {
 public:
  static inline int score = 0;
};

}  // namespace game
