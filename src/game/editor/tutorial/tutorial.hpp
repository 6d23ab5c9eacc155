#pragma once

#include "game/prelude.hpp"

namespace game {

class TutSprite final : public Behaviour {
 public:
  std::vector<Asset<Picture>> tutImages;

  static void describe(Reflection<TutSprite>& r);
};

/// Guides a new player through the editor. The editor reports what the player does through the class-level hooks,
/// which do nothing in a scene without a tutorial.
class Tutorialhelp final : public Behaviour {
 public:
  /// What the player has just done; the value of `Helpcount`.
  enum Step { began, chose, placed, turned_last, moved_last, saw_end, saw_start, testing, finished };
  /// Where a picture's arrow points, or what happens in its place.
  enum Direction { up, right, down, left, no_arrow, move_picture };

  static inline Ref<Tutorialhelp> Obj;
  static inline bool HelpMode = true;
  static inline int Helpcount = began;
  /// The picture that is shown after a delay, from 1, and its place.
  static inline int HelpNum = 0, Xpos = 0, Ypos = 0;

  Ref<Object> Objlistpar;
  Ref<ScrollList> Inventorylist;
  Ref<Button> Inventorybtn, Snapbtn, Themebtn, Endpointbtn, Startpointbtn, Testlevelbtn;
  Ref<Object> Help_images, HelpHolder, Arrow, okBtn;

  static void describe(Reflection<Tutorialhelp>& r);

  static bool is_live() { return Obj && HelpMode; }
  static void advance() { go_to(Helpcount + 1); }
  static void go_to(int step);
  // These answer whether the piece has met that goal.
  static bool handle_turned(float angle);
  static bool handle_dropped(Vec2 place);

  void Nexthelp();
  void ShowHelp(int picture, Vec2 place, Direction direction);
  void Enableendpoint();
  void HideRTController() { Enableendpoint(); }
  void Disableobjbutton();
  void DisbleStartPoint();
  void gotoEditor();

 private:
  void on_create() override;
  void on_start() override;
  void Disableallbtns();
  /// Leaves only the palette's first item switched on.
  void Checknow() { switch_items(true); }
  void Disablescrollbar() { Inventorylist->set_enabled(false); }
  void switch_items(bool first_on);
  void show_later(int picture);
  void CallAfterDlay() { ShowHelp(HelpNum, {Xpos, Ypos}, move_picture); }
};

}  // namespace game
