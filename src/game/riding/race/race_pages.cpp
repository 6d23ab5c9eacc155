/*
 * Leads from choosing a race world to the start of the race. Selecting a world marks the game as a
 * race and opens the connecting page, which draws numbers for both racers, shows a search, counts
 * the fee down into a pot and then enters the level. The pages pass their choices on through
 * static fields and settings, so these must be written before the next page or level opens. The
 * helmet pictures of both racers are chosen here too.
 */
#include "game/riding/race/race_pages.hpp"

#include "game/garage/hub/garage_page.hpp"
#include "game/garage/hub/store_page.hpp"
#include "game/menus/hub/small_pages.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/wiring/ride/race.hpp"

namespace game {
namespace {

/// Stands in for the player's coins, so that every race is open to all.
constexpr int entry_credit = 100000;
constexpr int player_numbers = 30, opponent_numbers = 100;
constexpr int most_dots = 3;

}  // namespace

static const Register<SelectMultiPlayerWorld, ConnectingPlayers, RacerHelmet> registered;

void SelectMultiPlayerWorld::describe(Reflection<SelectMultiPlayerWorld>& r) {
  using Self = SelectMultiPlayerWorld;
  r.base<HubPage>().field("connectingPlayersRef", &Self::connectingPlayersRef);
  r.field("selectWorldRef", &Self::selectWorldRef).field("_profileRef", &Self::_profileRef);
  r.field("StorePageRef", &Self::StorePageRef).field("FreeCashText", &Self::FreeCashText);
  r.action("SelectWorld", &Self::SelectWorld).action("OpenWoldSelection", &Self::OpenWoldSelection);
  r.action("ShowProfile", &Self::ShowProfile).action("GetFreeCash", &Self::GetFreeCash);
}

int SelectMultiPlayerWorld::selected_fee() { return fee_of(SelectWorld_QX::selectedWorld); }

// A fee equal to the credit still gets in: 100000 passes, 100001 leads to the store.
bool SelectMultiPlayerWorld::can_enter(int world) { return fee_of(world) <= entry_credit; }

void SelectMultiPlayerWorld::on_enable() {
  show_free_cash_badge();
  RacePage::on_enable();
}

void SelectMultiPlayerWorld::show_free_cash_badge() const {
  FreeCashText->text = settings::has("IsGameInstalling") ? "Claim" : "Free Cash";
  const auto added = parse_date_time(settings::get_string("FreeCashAddedTime"));
  // The badge shows when no readable date is stored or a full day has gone by. Cash added at 18:00
  // hides it until 18:00 the next day.
  FreeCashText->object().holder()->set_active(!added || local_clock::now() - *added >= std::chrono::days{1});
}

void SelectMultiPlayerWorld::SelectWorld(int worldNo) {
  if (!can_enter(worldNo)) {
    StorePageRef->Open();
    return log::error("Not enough coins , Open store{}", entry_credit);
  }
  Menu_Korvane::IsMultiPlayer = true;
  // This must come before Open(), which reads the selected world's fee into the coin texts.
  SelectWorld_QX::selectedWorld = worldNo;
  connectingPlayersRef->Open();
}

void SelectMultiPlayerWorld::OpenWoldSelection() {
  Close();
  selectWorldRef->Open();
}

void SelectMultiPlayerWorld::ShowProfile() { _profileRef->Open(); }

void ConnectingPlayers::describe(Reflection<ConnectingPlayers>& r) {
  using Self = ConnectingPlayers;
  r.base<Page>().field("ConnectText", &Self::ConnectText).field("CoinTexts", &Self::CoinTexts);
  r.field("OpponentImage", &Self::OpponentImage);
  r.action("DisconnectAndClose", &Self::DisconnectAndClose).action("CollectCoins", &Self::CollectCoins);
}

void ConnectingPlayers::Open() {
  Page::Open();
  for (const Ref<Text>& text : CoinTexts) text->text = to_text(SelectMultiPlayerWorld::selected_fee());
}

void ConnectingPlayers::on_enable() {
  const int player = dice().whole(0, player_numbers);
  // Starting out equal forces a first draw, and a clash forces another, so the racers never share
  // a number. The opponent's wider range keeps other numbers on offer.
  int opponent = player;
  while (opponent == player) opponent = dice().whole(0, opponent_numbers);
  settings::set_int("PlayerIndex", player);
  settings::set_int("OpponentIndex", opponent);

  OpponentImage->hide();
  ConnectText->text.clear();
  // Left alignment keeps the word still while the dots after it come and go.
  ConnectText->align = Anchor::left;
  count = 0;
  RacePage::on_enable();
  after(1, &ConnectingPlayers::ShowConnect);
}

void ConnectingPlayers::on_disable() {
  // A page closed midway must drop its delayed calls and its countdown, or they would still carry
  // the player into the level.
  cancel_all();
  stop_tweens(object());
}

void ConnectingPlayers::connectAnim() {
  // The count runs 0, 1, 2 and back to 0, which gives one, two and three dots in turn.
  ConnectText->text = "SEARCHING" + std::string(count + 1, '.');
  count = (count + 1) % most_dots;
}

void ConnectingPlayers::CollectCoins() {
  // A call that comes after the player has closed the page must not start the countdown.
  if (!is_open()) return;
  cancel_all();
  ConnectText->align = Anchor::centre;
  tween_value(object(), static_cast<float>(SelectMultiPlayerWorld::selected_fee()), 0,
              [this](float unpaid) { UpdateText(round_to_int(unpaid)); },
              {.time = 3, .ease = Ease::linear, .on_complete = [this] { LoadLevel(); }});
}

void ConnectingPlayers::UpdateText(int unpaid) {
  for (const Ref<Text>& text : CoinTexts) text->text = to_text(unpaid);
  // The pot holds twice what has been paid, as if both racers staked the same. With a fee of 500
  // and 200 unpaid it shows 600, and 1000 at the end.
  ConnectText->text = to_text(2 * (SelectMultiPlayerWorld::selected_fee() - unpaid));
}

void ConnectingPlayers::LoadLevel() {
  ConnectText->text = "Connected";
  after(1, &ConnectingPlayers::LoadLevelWithDelay);
}

void ConnectingPlayers::LoadLevelWithDelay() {
  // Set before the level loads, since the opponent and LevelCheck read it there.
  Menu_Korvane::Is_Ai = true;
  UpgradePage_Korvane::instance->GotoLevel();
}

void RacerHelmet::describe(Reflection<RacerHelmet>& r) {
  r.field("helmets", &RacerHelmet::helmets).field("rival", &RacerHelmet::rival);
  r.field("usual_bike", &RacerHelmet::usual_bike).field("other_bike", &RacerHelmet::other_bike);
}

void RacerHelmet::on_enable() {
  const int helmet = rival ? RivalChoice::rival_bike(usual_bike, other_bike) : BikeUpgrade::current_helmet;
  // Helmets are numbered from 1 and the list from 0, so helmet 3 takes entry 2. If the lookup
  // yields no picture, the image keeps the one it has.
  if (Asset<Picture> picture = entry(helmets, helmet - 1)) object().require<Image>().sprite = std::move(picture);
}

}  // namespace game
