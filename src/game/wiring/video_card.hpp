#pragma once

#include "engine/services/ads.hpp"
#include "game/prelude.hpp"

namespace game {

/// What the game shows in place of a rewarded video: a card that runs for some seconds and can be skipped.
class VideoCard final : public Behaviour {
 public:
  Ref<Object> card;
  Ref<Graphic> progress;
  float length = 5;  ///< real seconds

  static void describe(Reflection<VideoCard>& r);
  void skip() { end(ads::ShowResult::Skipped); }

 private:
  void on_create() override;
  void begin();
  void end(ads::ShowResult result);
};

}  // namespace game
