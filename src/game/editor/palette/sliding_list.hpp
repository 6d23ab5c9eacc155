#pragma once

#include "game/editor/scene/mode_follower.hpp"

namespace game {

/// A row of picture buttons, made from the one that the scene holds.
struct ButtonRow {
  Ref<Image> gob;
  std::vector<Ref<Image>> items;  ///< `gob` first

  /// The copies are named after `gob`, with a number from 0.
  void fill_up_to(int count);
};

/// What the palette and the theme picker share: a list that slides between two fixed places, and leaves in a test ride.
class SlidingList : public ModeFollower, public ButtonRow {
 public:
  Ref<Object> ListObject;
  Ref<Object> ListButton, ListButton2;  ///< the second slides with the list

  static void describe(Reflection<SlidingList>& r);
  void HideListButton() { show_buttons(false); }

 protected:
  /// `travel` leads from the closed place to the open one.
  explicit SlidingList(Vec3 travel) : travel_(travel) {}
  void slide(bool open);

 private:
  virtual void hide_list() = 0;
  void on_create() override;
  void EditorOpened() override;
  void TestingOpened() override;
  void show_buttons(bool shown);

  Vec3 travel_;
  Vec3 list_closed_at_, button_closed_at_;
};

}  // namespace game
