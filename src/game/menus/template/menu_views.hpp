#pragma once

#include "game/prelude.hpp"

// Parts of the truck menu's showroom that only hold each other.
namespace game {

class MenuBus_ViewPresenter final : public Behaviour {};
class MenuTruck_ViewPresenter final : public Behaviour {};

class MenuCars_ViewPresenter final : public Behaviour {
 public:
  Ref<MenuBus_ViewPresenter> bus;
  Ref<MenuTruck_ViewPresenter> truck;

  static void describe(Reflection<MenuCars_ViewPresenter>& r);
};

}  // namespace game
