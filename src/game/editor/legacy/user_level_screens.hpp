#pragma once

#include "game/prelude.hpp"

namespace game {

/// The legacy menu's user-levels page: close, download and create, and ten tabs of the online board in two groups.
/// Any press on the page holds the tabs back for two seconds.
class UserlvlBtns final : public Behaviour {
 public:
  static constexpr int tabs = 10;
  static constexpr float tab_block = 2;  // seconds

  std::array<int, tabs> tabSeries{1, 101, 201, 301, 401, 501, 601, 701, 801, 901};
  bool _boolean = false;  ///< the tabs are held back

  static void describe(Reflection<UserlvlBtns>&) {}

 private:
  void on_start() override;
  void on_frame() override;
  void BtnClicksdown(Vec2 position);
  void _booleanFalse() { _boolean = false; }
};

/// The legacy menu's download page: a field for a level code, and its download and back buttons.
class Downloadlvlbtn final : public Behaviour {
 public:
  static constexpr float shown_divisor = 2.9f, hidden_divisor = -1.6f;
  static constexpr int code_limit = 7;

  static inline Ref<Downloadlvlbtn> meee;
  /// The field's x is the screen's width over this.
  static inline float lvlnametext = -2.6f;

  std::string LevelNametext = "LEVEL CODE";
  TextStyle username_style;

  static void describe(Reflection<Downloadlvlbtn>&) {}
  /// Only capitals, digits and spaces are kept.
  static std::string kept_letters(std::string_view typed);

 private:
  void on_start() override;
  void on_frame() override;
  void on_gui() override;
  void clickcontrol(Vec2 pos);
  void downloadslideposs() {}
};

/// Older tiles of the created levels, one a stored code, from the resource "Createlvlgroup".
class createlevelsscroll final : public Behaviour {
 public:
  static inline Ref<createlevelsscroll> mee;

  std::vector<Ref<Object>> Tiles;
  Ref<Object> createbuttonsholder;
  Ref<ScreenTexture> hitareaforbuttons;
  int count = 0;
  float alphaa = 1;
  int newCount = 1;

  static void describe(Reflection<createlevelsscroll>& r);
  void setCreatedItems();

 private:
  void on_start() override { mee = this; }
};

/// Older tiles of the played levels, one a code of "ulevels", from the resource "Downloadlevelsicon".
class downloadlevelsscroll final : public Behaviour {
 public:
  static inline Ref<downloadlevelsscroll> mee;

  Ref<Object> downloadbuttonsholder;
  Ref<ScreenTexture> hitareaforbuttons;
  int count = 0;
  float alphaa = 1;
  int newCount = 1;

  static void describe(Reflection<downloadlevelsscroll>& r);
  void setDownloadedItems();

 private:
  void on_start() override { mee = this; }
};

}  // namespace game
