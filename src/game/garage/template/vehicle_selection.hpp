#pragma once

#include "game/prelude.hpp"

namespace game {

/// The truck menu's showroom: one vehicle at a time slides into the middle, four bars show its specs, and one not
/// yet owned shows its price and can be bought with the truck screens' coins. The one in view is the stored choice.
class PlayerSelection final : public Behaviour {
 public:
  static inline Ref<PlayerSelection> instance;

  std::vector<Ref<Object>> _Player;
  Ref<Object> cam;
  int currentMaterial = 0;
  Ref<Button> PlayButton;
  std::vector<int> CharacterPrice;
  Ref<Text> PriceText;
  std::vector<int> isBuy;  ///< 1 for each vehicle owned
  Ref<Object> OutLeft, Inner, OutRight;
  Ref<Image> Bar1, Bar2, Bar3, Bar4;
  Ref<Object> BuyPanel, buyLock, UnsufficientBalance;
  Ref<Button> Nex, Pre;
  Ref<Text> Earning;

  static void describe(Reflection<PlayerSelection>& r);

  void Next();
  void Previous();
  void SetValue(int CarVal);
  void BuyPlayer();
  void NotEnoughBalance();
  void SpecsPannelShow();
  void CharacterToBuy(int index);
  void StartIdle() { fire("Idle"); }
  void StartTrot() { fire("Trot"); }
  void reAnimateTopBar() {}
  void Play() {}
  void PauseSpline() {}
  void KeepRotating() {}

 private:
  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void fire(const std::string& trigger) const;
  void move_vehicle(int index, const Ref<Object>& place, float time) const;
  void choose(int index) const;
  void show_coins() const;
  bool owns(int index) const { return has_index(isBuy, index) && isBuy[index] != 0; }
};

/// Circles the showroom's vehicle: a drag turns it, and with no finger on the screen it drifts round by itself.
class CameraRotate final : public Behaviour {
 public:
  static inline Ref<CameraRotate> instance;

  float cameraRotateSpeed = 5;
  float simplerotate = 5;
  Ref<Object> vehicleRoot;
  float x = 0;  ///< degrees a frame
  bool IsRotate = true;

  static void describe(Reflection<CameraRotate>& r);

 private:
  void on_create() override;
  void on_frame() override;
};

}  // namespace game
