/*
 * Registers the showroom's three parts and exposes the two links that the third holds to the
 * others.
 */
#include "game/menus/template/menu_views.hpp"

namespace game {

static const Register<MenuBus_ViewPresenter, MenuTruck_ViewPresenter, MenuCars_ViewPresenter> registered;

void MenuCars_ViewPresenter::describe(Reflection<MenuCars_ViewPresenter>& r) {
  r.field("bus", &MenuCars_ViewPresenter::bus).field("truck", &MenuCars_ViewPresenter::truck);
}

}  // namespace game
