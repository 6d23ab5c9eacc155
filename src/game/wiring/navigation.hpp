#pragma once

#include "game/prelude.hpp"

namespace game {

/// Scene changes for scene files to call. They need no instance: `tap="Scenes.load(Menu)"`.
class Scenes final : public Behaviour {
 public:
  static void describe(Reflection<Scenes>& r);

  static void load(const std::string& name) { scenes::load(name); }
  static void reload() { scenes::reload(); }
  /// Every scene that is entered through the loading screen calls this when it is ready.
  static void hide_loading_screen();
};

/// All there is in the scene "Menu" at first: it shows the older screen set that the player has entered, and
/// otherwise goes straight on to the hub, so that no set starts merely on the way there.
class ScreenSetRouter final : public Behaviour {
 public:
  struct Set {
    std::string name;
    Asset<Template> screens;

    static void describe(Reflection<Set>& r);
  };
  std::vector<Set> sets;

  static void describe(Reflection<ScreenSetRouter>& r);
  /// From now until `leave`, "Menu" shows this set.
  static void enter(const std::string& name);
  static void leave() { entered_.clear(); }
  /// Leaves the set for the hub, through the loading screen.
  static void to_hub();

 private:
  void on_start() override;

  static inline std::string entered_;
};

}  // namespace game
