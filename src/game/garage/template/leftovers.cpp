/*
 * Glides a camera between cars, steps through the scene list, and turns the fixed price tables
 * into records.
 */
#include "game/garage/template/leftovers.hpp"

namespace game {

static const Register<VehicleSelection> registered;

void VehicleSelection::describe(Reflection<VehicleSelection>& r) {
  r.field("cam", &VehicleSelection::cam)
      .field("cars", &VehicleSelection::cars)
      .field("speed", &VehicleSelection::speed);
  r.field("aud", &VehicleSelection::aud).field("clp", &VehicleSelection::clp);
  r.action("Next", &VehicleSelection::Next).action("Back", &VehicleSelection::Back);
  r.action("Select", &VehicleSelection::Select).action("PreviousLevel", &VehicleSelection::PreviousLevel);
}

void VehicleSelection::on_frame() {
  if (cars.empty()) return;
  // Next and Back move i without a limit, so it is wrapped before it indexes cars: of three cars,
  // -1 becomes 2 and 3 becomes 0.
  if (i < 0) i = count_of(cars) - 1;
  if (i >= count_of(cars)) i = 0;
  if (cam && cars[i]) {
    // The share is capped at 1 so a slow frame can't carry the camera past the car; at speed 2.5,
    // a 0.02 s frame covers 5% of the remaining way.
    cam->set_position(lerp(cam->position(), cars[i]->position(), std::min(game_time::delta() * speed, 1.f)));
  }
}

void VehicleSelection::Select() { scenes::load(scenes::active_index() + 1); }

void VehicleSelection::PreviousLevel() {
  if (aud && clp) aud->play_once(clp);
  scenes::load(scenes::active_index() - 1);
}

void PriceInfo::Init() {
  // Clearing first keeps a repeated call at five records instead of ten.
  priceDetailsList.clear();
  for (const Table* table : {&price1, &price2, &price3, &price4, &price5}) {
    priceDetailsList.push_back({{table->begin(), table->end()}});
  }
}

}  // namespace game
