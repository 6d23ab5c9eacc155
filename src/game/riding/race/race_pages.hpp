#pragma once

#include "game/menus/hub/main_menu.hpp"

// The hub's way into a race against the computer. Fees and prizes are for show: no coins change hands.
namespace game {

class ConnectingPlayers;
class Profile_QX;
class StorePage_QX;

/// Every page of a race enters in the same way.
class RacePage : public HubPage {
 protected:
  void on_enable() override {
    play_entrance({.time = 0.5f, .delay = 0.5f}, {.time = 0.4f, .delay = 0.2f, .stagger = 0.1f});
  }
};

class SelectMultiPlayerWorld final : public RacePage {
 public:
  static inline Ref<SelectMultiPlayerWorld> Instance;
  static constexpr int first_world = 3;
  static inline std::array<int, 3> PayToPlay{2000, 5000, 10000};

  Ref<ConnectingPlayers> connectingPlayersRef;
  Ref<SelectWorld_QX> selectWorldRef;
  Ref<Profile_QX> _profileRef;
  Ref<StorePage_QX> StorePageRef;
  Ref<Text> FreeCashText;  ///< its parent is the badge

  static void describe(Reflection<SelectMultiPlayerWorld>& r);

  /// 0 for a world that is no race.
  static int fee_of(int world) { return entry(PayToPlay, world - first_world); }
  static int selected_fee();
  /// The one entry test of a race and of its rematch: a fee is measured against a stand-in for the wallet, never
  /// the wallet itself, since no coins change hands.
  static bool can_enter(int world);

  void SelectWorld(int worldNo);
  void OpenWoldSelection();
  void ShowProfile();
  void GetFreeCash() {}

 private:
  void on_start() override { Instance = this; }
  void on_enable() override;
  void show_free_cash_badge() const;
};

/// Searches for a rival, counts both fees into the pot and starts the race. Closing it calls the match off.
class ConnectingPlayers final : public RacePage {
 public:
  static inline Ref<ConnectingPlayers> Instance;

  Ref<Text> ConnectText;
  std::vector<Ref<Text>> CoinTexts;
  Ref<Object> OpponentImage;
  int count = 0;

  static void describe(Reflection<ConnectingPlayers>& r);

  void Open() override;
  void DisconnectAndClose() { Close(); }
  void CollectCoins();

 private:
  void on_start() override { Instance = this; }
  void on_enable() override;
  void on_disable() override;

  void ShowConnect() { every(0, 0.2f, &ConnectingPlayers::connectAnim); }
  void connectAnim();
  void UpdateText(int unpaid);
  void LoadLevel();
  void LoadLevelWithDelay();
};

/// Puts on a race card's image the helmet that its racer wears in the ride: the player's own, or the rival's, who
/// wears the helmet of his bike's number.
class RacerHelmet final : public Behaviour {
 public:
  using Pictures = std::vector<Asset<Picture>>;

  Pictures helmets;  ///< helmet n at n - 1
  bool rival = false;
  int usual_bike = 1, other_bike = 2;  ///< the rival's, as his choice in the ride takes them

  static void describe(Reflection<RacerHelmet>& r);

 private:
  void on_enable() override;
};

}  // namespace game
