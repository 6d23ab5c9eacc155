/*
 * Shows the outcome of a race and leads on from it. Opening it with the result sets the flag by
 * which the winner's picture is enlarged, fills both captions and, for a win only, counts the
 * prize up. From there the player returns to the menu or races again, and a fee he cannot cover
 * leads to the store.
 */
#include "game/riding/race/race_result.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/garage/hub/store_page.hpp"
#include "game/menus/hub/hub_controller.hpp"
#include "game/menus/hub/world_page.hpp"

namespace game {
namespace {

constexpr float winner_scale = 1.2f;

bool can_cover_fee() { return SelectMultiPlayerWorld::can_enter(SelectWorld_QX::selectedWorld); }

}  // namespace

static const Register<MultiPlayerFinish> registered;

void MultiPlayerFinish::describe(Reflection<MultiPlayerFinish>& r) {
  using Self = MultiPlayerFinish;
  r.base<Page>().field("PlayerText", &Self::PlayerText).field("OpponentText", &Self::OpponentText);
  r.field("Prize", &Self::Prize).field("Player", &Self::Player).field("Opponent", &Self::Opponent);
  r.field("RematchButton", &Self::RematchButton).field("storePageRef", &Self::storePageRef);
  r.action("Open", static_cast<void (Self::*)(bool)>(&Self::Open)).action("Home", &Self::Home);
  r.action("Rematch", &Self::Rematch).action("GotRematchRequest", &Self::GotRematchRequest);
  r.action("OpenStore", &Self::OpenStore);
}

void MultiPlayerFinish::Open(bool isWin) {
  // on_enable picks the picture to enlarge by this flag, so it is set before the page opens.
  IsWinner = isWin;
  Page::Open();
  PlayerText->text = isWin ? "Winner" : "Lost";
  OpponentText->text = isWin ? "Lost" : "Winner";
  if (isWin) count_up_prize();
}

void MultiPlayerFinish::on_enable() {
  (IsWinner ? Player : Opponent)->object().holder()->set_local_scale(Vec3{winner_scale});
  RacePage::on_enable();
}

void MultiPlayerFinish::count_up_prize() {
  // Both racers' fees make the pot: a fee of 5000 gives 10000, and the linear count reads 5000
  // after one second.
  const int prize = 2 * SelectMultiPlayerWorld::selected_fee();
  Prize->show();
  prizeText = Prize->get_below<Text>();
  prizeText->text = to_text(prize);
  tween_value(object(), 0, static_cast<float>(prize),
              [this](float counted) { prizeText->text = to_text(round_to_int(counted)); },
              {.time = 2, .ease = Ease::linear});
}

void MultiPlayerFinish::Home() {
  // A static, so the choice outlives this scene and is there when the menu loads.
  AllMenuController_Korvane::startwithPage = AllMenuController_Korvane::race_worlds;
  loading::LoadTheLevel("MENU_KORVANE");
}

void MultiPlayerFinish::Rematch() {
  // Loading the active scene again restarts the same track.
  can_cover_fee() ? loading::LoadTheLevel(scenes::active_name()) : OpenStore();
  RematchButton->interactable = false;
}

void MultiPlayerFinish::GotRematchRequest() {
  if (!can_cover_fee()) OpenStore();
}

void MultiPlayerFinish::OpenStore() { storePageRef->Open(); }

}  // namespace game
