/*
 * Reacts to what the older motorcycle touches: crashes, the finish, slow-motion and long-view
 * zones, boosters, dynamite and save points. Trigger handlers recognise a collider by tag or name
 * and mostly raise flags, which the frame and physics steps act on and waiting routines lower
 * again. Motorcycle_Controller::crash ties the classes together: body contact and dynamite raise
 * it, and the finish counts only while it is down. The level-ending methods show the closing
 * panels or load the next scene.
 */
#include "game/riding/legacy/bike_triggers.hpp"

#include "game/editor/scene/main_view.hpp"
#include "game/editor/scene/user_level_ride.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr std::array crash_free_tags{"Coin", "Inventory", "Savepoint1"};
/// The rider's own limbs.
constexpr std::array crash_free_names{"Head001", "Spine003", "LeftArm001", "Savepoint1", "RightArm001"};

constexpr float slow_motion_zone_time = 2, finish_time = 5, long_view_time = 3, help_finish_delay = 1;
constexpr float push_time = 1;
constexpr Vec3 booster_push{1500, 0, 0};
constexpr Vec3 blast_push_body{-200, 400, 0}, blast_push_front{-30, 50, 0}, blast_push_rear{-10, 10, 0};

bool is_any_of(std::string_view text, std::span<const char* const> list) {
  // Compares the characters, not the pointers, because one side is a string_view.
  return std::ranges::find(list, text) != list.end();
}

void enable_textures_below(Object& holder, bool enabled) {
  for (auto* texture : holder.all_below<ScreenTexture>(Search::all)) texture->set_enabled(enabled);
}

}  // namespace

static const Register<BodyTriggerCs, triggercheck, tireCamSwitch, BlastEffect> registered;

void BodyTriggerCs::describe(Reflection<BodyTriggerCs>& r) {
  r.action("Levelcomplete", &BodyTriggerCs::Levelcomplete).action("Downloadedlevel", &BodyTriggerCs::Downloadedlevel);
  r.action("Dailymodecompleted", &BodyTriggerCs::Dailymodecompleted);
}

void BodyTriggerCs::on_trigger_enter_3d(Collider3D& other) {
  const std::string& name = other.name();
  log::debug("{}  +++ lvl complete??", name);
  if (name == "LevelComplete_End" || name == "LevelComplete_End1") log::debug("lvl complete??");
  // Returns before the crash test, so that touching the finish is not itself taken for a crash.
  // The rider loses control here.
  if (other.tag() == "Finish" && !Motorcycle_Controller::crash) {
    Motorcycle_Controller::isControllable = false;
    return;
  }
  // One crash counts once: without this test, further contacts of the wreck would keep raising
  // Leveltarget::count.
  if (Motorcycle_Controller::crash || EditorlevelComplete) return;
  if (is_any_of(other.tag(), crash_free_tags) || is_any_of(name, crash_free_names)) return;
  Motorcycle_Controller::crash = true;
  Leveltarget::count += 1;
  log::debug("Now Crash :: {}", name);
}

void BodyTriggerCs::Levelcomplete() {
  log::debug("tut completed 111  {}", TutorialCheck::inTutorialMoode);
  // An ordinary level shows its panel and hides the controls; a tutorial level slides in its own
  // closing pictures instead.
  if (!TutorialCheck::inTutorialMoode) {
    if (MainView::mee && MainView::mee->NewlevelCompletesetup) {
      Object& panel = *MainView::mee->NewlevelCompletesetup;
      panel.show();
      enable_textures_below(panel, true);
    }
    show_controls(false);
    return;
  }
  // Shared by both sliding pieces, which differ only in their target height: a wait of half a
  // second and a move of one second bring them to rest after 1.5 seconds.
  const Tween entrance{.time = 1, .delay = 0.5f, .ease = Ease::out_expo};
  if (Object* image = find_object("tutorcompleteimage")) move_to(*image, entrance.along(Axis::y, 0.352613f));
  if (Object* yes = find_object("createlvlyes")) move_to(*yes, entrance.along(Axis::y, 0.26f));
  if (Object* alpha = find_object("createAlpha"))
    fade_to(*alpha, {.alpha = 0.3f, .time = 1, .delay = 0.5f, .ease = Ease::out_expo});
}

void BodyTriggerCs::Downloadedlevel() {
  log::debug("BodyTrigger Downloadedlevel existing complete");
  if (Crashsetup::mee && Crashsetup::mee->NewlevelCompletesetup) Crashsetup::mee->NewlevelCompletesetup->show();
  if (Object* camera = find_object("Main Camera")) {
    // The follower goes off before the camera is moved to the origin, as its next late frame would
    // otherwise pull the camera back towards the player.
    if (auto* follower = camera->get<SmoothFollowCs>()) follower->set_enabled(false);
    camera->set_position({});
  }
  show_controls(false);
}

void BodyTriggerCs::Dailymodecompleted() { scenes::load("Userlevelcomplete"); }

void triggercheck::describe(Reflection<triggercheck>& r) { r.action("Gotolevel1", &triggercheck::Gotolevel1); }

void triggercheck::on_start() {
  game_time::set_scale(1);
  istriggered = islongview = false;
}

void triggercheck::Gotolevel1() {
  scenes::load("LEVEL1");
  cancel(&triggercheck::Gotolevel1);
}

