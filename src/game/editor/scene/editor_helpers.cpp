/*
 * Wires small editor behaviours to the scene and plays the editor's clips. Sounds take two routes:
 * ask() forwards a message to the "Soundmanager" object, while Checksound and Checksoundloop play
 * through the AudioSource on their own object.
 */
#include "game/editor/scene/editor_helpers.hpp"

#include "game/editor/scene/main_view.hpp"
#include "game/foundation/sound/sound_manager.hpp"

namespace game {

static const Register<CallOnMode, SnapSwitch, Leveleditorsound, TargetPlayerForControls, SpawnOnShow> registered;

void CallOnMode::describe(Reflection<CallOnMode>& r) {
  r.field("editing", &CallOnMode::editing).field("testing", &CallOnMode::testing).action("repeat", &CallOnMode::repeat);
}

void CallOnMode::repeat() { (MainView::nowinTestMode ? testing : editing).run(); }

void SnapSwitch::describe(Reflection<SnapSwitch>& r) {
  r.field("snapBtn", &SnapSwitch::snapBtn).action("SnapOnOrOff", &SnapSwitch::SnapOnOrOff);
}

void Leveleditorsound::describe(Reflection<Leveleditorsound>& r) {
  using L = Leveleditorsound;
  r.field("Sounds", &L::Sounds).action("Checksound", &L::Checksound).action("Checksoundloop", &L::Checksoundloop);
  r.action("Stopsound", &L::Stopsound);
}

void Leveleditorsound::ask(std::string_view message, const Argument& clip) {
  // With no player in the scene, or with sound muted, the message is dropped.
  if (Object* player = find_object("Soundmanager"); player && !SoundManager::ismutesound) player->send(message, clip);
}

void Leveleditorsound::Checksound(int Number) {
  source().clip = entry(Sounds, Number);
  if (!source().is_playing()) source().play_once(source().clip);
  source().loop = false;
  // A clip longer than half a second is cut short here.
  after(0.5f, &Leveleditorsound::Stopsound);
}

void Leveleditorsound::Checksoundloop(int Number) {
  source().clip = entry(Sounds, Number);
  source().loop = true;
  // The test lets a caller ask again and again without starting the loop over.
  if (!source().is_playing()) source().play();
}

void SpawnOnShow::describe(Reflection<SpawnOnShow>& r) { r.field("content", &SpawnOnShow::content); }

}  // namespace game
