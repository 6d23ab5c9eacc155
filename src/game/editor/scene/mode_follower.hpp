#pragma once

#include "game/prelude.hpp"

namespace game {

/// Base of what follows the editor's switches between edit mode and test mode while it is enabled.
class ModeFollower : public Behaviour {
 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  virtual void EditorOpened() = 0;
  virtual void TestingOpened() = 0;
};

}  // namespace game
