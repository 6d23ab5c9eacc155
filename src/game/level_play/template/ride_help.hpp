#pragma once

#include "game/prelude.hpp"

// Small parts of the truck ride's buttons.
namespace game {

/// Shows the number of the level being played, from 1.
class ChosenLevelLabel final : public Behaviour {
 public:
  Ref<Text> label;

  static void describe(Reflection<ChosenLevelLabel>& r) { r.field("label", &ChosenLevelLabel::label); }

 private:
  void on_start() override;
};

/// Hides its object when it is created if the stored flag under `key` is set, as help that has been dismissed.
class HiddenOnceStored final : public Behaviour {
 public:
  std::string key;

  static void describe(Reflection<HiddenOnceStored>& r) { r.field("key", &HiddenOnceStored::key); }

 private:
  void on_create() override;
};

/// Fades out and hides its object, help that lies over the road, once the player drives the level's truck. Only closing
/// the help stores it as read.
class HiddenOnceDriven final : public Behaviour {
 public:
  static void describe(Reflection<HiddenOnceDriven>&) {}

 private:
  void on_frame() override;
};

}  // namespace game
