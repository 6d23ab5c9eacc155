/*
 * Holds the state of a ride and runs its pause board. Starting the level publishes its score and
 * target time in static fields; from then on `on_gui` draws the pause button and `on_frame` hands
 * presses to `clickcontrol`, which finds the buttons by name. Pausing takes two steps: the board
 * slides in while time still runs, and `Pause` stops time and sound a second later. Whatever
 * leaves the board has to undo both, and to cancel a stop that is still pending if the ride goes
 * on.
 */
#include "game/level_play/legacy/level_target.hpp"

#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/foundation/sound/mute_buttons.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/level_play/legacy/fail_panel.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr std::string_view pause_picture = "ui/legacy/pause";
constexpr std::string_view muted_picture = "ui/legacy/button?w=120&h=112&icon=sound_off&labelled=0&top=0.12";
constexpr int finish_sound = 1;
// Longer than the entrance of the board, whose tweens end at 0.2 + 0.5 = 0.7 s, so the board is in
// place when time stops.
constexpr float delay_before_stop = 1;
/// Where the board's buttons wait, off the screen.
constexpr float board_away = 1.5f;

// The same buttons that `board_in` brings in. `take_board_out` sends these away, so a button
// missing here would stay on the screen after the board has gone.
constexpr std::array<std::string_view, 5> board_buttons{"Pausehome", "Pausemoregames", "Pausereplay", "Pausesound",
                                                        "Pausecontinue"};
// Fitted as the board is; the taps answer on them.
constexpr std::array<std::string_view, 3> level_buttons{"LevelReplay", "LevelHome", "Skip"};

constexpr std::array<ScreenTween, 7> board_in{{
    {"Pausebg", ScreenTween::fade, 0.25f, 0.5f, 0.2f},
    {"Pausebox", ScreenTween::fade, 0.5f, 0.5f, 0.2f},
    {"Pausehome", ScreenTween::move_x, 0.3f, 0.5f, 0.2f},
    {"Pausemoregames", ScreenTween::move_x, 0.66f, 0.5f, 0.2f},
    {"Pausereplay", ScreenTween::move_x, 0.41f, 0.5f, 0.2f},
    {"Pausesound", ScreenTween::move_x, 0.54f, 0.5f, 0.2f},
    {"Pausecontinue", ScreenTween::move_x, 0.28f, 0.5f, 0.2f},
}};

}  // namespace

static const Register<Leveltarget, TimerScript, ScoreManager> registered;

void Leveltarget::describe(Reflection<Leveltarget>& r) {
  using L = Leveltarget;
  r.field("Pausesetup", &L::Pausesetup).field("Score", &L::Score).field("Targettime", &L::Targettime);
  r.field("Audiosounds", &L::Audiosounds).field("sound_on", &L::sound_on).field("sound_off", &L::sound_off);
  r.action("Pause", &L::Pause).action("Changeclip", &L::Changeclip).action("ResetTimer", &L::ResetTimer);
}

void Leveltarget::on_create() {
  Levelfailobj = find_object("Levelfail");
  if (Levelfailobj) {
    // Enabling the panel is what opens it, so it is kept disabled from the moment the level is
    // created.
    if (auto* panel = Levelfailobj->get<Levelfail>()) panel->set_enabled(false);
  }
  if (isreset) ResetTimer();
}

void Leveltarget::on_start() {
  // Static values survive a scene change, so the ones that belong to a single ride are set afresh
  // here. `skipIt` and `isreset` are left alone because they have to reach the reloaded scene.
  isboost = false;
  count = 0;
  if (auto* music = object().get<AudioSource>()) music->play();
  Timetoassign = Targettime;
  Scoretoassign = Score;
  ispaused = false;
  pausetex = Picture::load(pause_picture);
  if (Pausesetup) {
    Guitexscale::fit_children(*Pausesetup);
    fit_texts(*Pausesetup);
  }
  if (Object* controls = find_object("Controls")) Guitexscale::fit_children(*controls);
  for (const std::string_view name : level_buttons) {
    if (Object* button = find_object(name)) {
      if (auto* texture = button->get<ScreenTexture>()) Guitexscale::fit(*texture);
      fit_texts(*button);
    }
  }
  if (ScreenTexture* sound = texture_named("Pausesound")) {
    // The texture's own picture is kept before the last line can replace it with the muted one;
    // otherwise there would be nothing to return to on unmuting.
    if (!sound_on) sound_on = sound->texture;
    if (!sound_off) sound_off = Picture::load(muted_picture);
    sound->texture = MuteMusic::IsMute ? sound_off : sound_on;
  }
}

