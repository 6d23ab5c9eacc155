#pragma once

#include "game/prelude.hpp"

namespace game {

class Menu final : public Behaviour {
 public:
  /// The theme index and length class of the user level that is being made or played.
  static inline int skyboxnumber = 0;
  static inline int lvldistance = 1;
  /// The legacy level in play, 1 to 13.
  static inline int Levelnumber = 1;
  /// The legacy menu opens on its level page, once.
  static inline bool islevelcomplete = false;
  /// The daily challenge was asked for.
  static inline bool Isdialymode = false;
  /// A new user level was asked for.
  static inline bool Iscreatenew = false;

  static void describe(Reflection<Menu>& r) { r.action("choose_level", &Menu::choose_level); }
  /// For a scene that starts a legacy level of its own.
  static void choose_level(int level) { Levelnumber = level; }
};

}  // namespace game
