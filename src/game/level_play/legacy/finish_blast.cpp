/*
 * Waits for the bike's front wheel to enter the trigger and then runs the finish on two clocks:
 * the `fireworks` routine, and a delayed call that loads the end screen after three seconds. The
 * controls leave the screen and the finish sound is asked for in the same frame as the crossing.
 */
#include "game/level_play/legacy/finish_blast.hpp"

#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr std::string_view fireworks_effect = "effects/fireworks";
constexpr float fireworks_life = 2;
constexpr float end_screen_delay = 3;
constexpr int last_level = 13;

}  // namespace

static const Register<Finishblast> registered;

void Finishblast::describe(Reflection<Finishblast>& r) {
  r.field("blastobj", &Finishblast::blastobj).field("blastobj2", &Finishblast::blastobj2);
  r.action("checklevelcomplete", &Finishblast::checklevelcomplete);
}

void Finishblast::on_start() {
  Targetobject = find_object("Leveltarget");
  // The flag is static and outlives the scene, so a new level has to clear it.
  isfinished = false;
}

void Finishblast::on_trigger_enter_3d(Collider3D& other) {
  if (other.object().tag() != "Frontwheel" || Motorcycle_Controller::crash) return;
  log::debug("TriggerChecking");
  isfinished = true;
  put_controls_at(controls_away);
  start(fireworks());
  // The message is matched by name with the action that `Leveltarget` registers, so the two names
  // have to stay the same.
  Targetobject->send("Changeclip", {}, Receiver::required);
  after(end_screen_delay, &Finishblast::lvlcomplete);
}

Routine Finishblast::fireworks() {
  co_await seconds(0.5f);
  set_off_fireworks(blastobj);
  co_await seconds(0.75f);
  set_off_fireworks(blastobj2);
  co_await seconds(3);
}

void Finishblast::set_off_fireworks(const Ref<Object>& places) {
  const Asset<Template> effect = Template::load(fireworks_effect);
  // With no places set or no template loaded, the finish goes on without fireworks.
  if (!places || !effect) return;
  for (const Object& place : places->children()) {
    spawn(*effect, {.position = place.position(), .rotation = place.rotation()}).destroy_after(fireworks_life);
  }
}

void Finishblast::checklevelcomplete() {
  // Only level 13 leads to "Gamewin"; any other number gets the ordinary screen.
  scenes::load(Menu::Levelnumber == last_level ? "Gamewin" : "NewLevelComplete");
}

}  // namespace game
