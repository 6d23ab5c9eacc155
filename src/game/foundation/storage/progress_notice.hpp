#pragma once

#include "game/prelude.hpp"

namespace game {

/// Tells the player over every scene, once each time it happens and one after another, that progress cannot be saved,
/// that a store was found damaged, or that the game waits for another copy that holds a store, and why. It takes no
/// taps and goes by itself, so play goes on beneath it.
class ProgressNotice final : public Behaviour {
 public:
  Ref<Object> panel;
  Ref<Text> heading, words;

  static void describe(Reflection<ProgressNotice>& r);
  /// What the notice says of it.
  static std::string heading_of(const settings::Trouble& trouble);
  static std::string words_of(const settings::Trouble& trouble);

 private:
  void on_create() override;
  void on_frame() override;
  Routine show(settings::Trouble trouble);

  /// The episode shown last.
  int shown_ = 0;
  bool is_showing_ = false;
};

}  // namespace game
