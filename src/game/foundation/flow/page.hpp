#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// A page or popup of the current game: it is open while its object is active.
class Page : public Behaviour {
 public:
  Group objectsType1, objectsType2, objectsType3;
  float val = 1000;  ///< how far its sliding elements travel, in pixels

  static void describe(Reflection<Page>& r);

  virtual void Open() { object().show(); }
  virtual void Close() { object().hide(); }
  bool is_open() const { return object().is_active(); }

 protected:
  /// The usual entrance: the first group drops in from above, the second grows and the third fades in.
  void play_entrance(Entrance drop, Entrance grow) const;
};

/// Whether something that is no part of `page` takes a touch at the middle of the screen: a popup over it, or another
/// page. A back key that finds its page covered belongs to whatever covers it.
bool is_covered(const Object& page);

}  // namespace game
