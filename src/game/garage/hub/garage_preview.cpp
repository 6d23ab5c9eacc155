/*
 * Dresses the garage's preview and lets the player spin it. `BikeUpgrade_Menu` shows one bike,
 * keeps it in `Bike` and hands pictures to its `RBike_Upgrade`, which puts each on two renderers.
 * `ObjectOrbitRotator` works apart from them: a press on the bike starts a drag, and its release
 * leaves a spin that fades frame by frame.
 */
#include "game/garage/hub/garage_preview.hpp"

namespace game {
namespace {

constexpr std::string_view bike_collider = "BIKE OBJECT";
constexpr float reach = 100;
constexpr float degrees_per_pixel = 0.04f;
constexpr float spin_decay = 0.97f;  // a frame

void put_on(const Asset<Picture>& texture, std::initializer_list<Ref<Renderer>> renderers) {
  for (const Ref<Renderer>& renderer : renderers) {
    // An empty picture keeps the one worn before, and an absent renderer is passed over.
    if (texture && renderer) renderer->material().texture = texture;
  }
}

}  // namespace

static const Register<RBike_Upgrade, BikeUpgrade_Menu, ObjectOrbitRotator> registered;

void RBike_Upgrade::describe(Reflection<RBike_Upgrade>& r) {
  r.field("anim_helmet", &RBike_Upgrade::anim_helmet).field("ragdoll_helmet", &RBike_Upgrade::ragdoll_helmet);
  r.field("anim_jacket", &RBike_Upgrade::anim_jacket).field("ragdoll_jacket", &RBike_Upgrade::ragdoll_jacket);
  r.field("anim_pant", &RBike_Upgrade::anim_pant).field("ragdoll_pant", &RBike_Upgrade::ragdoll_pant);
}

void RBike_Upgrade::SetHelmetTexture(const Asset<Picture>& texture) { put_on(texture, {anim_helmet, ragdoll_helmet}); }
void RBike_Upgrade::SetCharPantTexture(const Asset<Picture>& texture) { put_on(texture, {anim_pant, ragdoll_pant}); }
void RBike_Upgrade::SetCharJacketTexture(const Asset<Picture>& texture) {
  put_on(texture, {anim_jacket, ragdoll_jacket});
}

void BikeUpgrade_Menu::describe(Reflection<BikeUpgrade_Menu>& r) {
  r.field("bikes", &BikeUpgrade_Menu::bikes).field("helmets", &BikeUpgrade_Menu::helmets);
  r.field("jackets", &BikeUpgrade_Menu::jackets).field("pants", &BikeUpgrade_Menu::pants);
}

void BikeUpgrade_Menu::UpdateBike(int index) {
  ShowBike(index);
  ShowChar(index);
}

void BikeUpgrade_Menu::ShowBike(int index) {
  // An index without a bike leaves the earlier one on show and in `Bike`.
  if (!entry(bikes, index)) return;
  // The bike shown before is put away: left standing, every bike looked at would crowd the same spot.
  show_only(bikes, index);
  Bike = bikes[index];
}

void BikeUpgrade_Menu::show_choice() {
  // The bike comes first because `dress` works on the rider of the one in `Bike`. Items count from
  // 1, so item 3 is entry 2.
  ShowBike(current_bikeMenu - 1);
  dress(current_helmetMenu - 1, current_jacketMenu - 1, current_pantMenu - 1);
}

void BikeUpgrade_Menu::dress(int helmet, int jacket, int pant) {
  auto& rider = Bike->require<RBike_Upgrade>();
  rider.SetHelmetTexture(entry(helmets, helmet));
  rider.SetCharJacketTexture(entry(jackets, jacket));
  rider.SetCharPantTexture(entry(pants, pant));
}

void ObjectOrbitRotator::describe(Reflection<ObjectOrbitRotator>& r) {
  r.field("CamPoint", &ObjectOrbitRotator::CamPoint).field("Cam", &ObjectOrbitRotator::Cam);
}

/// A press on a control that lies over the bike belongs to that control alone, so it does not also start a spin.
bool ObjectOrbitRotator::points_at_bike() const {
  const RayHit3D hit = raycast_3d(Cam->ray_through(input::pointer()), reach);
  return hit && hit.collider->object().name() == bike_collider && !ui::press_was_on_ui();
}

void ObjectOrbitRotator::on_frame() {
  const float x = input::pointer().x;
  if (input::pointer_pressed()) {
    // A press away from the bike also clears `canRotate`, which stops a spin still fading.
    isDown = canRotate = points_at_bike();
    initx = x;
  }
  if (!canRotate) return;
  if (input::pointer_released()) isDown = false;
  if (isDown) xdiff = x - std::exchange(initx, x);
  // A drag of 50 pixels in a frame turns 2 degrees. After the release the next frames turn 1.94,
  // then about 1.88. Holding still before letting go makes the offset 0, so no spin follows.
  offsetx = isDown ? xdiff * degrees_per_pixel : offsetx * spin_decay;
  CamPoint->rotate(y_axis * -offsetx);
}

}  // namespace game
