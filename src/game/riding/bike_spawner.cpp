/*
 * Sets up the ride: on_start picks the bike, puts it on the start line and dresses both the rider
 * and the stunt rider from the same selection. StartGame then runs a countdown through a repeating
 * ShowStart, which cancels itself. The stunt button plays the stunt numbered StuntNo and moves on
 * to the next number, which also picks the icon.
 */
#include "game/riding/bike_spawner.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/rider.hpp"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> countdown{"1", "2", "3", "Go"};
constexpr float countdown_zoom = 3;
constexpr std::string_view stunt_help_key = "StuntHelp";

Asset<Picture> numbered(const std::vector<Asset<Picture>>& pictures, int number) {
  // Selections count from 1 and lists from 0, so number 3 asks for index 2. The saturating step
  // keeps the smallest int from overflowing.
  return entry_or_first(pictures, saturating_add(number, -1));
}

}  // namespace

static const Register<BikeUpgrade> registered;

void BikeUpgrade::describe(Reflection<BikeUpgrade>& r) {
  using B = BikeUpgrade;
  r.field("bikes", &B::bikes).field("helmets", &B::helmets).field("jackets", &B::jackets).field("pants", &B::pants);
  r.field("InitialPosition", &B::InitialPosition).field("StartText", &B::StartText);
  r.field("StuntImg", &B::StuntImg).field("StuntIcons", &B::StuntIcons).field("StuntNo", &B::StuntNo);
  r.action("StartGame", &B::StartGame).action("ShowStunt", &B::ShowStunt);
  r.action("ShowStuntIcon", &B::ShowStuntIcon).action("HideStuntIcon", &B::HideStuntIcon);
}

// The stored number counts from 0: a current_bike of 3 is stored as 2.
void BikeUpgrade::store_current_bike() { settings::set_int(_DataManager::_currentCarNoPrefKey, current_bike - 1); }

void BikeUpgrade::on_create() {
  if (!Instance) Instance = this;
}

void BikeUpgrade::on_start() {
  HideStuntIcon();
  Bike = entry_or_first(bikes, _DataManager::Instance ? _DataManager::Instance->CurrentCarNo.get() : 0);
  // Placed before it is shown, so that whatever runs on waking already finds it on the start line.
  Bike->set_position(InitialPosition->position());
  log::debug("Setting Bike Position");
  Bike->show();
  Bike->set_position(InitialPosition->position());  // again, as waking may have moved it
  StunctCharTexture();

  auto& bike = Bike->require<RBike>();
  bike.SetHelmetTexture(numbered(helmets, current_helmet));
  bike.SetCharJacketTexture(numbered(jackets, current_jacket));
  bike.SetCharPantTexture(numbered(pants, current_pant));
  RBike::obj = bike;
}

// The stunt rider wears what the rider wears: dressed by the bike's number, he would change clothes in mid-air.
void BikeUpgrade::StunctCharTexture() const {
  StuntController::SetHelmetTexture(numbered(helmets, current_helmet));
  StuntController::SetCharJacketTexture(numbered(jackets, current_jacket));
  StuntController::SetCharPantTexture(numbered(pants, current_pant));
}

void BikeUpgrade::StartGame() {
  if (loading::Instance) loading::Instance->HandleActive(false);
  every(1, 1, &BikeUpgrade::ShowStart);
}

void BikeUpgrade::ShowStart() {
  Object& label = StartText->object();
  // Four calls show "1", "2", "3" and "Go"; the fifth finds startVal at 4, past the end, hides the
  // label and stops the repeat.
  if (!has_index(countdown, startVal)) {
    label.hide();
    return cancel(&BikeUpgrade::ShowStart);
  }
  StartText->align = Anchor::centre;
  StartText->text = countdown[startVal++];
  scale_from(label, {.x = countdown_zoom, .y = countdown_zoom});
}

void BikeUpgrade::ShowStuntIcon() {
  StuntImg->show();
  StuntImg->require<Image>().sprite = numbered(StuntIcons, StuntNo);
  // The marker is written once, with the first icon shown, and left alone after that.
  if (!settings::has(stunt_help_key)) settings::set_string(stunt_help_key, "Done");
}

void BikeUpgrade::HideStuntIcon() {
  if (StuntImg) StuntImg->hide();
}

void BikeUpgrade::ShowStunt() {
  // The bike may refuse, for instance during another stunt, but the page is hidden and the number
  // moves on all the same.
  if (RBike* bike = Bike ? Bike->get<RBike>() : nullptr) bike->ShowStunt(StuntNo);
  if (GameController::Instance) GameController::Instance->HideStuntPage();
  // Runs from 1 to 9 and round again: 8 gives 9, and 9 % 9 + 1 gives 1. It never yields 0, which
  // suits the count from 1 in numbered().
  StuntNo = StuntNo % stunt_count + 1;
}

}  // namespace game
