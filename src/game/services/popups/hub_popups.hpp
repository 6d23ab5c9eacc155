/*
 * Gives the hub's popups a common entrance and a thin class each. HubPopup plays the entrance when
 * a popup is enabled, MessagePopup adds a text that can be set from outside, and the final classes
 * add their own actions. A popup that overrides on_enable must call HubPopup's version to keep the
 * entrance.
 */
#pragma once

#include "game/menus/hub/main_menu.hpp"

// The hub's small popups. None of them reaches an outside service.
namespace game {

/// They all enter in the same way.
class HubPopup : public HubPage {
 protected:
  void on_enable() override { play_entrance({.time = 1.5f}, {.time = 1, .delay = 0.5f, .stagger = 0.2f}); }
};

/// A popup whose message its opener may choose.
class MessagePopup : public HubPopup {
 public:
  Ref<Text> dynmaicText;

  static void describe(Reflection<MessagePopup>& r);
  // Needs dynmaicText to be set before the first call.
  void AssignText(const std::string& str) { dynmaicText->text = str; }
};

class RateUs_QX final : public MessagePopup {
 public:
  static void describe(Reflection<RateUs_QX>& r) { r.base<MessagePopup>().action("RateUs", &RateUs_QX::RateUs); }
  void RateUs() {}
};

class Share_QX final : public MessagePopup {
 public:
  static void describe(Reflection<Share_QX>& r) { r.base<MessagePopup>().action("ShareUs", &Share_QX::ShareUs); }
  void ShareUs();
};

class LikeUs_QX final : public HubPopup {
 public:
  // Names HubPage as the base because HubPopup describes no fields or actions of its own.
  static void describe(Reflection<LikeUs_QX>& r) { r.base<HubPage>().action("LikeUs", &LikeUs_QX::LikeUs); }
  void LikeUs();
};

class moreRacingGames_QX final : public HubPopup {
 public:
  static inline bool Morebtn = false;

  std::vector<Ref<Image>> mRacingImages;

  static void describe(Reflection<moreRacingGames_QX>& r);

  void Open() override;
  void Close() override;
  void assignImages() {}
  void NavigateTo(int /*val*/) {}

 private:
  // The flag is static and outlives a page, so a new page clears what the last one left.
  void on_start() override { Morebtn = false; }
};

class logInPage_QX final : public HubPopup {
 public:
  static void describe(Reflection<logInPage_QX>& r) { r.base<Page>(); }
  void Open() override;
};

}  // namespace game
