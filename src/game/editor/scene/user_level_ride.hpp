#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// Sets a fetched level up in its play scene: its theme, its pieces and the kill plane below them. It opens the fail
/// panel after each crash of the older bike.
class Crashsetup final : public Behaviour {
 public:
  static inline Ref<Crashsetup> mee;

  /// One for each theme index.
  Group themes;
  std::vector<Ref<Object>> objects;
  Ref<Object> dummyBike, originalBike;
  float Lowestvaluey = 0;
  Ref<Object> NewlevelCompletesetup;

  static void describe(Reflection<Crashsetup>& r);

  /// A theme index outside 0..3 shows the first theme.
  void ChangeThemeTo(int theme);
  void Lowestvalue();
  /// Puts a new bike at the last save point, or at the start.
  Routine resetBikea();

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
