#pragma once

#include "game/editor/scene/mode_follower.hpp"

// Small parts of the editor scene.
namespace game {

/// Makes a scene's calls at each switch of mode.
class CallOnMode final : public ModeFollower {
 public:
  Calls editing, testing;

  static void describe(Reflection<CallOnMode>& r);
  /// Makes the present mode's calls again.
  void repeat();

 private:
  void EditorOpened() override { editing.run(); }
  void TestingOpened() override { testing.run(); }
};

class SnapSwitch final : public ModeFollower {
 public:
  Ref<Object> snapBtn;

  static void describe(Reflection<SnapSwitch>& r);
  void showShapBtn() { snapBtn->show(); }
  void hideShapBtn() { snapBtn->hide(); }
  /// Snapping stays off.
  void SnapOnOrOff() {}

 private:
  void EditorOpened() override { showShapBtn(); }
  void TestingOpened() override { hideShapBtn(); }
};

/// Plays the editor's short sounds, from the object "Soundmanager".
class Leveleditorsound final : public Behaviour {
 public:
  enum Clip { deleted = 1, moving, turning, placed };

  std::vector<Asset<Sound>> Sounds;

  static void describe(Reflection<Leveleditorsound>& r);
  /// Sends the scene's player one of its three messages, if there is a player.
  static void ask(std::string_view message, const Argument& clip = {});

  void Checksound(int Number);
  void Checksoundloop(int Number);
  void Stopsound() { source().stop(); }

 private:
  AudioSource& source() const { return object().require<AudioSource>(); }
};

/// Frees the on-screen controls from the bike that brought them.
class TargetPlayerForControls final : public Behaviour {
  void on_create() override { object().set_parent(nullptr); }
};

/// Builds a template below its object when that is first shown, so that what is never looked at costs nothing.
class SpawnOnShow final : public Behaviour {
 public:
  Asset<Template> content;

  static void describe(Reflection<SpawnOnShow>& r);

 private:
  void on_create() override { spawn(*content, {.parent = &object()}); }
};

}  // namespace game
