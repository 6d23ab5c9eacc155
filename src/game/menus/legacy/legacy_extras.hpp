#pragma once

#include "game/prelude.hpp"

// Small pieces of the legacy screens: the more-games icon and button, the day countdown, and strips of the screen
// kept as pictures and shown again.
namespace game {

/// Cycles four pictures on its texture, each for `speed` seconds.
class Moregamesanim final : public Behaviour {
 public:
  Asset<Picture> M1, M2, M3, M4;
  float speed = 0.5f;

  static void describe(Reflection<Moregamesanim>& r);

 private:
  void on_start() override;
  void show(const Asset<Picture>& picture);
  void Moregame1();
  void Moregame2();
  void Moregame3();
  void Moregame4();
};

/// The more-games button; it leads nowhere yet.
class Moregamesbtn final : public Behaviour {
 public:
  static void describe(Reflection<Moregamesbtn>& r);
  void MoreGames() {}
};

/// A countdown of a day into the text "CountDowntimer", while `startime` is set. It lives across scene loads, and
/// stops at 0:0:0.
class timers final : public Behaviour {
 public:
  static inline Ref<ScreenText> displaytimer;
  bool startime = false;
  int hou = 23, min = 59;
  float sec = 60;
  std::string timedis;
  Ref<WorldText> text;

  static void describe(Reflection<timers>& r);

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void write(std::string shown);
};

/// Takes up to two strips of the screen, the middle of its width, as PNG data kept for the life of the program.
class capture final : public Behaviour {
 public:
  static constexpr int slots = 10;
  static inline int Count = 0;
  static inline std::array<std::vector<uint8_t>, slots> Photosarray;
  static inline Ref<capture> Mee;
  std::vector<Asset<Picture>> tex = std::vector<Asset<Picture>>(slots);

  static void describe(Reflection<capture>& r);

  Routine Capturedata1(bool Snap);
  void take() { start(Capturedata1(true)); }
  static void Resetcapture();

 private:
  void on_start() override { Mee = this; }
};

/// Shows the latest capture on its first image, then empties the store.
class showphotos final : public Behaviour {
 public:
  std::vector<Asset<Picture>> Textures = std::vector<Asset<Picture>>(capture::slots);
  std::vector<Ref<engine::Image>> Image;
  Asset<Picture> Spr1;

  static void describe(Reflection<showphotos>& r);
  void ShowImage();
};

}  // namespace game
