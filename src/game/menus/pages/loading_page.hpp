#pragma once

#include "game/prelude.hpp"

namespace game {

/// Covers the screen while a scene is loaded directly.
class LoadingPage final : public Behaviour {
 public:
  static void describe(Reflection<LoadingPage>& r);

  void Open() { object().show(); }
  void Close() { object().hide(); }
};

}  // namespace game
