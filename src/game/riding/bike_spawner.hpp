#pragma once

#include "game/prelude.hpp"

namespace game {

/// Puts the chosen bike and its dressed rider on the start line, counts down, and offers the stunts.
class BikeUpgrade final : public Behaviour {
 public:
  static constexpr int stunt_count = 9;

  static inline Ref<BikeUpgrade> Instance;
  // The riding selection, each from 1.
  static inline int current_bike = 1;
  static inline int current_jacket = 1;
  static inline int current_pant = 1;
  static inline int current_helmet = 1;

  std::vector<Ref<Object>> bikes;
  Ref<Object> Bike;
  std::vector<Asset<Picture>> helmets, jackets, pants;
  Ref<Object> InitialPosition;
  Ref<Text> StartText;
  int startVal = 0;
  Ref<Object> StuntImg;
  std::vector<Asset<Picture>> StuntIcons;
  int StuntNo = 1;  ///< the next one

  static void describe(Reflection<BikeUpgrade>& r);
  /// Stores `current_bike` as the bike model that rides ("CurrentCarNo", from 0), which outlives the program.
  static void store_current_bike();

  /// Hides the loading screen and starts the countdown, which holds nothing back.
  void StartGame();
  void ShowStart();
  void ShowStuntIcon();
  void HideStuntIcon();
  void ShowStunt();
  void StunctCharTexture() const;

 private:
  void on_create() override;
  void on_start() override;
};

}  // namespace game
