/*
 * Trigger zones that decide by names and tags what an entering collider means. The collider's name
 * tells body from wheel, and its tag tells the opponent from the player. The results go into state
 * shared with the rest of the ride, such as the save point, the star count, the bike, the
 * opponent's controls and the camera's view, and each shared object is tested for existence before
 * it is used. One zone type passes its contact on as a "Startnow" message and stays spent until
 * "Reset" arrives.
 */
#include "game/level_play/track/zones.hpp"

#include "game/foundation/sound/sound_manager.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/opponent.hpp"

namespace game {
namespace {

constexpr int save_point_clip = 6, bomb_clip = 7, fire_clip = 8;
constexpr float opponent_depth = -0.03364044f;

bool is_opponent(const Collider& collider) { return collider.tag() == bike_parts::opponent_tag; }

void play_effect(int clip) {
  if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(clip, 0);
}

// Only the drawing is switched off; the object stays active, so its collider goes on reporting
// entries.
void make_invisible(const Object& zone) {
  if (auto* renderer = zone.get<Renderer>()) renderer->set_enabled(false);
}

}  // namespace

static const Register<BikeTrigger, StuntTrigger, Checkcamtrigger, CheckPointMsg, Checktriggeraction> registered;

void BikeTrigger::describe(Reflection<BikeTrigger>& r) {
  r.field("Type", &BikeTrigger::Type).field("savePointLight", &BikeTrigger::savePointLight);
  r.field("savePointLight2", &BikeTrigger::savePointLight2);
}

void BikeTrigger::on_trigger_enter(Collider2D& other) {
  // A piece marked for destruction may still be entered, for example by the second wheel. Without
  // this test one bomb could go off twice or one star count twice.
  if (object().is_doomed()) return;
  // The name comes before Type, so a bomb is a bomb whatever its Type says, and colliders other
  // than wheels do nothing to it.
  if (object().name() == "BombShape") return bike_parts::is_wheel(other) ? explode(other) : void();
  if (other.name() != bike_parts::body) return;
  log::debug("bike collision...");
  if (Type == triggerType::isSavePoint) return pass_save_point(other);
  whole_piece().destroy();
  ++GameController::starsCollected;
}

// The opponent's wheel sets the bomb off without crashing the player.
void BikeTrigger::explode(const Collider2D& wheel) {
  if (RBike::obj && !is_opponent(wheel)) RBike::obj->Exploid();
  if (const auto explosion = Template::load("FireExplosion")) spawn(*explosion, {.position = whole_piece().position()});
  whole_piece().destroy();
  play_effect(bomb_clip);
}

// In a race, the player's body at a zone with a savePointLight stores the place on the bike and
// goes no further. In a race against the AI, the opponent's body stores it for the opponent.
// Outside a race the place goes to GameController::savepoint. The last two cases go on to the
// second light.
void BikeTrigger::pass_save_point(const Collider2D& body) {
  const Vec3 place = object().position();
  const bool in_race = Menu_Korvane::IsMultiPlayer;
  if (in_race && savePointLight && !is_opponent(body)) {
    savePointLight->material().colour = colours::white;
    if (RBike::obj) RBike::obj->SafePointPos_MultiPlayer = place;
    return;
  }
  if (const auto opponent = RBikeOpponent::Instance();
      opponent && in_race && Menu_Korvane::Is_Ai && is_opponent(body)) {
    // Only x and y come from the zone; the depth is fixed, so the zone's own z has no effect on
    // the opponent.
    opponent->Safepoint_op = {place.x, place.y, opponent_depth};
  }
  if (!in_race) GameController::savepoint = place;

  if (!savePointLight2) return;
  // The light's colour also serves as the memory of a first pass. The exchange turns it green and
  // returns the old colour, so a second pass finds green and leaves before the whitening and the
  // sound.
  if (std::exchange(savePointLight2->colour, colours::green) == colours::green || !savePointLight) return;
  savePointLight->material().colour = colours::white;
  if (!in_race) play_effect(save_point_clip);
}

void StuntTrigger::on_trigger_enter(Collider2D& other) {
  constexpr std::string_view wheelie_help = "WheelyHelp";  // the zone's name and the stored key
  // The opponent's body offers the player no stunt, and shows him no help.
  if (other.name() != bike_parts::body || is_opponent(other)) return;
  if (object().tag() == "stunttrigger") {
    if (BikeUpgrade::Instance) BikeUpgrade::Instance->ShowStuntIcon();
  } else if (object().name() == wheelie_help && !settings::has(wheelie_help)) {
    // Stored under the same text that names the zone. Once the key exists, the test above fails
    // for good, whatever its value.
    settings::set_string(wheelie_help, "Done");
    if (GameController::Instance) GameController::Instance->ShowStuntHelp(false);
  }
}

void Checkcamtrigger::describe(Reflection<Checkcamtrigger>& r) {
  using C = Checkcamtrigger;
  r.field("make_forward", &C::make_forward).field("make_back", &C::make_back);
  r.field("make_leanright", &C::make_leanright).field("make_leanleft", &C::make_leanleft);
  r.field("Rot_zero", &C::Rot_zero).field("addForce_ai", &C::addForce_ai).field("ClearForce_ai", &C::ClearForce_ai);
}

void Checkcamtrigger::on_start() { make_invisible(object()); }

void Checkcamtrigger::on_trigger_enter(Collider2D& other) {
  // Stands before the front wheel test, so any collider tagged as the opponent's can steer it, not
  // just its wheel.
  if (is_opponent(other) && object().tag() == "Ai_trig" && Menu_Korvane::Is_Ai) steer_opponent();
  if (other.name() != bike_parts::front_wheel) return;
  // The opponent's front wheel neither turns the player's camera nor boosts the player's bike.
  if (!is_opponent(other)) {
    change_view();
    if (object().tag() == "Booster" && RBike::obj) RBike::obj->SetBoosterForce();
  }
  // Outside the player's block, so the front wheel of either rider lights the fire.
  light_fire();
}

void Checkcamtrigger::steer_opponent() const {
  const Ref<RBikeOpponent> opponent = RBikeOpponent::Instance();
  if (!opponent) return;
  opponent->Ai_control_front = make_forward;
  opponent->Ai_control_back = make_back;
  opponent->Ai_control_rightlean = make_leanright;
  opponent->Ai_control_leftlean = make_leanleft;
  opponent->resetControls_rot(Rot_zero, addForce_ai, ClearForce_ai);
}

// The tag's place in the table picks the view: "Longview2" is at 2, so only Islongview2 becomes
// true, while "Normalview" at 0 clears all three. Any other tag gives 4, the size of the table,
// and leaves the view as it is. The order of the names must match the numbers below.
void Checkcamtrigger::change_view() const {
  constexpr std::array<std::string_view, 4> views{"Normalview", "Longview", "Longview2", "Longview3"};
  const auto view = std::ranges::find(views, object().tag()) - views.begin();
  if (!SmoothFollowCs::mee || view == count_of(views)) return;
  SmoothFollowCs::mee->Islongview = view == 1;
  SmoothFollowCs::mee->Islongview2 = view == 2;
  SmoothFollowCs::mee->Islongview3 = view == 3;
}

void Checkcamtrigger::light_fire() {
  orginalName = object().name();
  if (!orginalName.starts_with("Fire_trigger")) return;
  // An object named "Fire_trigger3" looks for "Fire_trigger3a". If that is not found or has no
  // particles, the sound still plays.
  const Object* fire = find_object(orginalName + "a");
  if (auto* flames = fire ? fire->get<Particles>() : nullptr) flames->play();
  play_effect(fire_clip);
}

void CheckPointMsg::describe(Reflection<CheckPointMsg>& r) {
  r.field("FlashingButton", &CheckPointMsg::FlashingButton).field("Msg", &CheckPointMsg::Msg);
  r.action("StopFlasher", &CheckPointMsg::StopFlasher);
}

void Checktriggeraction::describe(Reflection<Checktriggeraction>& r) {
  r.field("Refobj", &Checktriggeraction::Refobj).action("Reset", &Checktriggeraction::Reset);
}

void Checktriggeraction::on_start() { make_invisible(object()); }

void Checktriggeraction::on_frame() {
  // The key does the same as a front wheel for every zone of this type that is active and not yet
  // spent, wherever the bike is.
  if (input::key_pressed(Key::right_ctrl)) fire();
}

void Checktriggeraction::on_trigger_enter(Collider2D& other) {
  if (other.name() == bike_parts::front_wheel) fire();
}

void Checktriggeraction::fire() {
  // The exchange runs first, so the zone is spent even if Refobj is not set. A second entry then
  // sends nothing until Reset clears the flag.
  if (!std::exchange(Isaction, true) && Refobj) Refobj->send_upwards("Startnow");
}

}  // namespace game