void triggercheck::on_trigger_enter_3d(Collider3D& other) {
  const std::string& tag = other.tag();
  // The tests below are independent, not alternatives: a collider tagged "Trigger" and named
  // "Boost" sets off both effects.
  if (tag == "Trigger") {
    // This handler raises the flag and leaves the time scale alone; two seconds later the routine
    // lowers the flag and sets the scale to 1.
    start(restore_time_after(slow_motion_zone_time));
    istriggered = true;
  }
  if (tag == "Longtrigger") {
    islongview = true;
    start(end_long_view());
    log::debug("troggered ppmg");
  }
  if (tag == "Finish" && !Motorcycle_Controller::crash) {
    if (Object* trigger = find_object("body trigger")) {
      // Nothing in this class switches the box on again, so it stays off after a finish.
      if (auto* box = trigger->get<BoxCollider3D>()) box->set_enabled(false);
    }
    start(restore_time_after(finish_time));
  }
  if (tag == "Savepoint1") savepos = other.object().position();
  if (tag == "Helpfinish") {
    // The one-second delay leaves room for the fade below, which is done after 0.51 seconds,
    // before the scene changes.
    after(help_finish_delay, &triggercheck::Gotolevel1);
    Leveltarget::isreset = true;
    if (Object* alpha = find_object("Alpha"))
      fade_to(*alpha, {.alpha = 1, .time = 0.5f, .delay = 0.01f, .ease = Ease::in_expo});
    put_controls_at(controls_away);
  }
  if (other.name() == "Boost") {
    Leveltarget::isboost = true;
    for (const char* help : {"Accelhelp", "Brakehelp", "Lefthelp", "Righthelp"}) {
      // Help pictures that are not in the scene are passed over, so levels without them can use
      // the same booster.
      if (Object* shown = find_object(help))
        move_to(*shown, {.y = -1.5f, .time = 0.5f, .delay = 0.5f, .ease = Ease::in_expo});
    }
  }
}

Routine triggercheck::restore_time_after(float seconds_to_wait) {
  co_await seconds(seconds_to_wait);
  istriggered = false;
  // Sets normal speed outright, not the speed from before the wait.
  game_time::set_scale(1);
}

Routine triggercheck::end_long_view() {
  co_await seconds(long_view_time);
  islongview = false;
}

void triggercheck::on_collision_stay_3d(const Collision3D& collision) {
  // Raised on staying, not on entering: leaving one of two touched Ground pieces lowers the flag,
  // and the next report from the other raises it again.
  if (collision.other.tag() == "Ground") isground = true;
}

void triggercheck::on_collision_exit_3d(const Collision3D& collision) {
  if (collision.other.tag() == "Ground") isground = false;
}

void tireCamSwitch::describe(Reflection<tireCamSwitch>& r) { r.field("firee", &tireCamSwitch::firee); }

// Looked up once. The object may be absent, so each push tests for it.
void tireCamSwitch::on_start() { obj = find_object("body"); }

void tireCamSwitch::on_trigger_enter_3d(Collider3D& other) {
  const std::string& name = other.name();
  if (name == "camTrigger") changeCamAngle = true;
  if (name == "Booster") {
    boosterEnable = true;
    log::debug("boosterEnable{}", boosterEnable);
    boostValue = other.object().euler().z;
  }
  if (name == "Dynamite") blow_up(other);
  if (name == "savePoint") {
    savedPoint = true;
    bikeposNew = other.object().position();
  }
}

void tireCamSwitch::blow_up(Collider3D& dynamite) const {
  // The blast effect is one object, moved to whichever dynamite was hit before it plays.
  if (objex) objex->set_position(dynamite.object().position());
  // With this up, BodyTriggerCs ignores later contacts and does not add them to its crash count.
  Motorcycle_Controller::crash = true;
  bombblasted = true;
  log::debug("{}:: BombTag", object().parent() ? object().parent()->tag() : std::string{});
  if (objex) {
    // A blast that is still playing is left to run on, not started afresh.
    if (auto* blast = objex->get<Particles>(); blast && !blast->is_playing()) blast->play();
  }
  Object* front = find_object("front fork");
  Object* rear = find_object("rear fork");
  // The forks are hidden only when all three objects are found; otherwise the bike keeps its
  // looks.
  if (find_object("polySurface1") && front && rear) {
    front->hide();
    rear->hide();
  }
}

// The flag is written after the wait, through a reference, so it must outlive the routine: a
// caller's local variable would be gone by then.
Routine tireCamSwitch::clear_after_a_second(bool& flag) {
  co_await seconds(push_time);
  flag = false;
}

void tireCamSwitch::on_physics_step() {
  if (!boosterEnable) return;
  // Starts a routine on each step while the flag is up. The first of them lowers it after a
  // second, so the push below is repeated on every step of that second, not given once.
  start(clear_after_a_second(boosterEnable));
  log::debug("{} valuee", boostValue);
  if (auto* body = obj ? obj->get<Body3D>() : nullptr) body->add_force(booster_push);
  if (firee) {
    firee->play();
    // The effect sits 0.3 lower in x and 0.2 higher in z than this object, since the offset is
    // subtracted.
    firee->object().set_position(object().position() - Vec3{0.3f, 0, -0.2f});
  }
}

void tireCamSwitch::on_frame() {
  if (!bombblasted) return;
  // As with the booster, the first routine ends the push after a second; until then the forces are
  // added once per frame.
  start(clear_after_a_second(bombblasted));
  Object* front = find_object("front wheel");
  Object* rear = find_object("rear wheel");
  auto* body = obj ? obj->get<Body3D>() : nullptr;
  // Without the body the wheels are not pushed either, whereas a missing wheel is simply skipped.
  if (!body) return;
  body->add_force(blast_push_body);
  if (auto* wheel = front ? front->get<Body3D>() : nullptr) wheel->add_force(blast_push_front);
  if (auto* wheel = rear ? rear->get<Body3D>() : nullptr) wheel->add_force(blast_push_rear);
}

}  // namespace game
