#include "game/editor/scene/user_level_ride.hpp"

#include "game/editor/scene/editor_level_controller.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/ride/celebration.hpp"
#include "game/level_play/ride/end_panels.hpp"
#include "game/riding/bike.hpp"

namespace game {
namespace {

constexpr float tumble_time = 2;

}  // namespace

static const Register<Crashsetup> registered;

void Crashsetup::describe(Reflection<Crashsetup>& r) {
  r.field("themes", &Crashsetup::themes).field("fail_panel", &Crashsetup::fail_panel);
}

void Crashsetup::on_start() {
  mee = this;
  ChangeThemeTo(Menu::skyboxnumber);
  // A rebuild that stops at a faulty piece would leave the finish at the start line.
  if (!LevelParser::loadMyObjectsAfterSceneLoad()) LevelParser::place_finish();
}

void Crashsetup::ChangeThemeTo(int theme) { show_only(themes, level_xml::valid_theme(theme)); }

void Crashsetup::on_frame() {
  const bool is_off = RBike::obj && RBike::obj->holded != RBike::riding;
  if (is_off && !std::exchange(has_crashed_, true)) after(tumble_time, &Crashsetup::fail);
}

void Crashsetup::fail() {
  if (LevelEditorController::isLevelCompleted) return;
  fail_panel->Open();
  play_fail_sounds();
}

}  // namespace game
