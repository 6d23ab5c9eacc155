#pragma once

#include "game/prelude.hpp"

namespace game {

/// A car chooser that flies its camera from car to car and moves on to the next scene of the list.
class VehicleSelection final : public Behaviour {
 public:
  Ref<Object> cam;
  std::vector<Ref<Object>> cars;  ///< where the camera stands for each car
  float speed = 2.5f;
  int i = 0;
  Ref<AudioSource> aud;
  Asset<Sound> clp;

  static void describe(Reflection<VehicleSelection>& r);

  void Next() { i += 1; }
  void Back() { i -= 1; }
  void Select();
  void PreviousLevel();

 private:
  void on_frame() override;
};

struct PricesDetals {
  std::vector<int> price;
};

/// Five price tables and their copy as price records.
struct PriceInfo {
  using Table = std::array<int, 10>;
  static constexpr Table price1{0, 400, 500, 600, 800, 1000, 1200, 1500, 2000, 3000};
  static constexpr Table price2{0, 200, 400, 600, 700, 800, 900, 1000, 1000, 1000};
  static constexpr Table price3{0, 100, 200, 300, 400, 500, 600, 700, 800, 800};
  static constexpr Table price4{0, 350, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000};
  static constexpr Table price5{0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000};

  static inline std::vector<PricesDetals> priceDetailsList;

  /// Every price of every table, the tenth too.
  static void Init();
};

}  // namespace game
