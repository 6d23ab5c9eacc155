/*
 * Prepares the play scene of a user level and brings its bike back after a ride ends. The start
 * picks the theme, rebuilds the pieces that LevelParser kept, then walks the scene for the lowest
 * object and puts the kill plane below it. The walk has to follow the rebuild, or the level's own
 * pieces would not count.
 */
#include "game/editor/scene/user_level_ride.hpp"

#include "game/editor/store/level_store.hpp"
#include "game/editor/store/level_xml.hpp"
#include "game/foundation/flow/page_entrance.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/fail_panel.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

/// Only what lies lower than this counts towards the kill plane, which goes this far below the lowest.
constexpr float low_object = -6, kill_plane_drop = 30;
constexpr std::string_view bike_resource = "modified_ozt5_3_orgnew";

}  // namespace

static const Register<Crashsetup> registered;

void Crashsetup::describe(Reflection<Crashsetup>& r) {
  r.field("themes", &Crashsetup::themes).field("NewlevelCompletesetup", &Crashsetup::NewlevelCompletesetup);
  r.action("ChangeThemeTo", &Crashsetup::ChangeThemeTo).action("Lowestvalue", &Crashsetup::Lowestvalue);
}

void Crashsetup::on_start() {
  mee = this;
  if (LevelParser::mee) ChangeThemeTo(Menu::skyboxnumber);
  LevelParser::loadMyObjectsAfterSceneLoad();
  objects.clear();
  SceneTree::root().walk([this](Object& each) {
    if (&each != &SceneTree::root()) objects.emplace_back(each);
  });
  dummyBike = find_object("Playerpos");
  originalBike = find_object(fmt::format("{}(Clone)", bike_resource));
  // The kill plane itself is not what it is placed below.
  const Object* plane = find_object("Crash");
  for (const Ref<Object>& each : objects) {
    const float y = each->position().y;
    // With pieces at -5 and -10 the result is -10, and the plane goes to -40. With nothing below
    // -6 the value keeps its 0, and the plane goes to -30.
    if (each.get() != plane && each->layer() == 0 && y < low_object && y < Lowestvaluey) Lowestvaluey = y;
  }
  Lowestvalue();
}

void Crashsetup::ChangeThemeTo(int theme) { show_only(themes, level_xml::valid_theme(theme)); }

void Crashsetup::Lowestvalue() {
  if (Object* plane = find_object("Crash")) plane->set_position(Axis::y, Lowestvaluey - kill_plane_drop);
}

void Crashsetup::on_frame() {
  if (!Motorcycle_Controller::crash) return;
  if (Object* panel = find_object("Levelfail")) {
    if (auto* fail = panel->get<Levelfail>()) fail->set_enabled(true);
  }
  // Cleared even when no panel was found, so one crash is handled in one frame only.
  Motorcycle_Controller::crash = false;
}

Routine Crashsetup::resetBikea() {
  co_await seconds(0.1f);
  if (originalBike) originalBike->destroy();
  const Asset<Template> bike = Template::load(bike_resource);
  if (!bike) co_return;
  // A save point wins over the start marker, and without either the bike appears at the origin.
  const Vec3 place = tireCamSwitch::savedPoint ? tireCamSwitch::bikeposNew : dummyBike ? dummyBike->position() : Vec3{};
  originalBike = spawn(*bike, {.position = place});
}

}  // namespace game
