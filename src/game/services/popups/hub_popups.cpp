/*
 * Binds the hub popups for reflection and gives them their few actions: share and like each store
 * a flag, and two pages log their opening.
 */
#include "game/services/popups/hub_popups.hpp"

#include "game/foundation/storage/player_prefs.hpp"

namespace game {

static const Register<RateUs_QX, Share_QX, LikeUs_QX, moreRacingGames_QX, logInPage_QX> registered;

void MessagePopup::describe(Reflection<MessagePopup>& r) {
  r.base<HubPage>().field("dynmaicText", &MessagePopup::dynmaicText).action("AssignText", &MessagePopup::AssignText);
}

void Share_QX::ShareUs() { PlayerPrefManager::setIntVal(PlayerPrefManager::shared, 1); }

void LikeUs_QX::LikeUs() { PlayerPrefManager::setIntVal(PlayerPrefManager::liked, 1); }

void moreRacingGames_QX::describe(Reflection<moreRacingGames_QX>& r) {
  r.base<HubPage>().field("mRacingImages", &moreRacingGames_QX::mRacingImages);
  r.action("assignImages", &moreRacingGames_QX::assignImages).action("NavigateTo", &moreRacingGames_QX::NavigateTo);
}

void moreRacingGames_QX::Open() {
  log::debug(" open mgg ");
  Page::Open();
}

void moreRacingGames_QX::Close() {
  Page::Close();
  // Cleared after the page has closed, so code run by Page::Close still sees the old value.
  Morebtn = false;
}

void logInPage_QX::Open() {
  log::debug(" open mgg ");
  Page::Open();
}

}  // namespace game
