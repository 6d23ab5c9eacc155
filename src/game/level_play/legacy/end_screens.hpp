#pragma once

#include <span>

#include "game/level_play/legacy/screen_layout.hpp"

namespace game {

/// What the two legacy end screens share: the score, the cash it pays, and their ways on. Each screen's textures are
/// the children of its object.
class LegacyEndScreen : public Behaviour {
 public:
  bool nowclick = false;  ///< taps are handled
  float timebonus = 0;
  int cashtoassign = 0;

  static void describe(Reflection<LegacyEndScreen>& r);
  void Now() { nowclick = true; }
  void clickcontrol(Vec2 pos);

  /// The larger bonus unless the seconds left exceed the target time.
  static int time_bonus(int target_time, int rest_seconds);
  /// Half the total goes into the cash, which is stored.
  static int pay_into_cash(int total);
  /// The level after this one is unlocked, up to the last.
  static void unlock_next_level(int level);

 protected:
  struct Layout {
    std::span<const ScreenTween> entrance;
    bool offers_next;  ///< "Next" and "Createnew"
  };
  explicit LegacyEndScreen(Layout layout) : layout_(layout) {}

 private:
  void on_start() override;
  void on_frame() override;
  void show_score();

  Layout layout_;
};

/// The screen after a legacy level.
class NormalLevelcomplete final : public LegacyEndScreen {
 public:
  NormalLevelcomplete();
};

/// The screen after the last legacy level.
class Gamewin final : public LegacyEndScreen {
 public:
  Gamewin();
};

}  // namespace game
