#pragma once

#include "game/prelude.hpp"

namespace game {

/// Lays a passing notice, its object, on the first of `places` where it hides no button, text, card or picture of the
/// screens beneath, or else where it hides the least. It is laid once as it shows. While it shows, it stays where it
/// lies until the screen beneath has changed and come to rest, and then slides on if something has come to lie under
/// it, as when the player opens another page.
class ClearPlace final : public Behaviour {
 public:
  /// Empty siblings of the object, each at a place to try, in order. Their size is the object's.
  std::vector<Ref<Object>> places;
  /// What the notice says, if its height is to follow that text's lines: the text's box keeps its top and takes the
  /// height of the lines, and the notice grows or shrinks with it.
  Ref<Text> words;

  static void describe(Reflection<ClearPlace>& r) {
    r.field("places", &ClearPlace::places).field("words", &ClearPlace::words);
  }

  /// The place taken, counted from 0; -1 before the object has shown.
  int taken() const { return taken_; }

 private:
  void on_enable() override;
  void on_disable() override { taken_ = -1; }
  void on_frame() override;
  /// What lies beneath now, and what the notice says, as one number that changes with any of it.
  size_t look_beneath() const;
  void fit_words();
  void settle(bool slide);
  void take(int place, bool slide);

  int taken_ = -1;
  /// The sizes that the scene gave the notice, its words' box and their room, before any fitting.
  struct Designed {
    Vec2 own, box;
    float text_height;
  };
  std::optional<Designed> designed_;
  size_t settled_on_ = 0;  ///< the look beneath when the notice last settled
  size_t last_look_ = 0;
  int still_frames_ = 0;     ///< for which the look beneath has stayed the same
  int changing_frames_ = 0;  ///< since it first changed after the notice last settled
};

}  // namespace game
