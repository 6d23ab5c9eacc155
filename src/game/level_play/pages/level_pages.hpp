#pragma once

#include "game/prelude.hpp"

// The pages of a level in the page screens. The current game's rides end on the same complete and fail pages.
namespace game {

class LoadingPage;

/// A page over a level, which runs on at full speed once it is closed.
class LevelPage : public Behaviour {
 public:
  static void describe(Reflection<LevelPage>& r);

  void Close();

 protected:
  void show_at_time_scale(float scale);
};

/// A page from which the player goes back to the menu.
class LevelEndPage : public LevelPage {
 public:
  static void describe(Reflection<LevelEndPage>& r);

  void Next();
  void MoreGames() {}
  void WatchVideo() {}
};

class LevelCompletePage final : public LevelEndPage {
 public:
  /// Off on a ride that is no level of the page screens, such as the test bike's track.
  bool unlocks_next = true;

  static void describe(Reflection<LevelCompletePage>& r);

  /// Also unlocks the page screens' next level.
  void Open();
};

class LevelFailPage final : public LevelEndPage {
 public:
  Ref<Text> TargetStunt, StuntPerformed;

  static void describe(Reflection<LevelFailPage>& r);

  void Open();
};

class PausePage final : public LevelPage {
 public:
  static void describe(Reflection<PausePage>& r);

  void Open() { show_at_time_scale(0); }
  void ContinueTheGame() { Close(); }
  /// Gives the level up.
  void Retry();
};

class InGameUIManager final : public Behaviour {
 public:
  static inline Ref<InGameUIManager> Obj;
  /// A level has been entered, so the page screens' menu opens on its bike page.
  static inline bool isFromIngame = false;

  Ref<LevelCompletePage> _levelcompletepage;
  Ref<LevelFailPage> _levelfailpage;
  Ref<LoadingPage> _loadingpage;
  Ref<PausePage> _pausepage;

  static void describe(Reflection<InGameUIManager>& r);

  void ShowLevelCompletePage() { _levelcompletepage->Open(); }
  void ShowLevelFailPage() { _levelfailpage->Open(); }
  void ShowPausepage() { _pausepage->Open(); }
  void ShowLoadingPage();

 private:
  void on_start() override;
};

/// The finish of a level with 3D physics.
class FinishTrigger final : public Behaviour {
  void on_collision_enter_3d(const Collision3D& collision) override;
};

}  // namespace game
