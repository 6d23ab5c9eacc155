#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

class LevelFail_Korvane;

/// Sets a downloaded level up in its play scene, and opens the fail panel after a crash.
class Crashsetup final : public Behaviour {
 public:
  static inline Ref<Crashsetup> mee;

  Group themes;
  Ref<LevelFail_Korvane> fail_panel;

  static void describe(Reflection<Crashsetup>& r);
  void ChangeThemeTo(int theme);

 private:
  void on_start() override;
  void on_frame() override;
  void fail();

  bool has_crashed_ = false;
};

}  // namespace game
