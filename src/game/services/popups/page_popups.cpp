/*
 * Opens and animates the rating, sharing, ad and coin popups, and keeps the rate button in step
 * with a stored answer. RatePage and SharePage store a flag before they close. RatePage also
 * raises RateSuccessCallBack, and RateBtnHandler reads the same rated_key at start to decide
 * whether its button can be pressed.
 */
#include "game/services/popups/page_popups.hpp"

namespace game {
namespace {

constexpr std::string_view yes = "true";
constexpr int rate_button_stars = 4;
constexpr float drop_height = 1000;  // canvas units
constexpr float close_button_wait = 2.5f;

void drop_in(Object& popup) {
  // The resting place is set first because the move ends where the popup stands; reopening in
  // mid-drop would otherwise leave it too high.
  popup.set_local_position({});
  move_from(popup, {.y = drop_height, .time = 0.4f, .ease = Ease::spring, .space = Space::local});
}

/// The close button stays out of sight for a while, then springs up.
void pop_in_later(Object& button, float time) {
  scale_from(button, {.x = 0, .y = 0, .time = time, .delay = close_button_wait, .ease = Ease::spring});
}

}  // namespace

static const Register<RatePage, SharePage, MenuAdPage, CoinsAddedPopUp, CoinsStatus, RateBtnHandler> registered;

void RatePage::describe(Reflection<RatePage>& r) {
  using R = RatePage;
  r.base<SelfHidingPopup<R>>().field("PopUp", &R::PopUp).field("FillStars", &R::FillStars);
  r.field("RateBtn", &R::RateBtn).field("ThankYouBtn", &R::ThankYouBtn).field("Desc", &R::Desc);
  r.action("Open", &R::Open).action("StarClick", &R::StarClick).action("ThankYouClick", &R::ThankYouClick);
  r.action("RateClick", &R::RateClick);
}

void RatePage::Open() {
  object().show();
  // Clears the last visit's stars and buttons, so neither button is in view until a star is
  // chosen.
  set_all_active(FillStars, false);
  ThankYouBtn->hide();
  RateBtn->hide();
  drop_in(*PopUp);
}

void RatePage::StarClick(int StarCount) {
  RateBtn->hide();
  ThankYouBtn->hide();
  // Three stars fill indices 0 to 2 and bring the thank-you button; four or more bring the rate
  // button.
  for (int i = 0; i < count_of(FillStars); ++i) FillStars[i]->set_active(i < StarCount);
  (StarCount < rate_button_stars ? ThankYouBtn : RateBtn)->show();
}

void RatePage::ThankYouClick() {
  settings::set_string(rated_key, yes);
  // Raised after the flag is stored, so listeners that read it find the new value.
  RateSuccessCallBack.raise();
  Close();
}

void SharePage::describe(Reflection<SharePage>& r) {
  using S = SharePage;
  r.base<SelfHidingPopup<S>>().field("PopUp", &S::PopUp).field("CloseBtn", &S::CloseBtn).field("Desc", &S::Desc);
  r.action("Open", &S::Open).action("ShareClick", &S::ShareClick);
}

void SharePage::Open() {
  drop_in(*PopUp);
  pop_in_later(*CloseBtn, 0.5f);
}

void SharePage::ShareClick() {
  settings::set_string(shared_key, yes);
  Close();
}

void MenuAdPage::describe(Reflection<MenuAdPage>& r) {
  using M = MenuAdPage;
  r.base<SelfHidingPopup<M>>().field("MenuAdImg", &M::MenuAdImg).field("CloseBtn", &M::CloseBtn);
  r.action("Open", &M::Open).action("MenuAdClick", &M::MenuAdClick).action("SetMenuAdTexture", &M::SetMenuAdTexture);
}

void MenuAdPage::showMenuAd() {
  object().show();
  // Runs on real time, so the fade goes on while game time is paused.
  fade_to(MenuAdImg->object(), {.alpha = 1, .time = 1, .real_time = true});
  // Back to full size first: a pop cut short would leave a smaller scale as the next one's target.
  CloseBtn->set_local_scale(Vec3{1});
  pop_in_later(*CloseBtn, 0.4f);
}

void CoinsAddedPopUp::describe(Reflection<CoinsAddedPopUp>& r) {
  using C = CoinsAddedPopUp;
  r.base<SelfHidingPopup<C>>().field("PopUp", &C::PopUp).field("CloseBtn", &C::CloseBtn);
  r.field("Desc", &C::Desc).field("RewardDesc", &C::RewardDesc).action("WatchVideoClick", &C::WatchVideoClick);
}

void CoinsStatus::on_enable() {
  // A text assigned beforehand is kept; the lookup on its own object is the fallback.
  if (!txt) txt = object().get<Text>();
}

void RateBtnHandler::describe(Reflection<RateBtnHandler>& r) {
  using R = RateBtnHandler;
  r.action("SuccessCallBack", &R::SuccessCallBack).action("FailCallBack", &R::FailCallBack);
  r.action("RateClicked", &R::RateClicked);
}

void RateBtnHandler::on_start() {
  // The default of "false" keeps the button usable until the key is stored.
  object().require<Button>().set_interactable(settings::get_string(RatePage::rated_key, "false") != yes);
}

void RateBtnHandler::SuccessCallBack() {
  log::debug("Rated: the rate button goes out of use");
  object().require<Button>().set_interactable(false);
}

void RateBtnHandler::FailCallBack() {
  log::debug("Not rated: the rate button is back in use");
  object().require<Button>().set_interactable(true);
}

}  // namespace game
