#pragma once

#include "game/prelude.hpp"

namespace game {

/// The legacy loading screen: it loads the legacy level in play and shows how far it has come.
class LegacyLevelLoader final : public Behaviour {
 public:
  Ref<ScreenText> progress;

  static void describe(Reflection<LegacyLevelLoader>& r);

 private:
  void on_start() override;
  void on_frame() override;

  std::shared_ptr<SceneLoad> load_;
};

}  // namespace game
