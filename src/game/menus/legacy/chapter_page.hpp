#pragma once

#include "game/prelude.hpp"

namespace game {

/// Sixteen chapter icons on a strip that is dragged sideways and coasts, each after the first with a lock while it is
/// closed. "archerylocks" tells how many chapters are open. A tap on an icon is noticed and leads nowhere.
class Chapterselection final : public Behaviour {
 public:
  static constexpr int chapters = 16;
  /// Entry k: chapter k + 1 is locked.
  static inline std::array<bool, chapters> locks = [] {
    std::array<bool, chapters> all{};
    all.fill(true);
    all[0] = false;
    return all;
  }();

  std::array<Ref<ScreenTexture>, chapters> icons;       ///< "icon1" to "icon16"
  std::array<Ref<ScreenTexture>, chapters> lock_marks;  ///< "lock2" to "lock16"; the first is empty
  Ref<Object> sliderpage;
  Ref<ScreenTexture> leftcurton, rightcurton, title, loadingpage;
  bool mousedown = false;
  float inix = 0, finx = 0, diff = 0;  ///< pixels
  Vec3 sliderpos{0};
  float outspeed = 0;  ///< fractions of the screen a frame
  std::string clickedon;
  bool directclick = false;

  static void describe(Reflection<Chapterselection>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void move_strip();
  void hideUnnecessary();
};

}  // namespace game
