#pragma once

#include "game/prelude.hpp"

namespace game {

/// Ties a stored int to a scene: it keeps `label` showing it, and a call can set it.
class StoredNumber final : public Behaviour {
 public:
  std::string key;
  Ref<Text> label;

  static void describe(Reflection<StoredNumber>& r);
  void store(int value) { settings::set_int(key, value); }

 private:
  void on_enable() override { show(); }
  void on_frame() override { show(); }
  void show() const;
};

}  // namespace game
