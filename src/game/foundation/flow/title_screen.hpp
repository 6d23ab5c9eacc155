#pragma once

#include "game/prelude.hpp"

namespace game {

/// Plays the title music, fades in the object named "Title" and moves on to the menu, once the stores are open.
class Premenu final : public Behaviour {
 public:
  /// Cleared while the update notice shows, which then leads on by itself.
  static inline bool runWithOutStop = true;

  static void describe(Reflection<Premenu>& r);
  void Menu();

 private:
  void on_start() override;
};

/// Holds its settings and does nothing.
class SplashScreen final : public Behaviour {
 public:
  std::string _sceneName = "Scene_MainMenu";
  float _invokeTime = 4;
  Ref<Object> Wheel;

  static void describe(Reflection<SplashScreen>& r);
};

}  // namespace game
