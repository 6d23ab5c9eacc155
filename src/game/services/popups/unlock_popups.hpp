#pragma once

#include "game/foundation/flow/page.hpp"

namespace game {

class GameController;
class LevelComplte_Korvane;
class Levelfail;

/// Sets the game to normal speed when it opens and when it closes.
class UnlockPopup : public Page {
 public:
  UnlockPopup() { val = 100; }
  void Close() override;

 protected:
  void on_enable() override;
};

/// Sells the way past a failed level.
class SkipLevel_QX final : public UnlockPopup {
 public:
  Ref<LevelComplte_Korvane> levelCompRef;
  Ref<Levelfail> _levelFailRef;
  Ref<GameController> gameControllerRef;
  Ref<Page> storeRef;
  Ref<Text> coinsHave, price_label;
  int coinsToSpend = 10000;

  static void describe(Reflection<SkipLevel_QX>& r);
  /// The level being ridden is the one that bars the way, and has another after it.
  static bool would_unlock();

  void Open() override;
  /// Goes back to the fail panel.
  void Close() override;
  /// With too few coins it opens the store.
  void SkipLevel();
  void GoHome();

 private:
  void SkipSuccess();
};

/// Shows `offer` only where a skip would unlock something.
class SkipOffer final : public Behaviour {
 public:
  Ref<Object> offer;

  static void describe(Reflection<SkipOffer>& r) { r.field("offer", &SkipOffer::offer); }

 private:
  void on_enable() override { offer->set_active(SkipLevel_QX::would_unlock()); }
};

/// Gives away every bike but the last.
class oneTimeShare final : public UnlockPopup {
 public:
  static void describe(Reflection<oneTimeShare>& r);
  void ShareAndUnlock();
};

}  // namespace game
