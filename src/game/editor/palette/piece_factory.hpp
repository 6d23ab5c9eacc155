#pragma once

#include "game/prelude.hpp"

namespace game {

inline constexpr const char* placed_piece_tag = "Inventory";

/// Makes the pieces that the palette asks for.
class Inventory final : public Behaviour {
 public:
  /// Where the latest piece was made.
  static inline Vec2 point;
  /// In a test ride, and while a piece is selected.
  static inline bool IsTestingModeEnabled = false;

  std::vector<Asset<Picture>> ObjImages;  ///< the catalogue's icons

  static void describe(Reflection<Inventory>& r);

  /// Makes every piece of the catalogue whose name contains `name`, along the pointer's ray; one that would lie under
  /// the road rests on its top.
  void creatObject(std::string name);
  /// Names, places and lists a new piece, and puts the handle on it.
  static void ApplyRtController(Object& obj, const std::string& name);
};

}  // namespace game