void Leveltarget::on_gui() {
  // `ispaused` is already set while the board slides in, so the button cannot call the board a
  // second time.
  if (ispaused || Motorcycle_Controller::crash) return;
  const int width = screen::width();
  // The offsets and sizes other than the left edge use whole-number division. On a screen 1280
  // wide, the left edge is at about 1207.5, the top at 13 and the sides are 64.
  const Rect place{static_cast<float>(width) / 1.06f, static_cast<float>(width / 96), static_cast<float>(width / 20),
                   static_cast<float>(width / 20)};
  if (gui::button(place, pausetex)) bring_board_in();
}

void Leveltarget::bring_board_in() {
  ispaused = true;
  put_controls_at(controls_away);
  play_tweens(board_in, Ease::in_expo);
  after(delay_before_stop, &Leveltarget::Pause);
}

void Leveltarget::Pause() {
  // Volume and time scale are global, not part of the scene, so loading another one is no
  // substitute for setting them back.
  audio::set_listener_volume(0);
  game_time::set_scale(0);
}

void Leveltarget::on_frame() {
  if (const auto press = press_in_this_frame()) clickcontrol(*press);
}

// The tests are separate rather than a chain, so a press that lies on two overlapping buttons sets
// off both.
void Leveltarget::clickcontrol(Vec2 pos) {
  if (is_hit("LevelReplay", pos)) {
    game_time::set_scale(1);
    // Read after the reload, which it survives as a static.
    skipIt = true;
    restore_volume();
    scenes::reload();
  }
  if (is_hit("LevelHome", pos) || is_hit("Pausehome", pos)) {
    scenes::load("Menu");
    game_time::set_scale(1);
    restore_volume();
  }
  if (is_hit("Pausereplay", pos)) {
    // A stop still on its way would pause the replayed level.
    cancel(&Leveltarget::Pause);
    isreset = true;
    // The saved position is static and survives the reload too. It is moved to "Playerpos" so that
    // the replay does not keep one saved further on; without that object it stays as it was.
    if (const Object* start_point = find_object("Playerpos")) triggercheck::savepos = start_point->position();
    ResetTimer();
    game_time::set_scale(1);
    restore_volume();
    scenes::reload();
  }
  if (is_hit("Pausecontinue", pos)) take_board_out();
  if (is_hit("Pausesound", pos)) toggle_music();
}

void Leveltarget::take_board_out() {
  // A stop still on its way would freeze the ride with the board gone.
  cancel(&Leveltarget::Pause);
  game_time::set_scale(1);
  ispaused = false;
  if (ScreenTexture* dim = texture_named("Pausebg")) dim->inset = screen::rect();
  std::vector<ScreenTween> board_out{{"Pausebg", ScreenTween::fade, 0, 0.1f, 0.1f},
                                     {"Pausebox", ScreenTween::fade, 0, 0.1f, 0.1f}};
  // The five buttons share one target, x = 1.5, and reach it at 0.1 + 0.1 = 0.2 s.
  for (const std::string_view button : board_buttons)
    board_out.push_back({button, ScreenTween::move_x, board_away, 0.1f, 0.1f});
  play_tweens(board_out, Ease::out_expo);
  // An empty vector is the origin, the place of "Controls" during the ride.
  put_controls_at({});
  restore_volume();
}

void Leveltarget::toggle_music() {
  MuteMusic::IsMute = !MuteMusic::IsMute;
  // The flag is the record of the choice: it flips even when there is no sound manager, and the
  // picture and `restore_volume` both follow it.
  if (SoundManager::obj) MuteMusic::IsMute ? SoundManager::obj->DisableMusic() : SoundManager::obj->EnableMusic();
  if (ScreenTexture* sound = texture_named("Pausesound")) sound->texture = MuteMusic::IsMute ? sound_off : sound_on;
}

void Leveltarget::Changeclip() {
  log::debug("executing");
  // This is the source that `on_start` plays, so the finish sound takes the place of its clip.
  auto& source = object().require<AudioSource>();
  source.set_enabled(true);
  // Index 1 needs at least two sounds in the list. With fewer, the clip is left as it is and
  // played again.
  if (finish_sound < std::ssize(Audiosounds)) source.clip = Audiosounds[finish_sound];
  source.play();
}

void TimerScript::on_start() { BodyTriggerCs::UserCreatedLevelComple = false; }

}  // namespace game
