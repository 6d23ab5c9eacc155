/*
 * Switches the hub between its menu view and the garage, moves the main camera to what is being
 * chosen, and lets a ride start. `Open` shows the page, places the camera and then has the
 * controller restore the ridden outfit; `Close` goes back to the fixed hub pose. Both go through
 * `show_workshop`, which swaps `set1` and `set2`.
 */
#include "game/garage/hub/garage_page.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/garage/hub/garage_controller.hpp"
#include "game/garage/hub/garage_preview.hpp"
#include "game/menus/hub/level_page.hpp"

namespace game {
namespace {

const Pose hub_view{{0, 2, 0}, {}};

Object& main_camera() {
  return Ref<Camera> { Camera::main() } -> object();
}

}  // namespace

static const Register<UpgradePage_Korvane> registered;

void UpgradePage_Korvane::describe(Reflection<UpgradePage_Korvane>& r) {
  using Self = UpgradePage_Korvane;
  r.base<HubPage>().field("lvlSelctionScript", &Self::lvlSelctionScript);
  r.field("upgradeCtrScriptRef", &Self::upgradeCtrScriptRef).field("bikeUpgradeEffect", &Self::bikeUpgradeEffect);
  r.field("upgradeCamPos", &Self::upgradeCamPos).field("trouserCamPos", &Self::trouserCamPos);
  r.field("helmetPos", &Self::helmetPos).field("pantCamPos", &Self::pantCamPos);
  r.field("set1", &Self::set1).field("set2", &Self::set2);
  r.action("OpenLvlSelection", &Self::OpenLvlSelection).action("GotoLevel", &Self::GotoLevel);
}

void UpgradePage_Korvane::on_create() {
  instance = this;
  object().hide();
}

void UpgradePage_Korvane::on_enable() {
  const Entrance entrance{.time = 1.5f, .stop_first = true};
  slide_in(objectsType1, Axis::y, val, entrance);
  slide_in(objectsType2, Axis::y, -val, entrance);
  ++bikeUpgradeVisits;
}

void UpgradePage_Korvane::Open() {
  object().show();
  log::debug("Open Upgrade Page {}", upgradeCtrScriptRef->bikeUpgradeRef->current_bikeMenu);
  show_workshop(true, upgradeCamPos->pose());
  // Choosing the bike's number would dress a rider left in another category in that number's helmet or jersey.
  upgradeCtrScriptRef->show_ridden();
  upgradeCtrScriptRef->CheckPNBtnsStatus();
}

void UpgradePage_Korvane::Close() {
  object().hide();
  show_workshop(false, hub_view);
}

void UpgradePage_Korvane::show_workshop(bool shown, const Pose& view) {
  menuScriptRef->menuSet->set_active(shown);
  Object& camera = main_camera();
  // A tween still running would pull the camera off the pose set below, and so could its animator,
  // which stays off while the garage is open.
  stop_tweens(camera);
  camera.require<Animator>().set_enabled(!shown);
  camera.set_pose(view);
  set1->set_active(!shown);
  set2->set_active(shown);
}

void UpgradePage_Korvane::OpenLvlSelection() {
  Close();
  lvlSelctionScript->Open();
}

void UpgradePage_Korvane::GotoLevel() {
  // The order of the two conditions matters: a race skips the lock test altogether, so it opens no
  // dialog or store.
  if (Menu_Korvane::IsMultiPlayer || !upgradeCtrScriptRef->isItemLocked()) GotoLvlFromWC();
}

void UpgradePage_Korvane::GotoLvlFromWC() { loading::LoadTheLevel("Game_Main"); }

void UpgradePage_Korvane::moveCamTo(int i) {
  // Places 0 to 3 follow the categories from bike to pants. A pack is index 4, has no place of its
  // own and falls back to the first, the bike's.
  const Object& place = *entry_or_first(Group{upgradeCamPos, trouserCamPos, helmetPos, pantCamPos}, i);
  targPos = place.position();
  targRotation = place.euler();
  SetBikesRotation();
  Object& camera = main_camera();
  stop_tweens(camera);
  move_to(camera, {.xyz = targPos});
  rotate_to(camera, {.xyz = targRotation});
}

void UpgradePage_Korvane::SetBikesRotation() {
  bikeUpgradeEffect->show();
  after(1, &UpgradePage_Korvane::hidebikeEffect);
}

void UpgradePage_Korvane::hidebikeEffect() {
  // Repeated choices can leave several hides waiting. The first to run drops the rest, so an old
  // one cannot cut a later flash short.
  cancel(&UpgradePage_Korvane::hidebikeEffect);
  bikeUpgradeEffect->hide();
}

}  // namespace game
