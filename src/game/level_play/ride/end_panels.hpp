#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// Loads the hub, which then opens on its level page.
void return_to_level_selection();

/// What the complete and the fail panel share: their ways out, and their first two groups of parts.
class EndPanel : public Behaviour {
 public:
  Group objectsType1;  ///< slide in
  Group objectsType2;  ///< grow in, one after another
  float val;           ///< the length of a slide
  Ref<Text> textToShow;

  static void describe(Reflection<EndPanel>& r);

  virtual void Open() { object().show(); }
  void Close();
  void Replay();
  void GoHome();

 protected:
  explicit EndPanel(float slide) : val(slide) {}
};

class LevelComplte_Korvane final : public EndPanel {
 public:
  static constexpr std::array<std::string_view, 3> BadgeNames{"Good Job!", "Exciting Drive!", "You did it!"};
  // Places in `objectsType2`.
  static constexpr int regular_badge = 2;
  static constexpr int coins_label = 5;

  Group objectsType3;  ///< pop in
  Group objectsType4;  ///< fade in last
  Group objectsType5;  ///< slide in from the left
  Group objectsType6;  ///< are stamped on, with the badge text
  Ref<Object> dailyChallangeObject;
  Ref<Toggle> canShare;

  LevelComplte_Korvane() : EndPanel(200) {}
  static void describe(Reflection<LevelComplte_Korvane>& r);

  void Open() override;
  void NextLevel() { return_to_level_selection(); }
  /// Back to the editor's edit mode.
  void RetryLevelEditor();
  void Publish();
  void Shareit() {}
  void InviteFriends() {}
  void Anim2();

 private:
  void on_enable() override;
  void play_entrance();
  void end_daily_challenge();
};

class LevelFail_Korvane final : public EndPanel {
 public:
  static constexpr std::array<std::string_view, 4> failText{"Try  again now!", "You Failed!", "Track Crash!",
                                                            "Bike Busted!"};

  LevelFail_Korvane() : EndPanel(100) {}

 private:
  void on_enable() override;

  /// A ride fails once: the panel shown again after a popup keeps its title.
  bool title_drawn_ = false;
};

}  // namespace game
