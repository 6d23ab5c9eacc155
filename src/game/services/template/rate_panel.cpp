/*
 * Takes a rating or a visit to the store, and puts the rating panel away after either. RateUs
 * redraws the stars and shows a message for a while; PopUP opens the link. Both end in
 * close_for_good, which restores normal speed and sets the mark that the rating is done.
 */
#include "game/services/template/rate_panel.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/level_play/template/hud.hpp"

namespace game {
namespace {

constexpr float message_time = 2;

}  // namespace

static const Register<ratursScript, RateUsPanel_ViewPresenter, RewardedVideoManager> registered;

void ratursScript::describe(Reflection<ratursScript>& r) {
  r.field("star", &ratursScript::star).field("FilledStar", &ratursScript::FilledStar);
  r.field("Stars", &ratursScript::Stars).field("Message", &ratursScript::Message);
  r.field("store_link", &ratursScript::store_link);
  r.action("RateUs", &ratursScript::RateUs).action("PopUP", &ratursScript::PopUP);
}

void ratursScript::RateUs(int value) {
  // The value is the index of the tapped star, counted from 0. A 2 among five stars gives stars 3
  // and 4 the `star` picture and leaves 0 to 2 as they were.
  for (int i = value + 1; i < count_of(Stars); ++i) {
    if (auto* image = Stars[i] ? Stars[i]->object().get<Image>() : nullptr) image->sprite = star;
  }
  if (Message) Message->show();
  start(hide_message());
  close_for_good();
}

void ratursScript::PopUP() {
  links::open(store_link);
  close_for_good();
}

void ratursScript::close_for_good() {
  if (_UIController::Instance) _UIController::Instance->Rateus_Panel_Away();
  game_time::set_scale(1);
  if (_DataManager::Instance) _DataManager::Instance->RateUs = 1;
}

Routine ratursScript::hide_message() {
  co_await seconds(message_time);
  if (Message) Message->hide();
}

}  // namespace game
