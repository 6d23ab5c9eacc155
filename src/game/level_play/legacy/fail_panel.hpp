#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelFail_Korvane;

/// The panel after a crash on the legacy bike: 3D buttons, tapped through a camera of its own. Enabling it opens it.
class Levelfail final : public Behaviour {
 public:
  Ref<Object> Titleobj, Home, Replay, Moregames, Bg;
  Ref<Camera> targetCamera;
  Ref<LevelFail_Korvane> levelFail_QXRef;  ///< goes home and replays
  Ref<Object> pauseBtn;
  bool retryReady = false;  ///< taps are handled

  static void describe(Reflection<Levelfail>& r);
  void MakeretryReadyTrue() { retryReady = true; }
  void Enablebg();

 private:
  void on_enable() override;
  void on_frame() override;
};

}  // namespace game
