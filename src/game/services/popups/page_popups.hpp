#pragma once

#include "game/foundation/flow/page_entrance.hpp"

// The page screens' popups. None reaches an outside service: a rating and a share only store a flag. Each popup hides
// itself as it is created, so a scene holds them active, and a later call can show them.
namespace game {

/// A popup that hides itself as it is created. The last one created of each kind is its `instance`.
template <class Self>
class SelfHidingPopup : public Behaviour {
 public:
  static inline Ref<Self> instance;

  static void describe(Reflection<SelfHidingPopup>& r) { r.action("Close", &SelfHidingPopup::Close); }
  void Close() { object().hide(); }

 private:
  void on_create() override {
    instance = static_cast<Self*>(this);
    object().hide();
  }
};

/// Asks for stars. Fewer than four offer a thank-you, which records the rating; more offer a rate button.
class RatePage final : public SelfHidingPopup<RatePage> {
 public:
  /// Told once a rating is recorded.
  static inline Event<> RateSuccessCallBack;
  static constexpr std::string_view rated_key = "IsRated";

  Ref<Object> PopUp;
  Group FillStars;
  Ref<Object> RateBtn, ThankYouBtn;
  Ref<Text> Desc;

  static void describe(Reflection<RatePage>& r);

  void Open();
  /// Fills that many stars; more than there are fill them all.
  void StarClick(int StarCount);
  void ThankYouClick();
  void RateClick() {}
};

/// Its `Open` only plays the entrance: the scene shows it first.
class SharePage final : public SelfHidingPopup<SharePage> {
 public:
  static constexpr std::string_view shared_key = "IsFBShared";

  Ref<Object> PopUp, CloseBtn;
  Ref<Text> Desc;

  static void describe(Reflection<SharePage>& r);

  void Open();
  void ShareClick();
};

/// A full-screen picture of the scene's own, which nothing in the game brings up.
class MenuAdPage final : public SelfHidingPopup<MenuAdPage> {
 public:
  Ref<Image> MenuAdImg;
  Ref<Object> CloseBtn;

  static void describe(Reflection<MenuAdPage>& r);

  void Open() {}
  /// A tap on the picture closes it; it leads nowhere.
  void MenuAdClick() { Close(); }
  void SetMenuAdTexture() {}

 private:
  void showMenuAd();
};

/// A notice of coins added, which nothing in the game brings up.
class CoinsAddedPopUp final : public SelfHidingPopup<CoinsAddedPopUp> {
 public:
  Ref<Object> PopUp, CloseBtn;
  Ref<Text> Desc, RewardDesc;

  static void describe(Reflection<CoinsAddedPopUp>& r);

  void WatchVideoClick() {}
};

/// Holds a coin label, its own text unless the scene gives one.
class CoinsStatus final : public Behaviour {
 public:
  Ref<Text> txt;

  static void describe(Reflection<CoinsStatus>& r) { r.field("txt", &CoinsStatus::txt); }

 private:
  void on_enable() override;
  void updateCoins() {}
  void Disable() {}
};

/// A rate button that goes out of use once a rating is recorded: at once while it is enabled, else at its next start.
class RateBtnHandler final : public Behaviour {
 public:
  static void describe(Reflection<RateBtnHandler>& r);

  void SuccessCallBack();
  void FailCallBack();
  void RateClicked() {}

 private:
  void on_enable() override { RatePage::RateSuccessCallBack.add(*this, &RateBtnHandler::SuccessCallBack); }
  void on_disable() override { RatePage::RateSuccessCallBack.remove(*this, &RateBtnHandler::SuccessCallBack); }
  void on_start() override;
};

}  // namespace game
