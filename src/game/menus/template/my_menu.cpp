/*
 * Runs a menu's switches, camera flight and back key. The settings hold what outlives the scene:
 * which view to open first, whether the policy was accepted, and music and sound as 1 or 0. The
 * first enable picks the view and the start applies the rest. The back key works through on_frame,
 * where DeactivatePannels, displayToast and Exit pass the press along by showToast and exitOn, so
 * their order there matters.
 */
#include "game/menus/template/my_menu.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/services/ads/ad_scheduler.hpp"

namespace game {
namespace {

constexpr float camera_flight = 2.5f, quit_window = 3;
constexpr int presses_to_quit = 2;

/// Shows the face that belongs to a switch's state: `while_on` while it is on, `while_off` while it is off.
void show_face(const Ref<Object>& while_on, const Ref<Object>& while_off, bool on) {
  if (while_on) while_on->set_active(on);
  if (while_off) while_off->set_active(!on);
}

float mixer_level(bool on) { return on ? SoundManagers::level_on : SoundManagers::level_off; }

}  // namespace

static const Register<MyMenu> registered;

void MyMenu::describe(Reflection<MyMenu>& r) {
  r.field("Pannels", &MyMenu::Pannels).field("PrivatePolicy", &MyMenu::PrivatePolicy);
  r.field("SoundOn", &MyMenu::SoundOn).field("SoundOff", &MyMenu::SoundOff);
  r.field("MusicOn", &MyMenu::MusicOn).field("MusicOff", &MyMenu::MusicOff);
  r.field("cam", &MyMenu::cam).field("camPos", &MyMenu::camPos).field("TopBar", &MyMenu::TopBar);
  r.field("MenuItems", &MyMenu::MenuItems).field("LevelSelection", &MyMenu::LevelSelection);
  r.field("privacy_link", &MyMenu::privacy_link).field("rate_link", &MyMenu::rate_link);
  r.field("more_apps_link", &MyMenu::more_apps_link);
  r.action("ShowSelection", &MyMenu::ShowSelection).action("ShowMenu", &MyMenu::ShowMenu);
  r.action("mOn", &MyMenu::mOn).action("mOff", &MyMenu::mOff).action("sOn", &MyMenu::sOn).action("sOFF", &MyMenu::sOFF);
  r.action("UpdatePolicy", &MyMenu::UpdatePolicy).action("PrivacyPolicyLink", &MyMenu::PrivacyPolicyLink);
  r.action("RateUS", &MyMenu::RateUS).action("MoreApps", &MyMenu::MoreApps).action("Rewarded", &MyMenu::Rewarded);
  r.action("CamAnimate", &MyMenu::CamAnimate).action("ShowBanner", &MyMenu::ShowBanner);
  r.action("HideBanner", &MyMenu::HideBanner).action("playAd", &MyMenu::playAd);
  r.action("DeactivatePannels", &MyMenu::DeactivatePannels).action("displayToast", &MyMenu::displayToast);
  r.action("Exit", &MyMenu::Exit);
}

// Only the first two entries are switched; further ones keep their state.
void MyMenu::show_pair(const std::vector<Ref<Object>>& items, bool shown) {
  for (int i = 0; i < 2; ++i) {
    if (const Ref<Object> item = entry(items, i)) item->set_active(shown);
  }
}

// At its first enable rather than its creation: a scene's creation steps all run before its enable steps, and the
// menu manager's enable shows its main panel, which would undo the choice.
void MyMenu::on_enable() {
  // The flag is set by the first enable, so later ones leave the view as it was.
  if (std::exchange(has_chosen_, true)) return;
  if (settings::get_string(_DataManager::_currentSelection, "Menu") == "Levels") {
    ShowSelection();
  } else {
    ShowMenu();
  }
}

void MyMenu::ShowSelection() {
  // The stored choice is used up: "Levels" opens the level view once, and the next load opens the
  // menu unless it is written again.
  settings::set_string(_DataManager::_currentSelection, "Menu");
  settings::save();
  show_pair(MenuItems, false);
  show_pair(LevelSelection, true);
}

void MyMenu::ShowMenu() {
  show_pair(MenuItems, true);
  show_pair(LevelSelection, false);
}

void MyMenu::on_start() {
  game_time::set_scale(1);
  const int accepted = settings::get_int(_DataManager::_splashVideo);
  log::debug("{}", accepted);
  // The _splashVideo setting holds the answer to the policy: 0 brings up the panel, and
  // UpdatePolicy writes 1 to keep it away.
  if (accepted == 0 && PrivatePolicy) PrivatePolicy->show();
  // A missing value counts as on, as does anything but 0.
  const bool music = settings::get_float(_DataManager::_musicSpeed, 1) != 0;
  // The faces go in crosswise: MusicOff is shown while music is on, MusicOn while it is off.
  show_face(MusicOff, MusicOn, music);
  if (SoundManagers::instance) SoundManagers::instance->SetMusic(mixer_level(music));
  const bool sound = settings::get_float(_DataManager::_soundSpeed, 1) != 0;
  show_face(SoundOff, SoundOn, sound);
  if (SoundManagers::instance) {
    SoundManagers::instance->SetSound(mixer_level(sound));
    SoundManagers::instance->isMainMenu = true;
  }
}

void MyMenu::switch_music(bool on) {
  show_face(MusicOff, MusicOn, on);
  if (SoundManagers::instance) SoundManagers::instance->SetMusic(mixer_level(on));
  // The setting keeps 1 or 0, not the mixer level, which is worked out again from it at the next
  // start.
  settings::set_float(_DataManager::_musicSpeed, on ? 1.f : 0.f);
}

void MyMenu::switch_sound(bool on) {
  if (SoundManagers::instance) SoundManagers::instance->SetSound(mixer_level(on));
  settings::set_float(_DataManager::_soundSpeed, on ? 1.f : 0.f);
}

void MyMenu::UpdatePolicy() {
  settings::set_int(_DataManager::_splashVideo, 1);
  settings::save();
  log::debug("{}", settings::get_int(_DataManager::_splashVideo));
}

void MyMenu::Rewarded() {
  if (AdManager::_instance) AdManager::_instance->ShowSequence(1);
}

void MyMenu::CamAnimate() {
  if (cam && camPos) {
    move_to(*cam, {.xyz = camPos->position(), .time = camera_flight});
    rotate_to(*cam, {.xyz = camPos->euler(), .time = camera_flight});
  }
  if (!TopBar) return;
  if (auto* entrance = TopBar->get<Animator>()) {
    entrance->set_enabled(false);
    entrance->set_enabled(true);
    if (!entrance->clips.empty()) entrance->play(entrance->clips.front().name);
  }
}

// With no panel open, a first press sets showToast, and displayToast counts it and clears the
// flag; a second within 3 seconds counts to 2, sets exitOn and quits in the same frame. If the
// press closed panels, showToast is false and the press does nothing more.
void MyMenu::on_frame() {
  if (input::key_held(Key::escape)) DeactivatePannels();
  if (input::key_pressed(Key::escape) && showToast) displayToast();
  if (input::key_pressed(Key::escape) && exitOn && !showToast) Exit();
}

void MyMenu::DeactivatePannels() {
  const bool accepted = settings::get_int(_DataManager::_splashVideo) == 1;
  // Panels past closable_panels are neither looked at nor closed, and the minimum keeps the search
  // inside a shorter list.
  const bool any_open = std::any_of(Pannels.begin(), Pannels.begin() + std::min(count_of(Pannels), closable_panels),
                                    [](const Ref<Object>& panel) { return panel && panel->is_active(); });
  // Until the policy is accepted no panel is closed here, so the press counts towards quitting
  // instead.
  if (!any_open || !accepted) {
    showToast = true;
    return;
  }
  showToast = false;
  for (int i = 0; i < closable_panels; ++i) {
    if (const Ref<Object> panel = entry(Pannels, i)) panel->hide();
  }
}

void MyMenu::displayToast() {
  showToast = false;
  counter += 1;
  if (counter == presses_to_quit) {
    counter = 0;
    exitOn = true;
  }
  log::debug("Counter :{}", counter);
  start(turnOff());
}

// Each counted press starts this timer; when it runs out, a lone press is forgotten, so presses at
// 0 and 4 seconds do not quit.
Routine MyMenu::turnOff() {
  co_await real_seconds(quit_window);
  exitOn = false;
  counter = 0;
}

void MyMenu::Exit() {
  log::debug("in exit");
  exitOn = false;
  screen::quit();
}

}  // namespace game
