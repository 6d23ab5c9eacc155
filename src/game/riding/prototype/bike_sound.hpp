#pragma once

#include "game/prelude.hpp"

namespace game {

class Pro_Bike;

/// The test bike's engine: an idle note that fades into a high one as the revs rise, a clunk at each gear change, and
/// a skid while a tyre slides or the front brake locks. Its object's first audio source is the idle note's.
class BikeSound final : public Behaviour {
 public:
  Ref<Pro_Bike> linkToBike;
  int lastGear = 0;
  Ref<AudioSource> highRPMAudio, skidSound;
  Asset<Sound> engineStartSound, gearingSound, IdleRPM, highRPM, skid;
  bool isSkidingFront = false, isSkidingRear = false;

  static void describe(Reflection<BikeSound>& r);

 private:
  void on_start() override;
  void on_frame() override;
  Routine playEngineWorkSound();
  AudioSource& main_source() const;
  void start_engine();
  void follow_skid(bool slides, bool is_fast, bool& is_skiding);
};

}  // namespace game
