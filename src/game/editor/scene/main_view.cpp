/*
 * Switches the editor scene between editing and test riding, and moves its camera. Startup
 * prepares the level and holds the editor paused during an opening glide, which stopcamera ends.
 * Afterwards gotoTestScene and EditMode change sides through set_mode and raise their event once
 * the flags and buttons agree. Each frame on_frame looks for a crash, which resetBike answers with
 * a new bike, and advances whichever glides are switched on.
 */
#include "game/editor/scene/main_view.hpp"

#include "game/editor/pages/level_lists.hpp"
#include "game/editor/palette/piece_factory.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "game/editor/scene/editor_camera.hpp"
#include "game/editor/scene/editor_pause.hpp"
#include "game/editor/store/level_codes.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/editor/tutorial/tutorial.hpp"
#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/foundation/input/pinch_zoom.hpp"
#include "game/level_play/legacy/finish_blast.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

const Vec3 opening_view{22, 10, -20}, older_tutorial_view{-3.8f, -2.9f, -14.6f};
const Vec3 view_after_ride{20, 10, -20}, view_pitch{20, 0, 0};
const Vec3 tutorial_finish{48.5f, -4.03f, 0};
const Vec2 view_from_finish{-20, 10};
constexpr float opening_time = 3.5f, point_move_time = 0.5f;
constexpr float glide_rate = 2, point_move_rate = 10;
constexpr float usual_field_of_view = 60, furthest_zoom_z = -60;
constexpr float kill_plane_ceiling = -6, kill_plane_depth = 30;
constexpr int test_ride_clip = 1;

// Use this for objects that the scene is sure to hold; optional ones are looked up with
// find_object and tested.
Object& scene_object(std::string_view name) { return *Ref<Object>{find_object(name)}; }

}  // namespace

static const Register<MainView> registered;

void MainView::describe(Reflection<MainView>& r) {
  using M = MainView;
  r.field("camref", &M::camref).field("follower", &M::follower).field("originalBikeRef", &M::originalBikeRef);
  r.field("testSceneBtn", &M::testSceneBtn).field("editSceneBtn", &M::editSceneBtn);
  r.field("startPointBtn", &M::startPointBtn).field("endPointBtn", &M::endPointBtn);
  r.field("NewlevelCompletesetup", &M::NewlevelCompletesetup).field("playareaSound", &M::playareaSound);
  r.field("deleteStyl", &M::deleteStyl).field("isloaded", &M::isloaded);
  r.action("gotoTestScene", &M::gotoTestScene).action("EditMode", &M::EditMode);
  r.action("gotoStartPoint", &M::gotoStartPoint).action("gotoEndPoint", &M::gotoEndPoint);
  r.action("ZoomIn", &M::ZoomIn).action("ZoomInStarts", &M::ZoomInStarts).action("ZoomInEnds", &M::ZoomInEnds);
  r.action("ZoomOut", &M::ZoomOut).action("ZoomOutStarts", &M::ZoomOutStarts).action("ZoomOutEnds", &M::ZoomOutEnds);
  r.action("FitToScreen", &M::FitToScreen);
}

void show_legacy_controls(bool shown) {
  const Object* controls = find_object("Playarecontrols");
  if (!controls) return;
  for (const Object& control : controls->children()) {
    if (auto* texture = control.get<ScreenTexture>()) texture->set_enabled(shown);
  }
}

void MainView::on_create() {
  // The flag is static, so it would otherwise keep its value from an earlier visit to the scene.
  nowinTestMode = false;
  if (!isloaded) return;
  if (const Object* end_camera = find_object("Completecamera")) {
    for (const auto& component : end_camera->components()) component->set_enabled(false);
  }
  LevelParser::place_finish();
  // This comes after place_finish, so that in the tutorial the finish stands at its fixed place.
  if (Tutorialhelp::is_live()) scene_object("LevelComplete_End").set_position(tutorial_finish);
}

void MainView::on_start() {
  Editortarget::ispaused = true;
  after(opening_time, &MainView::stopcamera);
  Startposition = scene_object("Startpoint").position();
  if (const Object* controls = find_object("Playarecontrols")) Guitexscale::fit_children(*controls);
  // The list is static too, so it is emptied before a level is loaded.
  LevelParser::unread_pieces.clear();
  if (prevCreated::lvledit) {
    log::debug(" main menu level editor");
    LevelParser::loadMyObjectsAfterSceneLoad();
  }
  // Pieces test mee when they start, to tell the editor from a level that is simply ridden.
  mee = this;
  checkLevels();
  follower->set_enabled(false);
  dummyBike = find_object("Playerpos");
  if (const Object* publish = find_object("spublish")) publish->require<ScreenTexture>().set_enabled(false);
  after(1, &MainView::switchButtons);
}

void MainView::on_frame() {
  // The crash flag stays set for the second that resetBike waits. The exchange lets only the first
  // of those frames start the routine.
  if (Motorcycle_Controller::crash && !std::exchange(iscrashed, true)) start(resetBike());
  move_view();
}

void MainView::on_gui() {
  const bool has_selection = static_cast<bool>(RTController::selectedObject);
  if (has_selection) {
    const Vec2 size = screen::size();
    // On a screen of 1000 by 500 this is a square of 70 pixels at (930, 250), touching the right
    // edge. Its height comes from the width to keep it square.
    closeBtnBox = {0.93f * size.x, 0.5f * size.y, 0.07f * size.x, 0.07f * size.x};
    // The handle does the deleting.
    if (gui::button(closeBtnBox, deleteStyl)) log::debug("Deleted");
  }
  // In a ride with nothing selected the flags are left alone, since clearing IsTestingModeEnabled
  // would undo what set_mode set.
  if (has_selection || !nowinTestMode) selctedoneobj = Inventory::IsTestingModeEnabled = has_selection;
}

void MainView::checkLevels() {
  const std::string list = published_levels.text();
  const std::vector<std::string_view> codes = split(list, '_');
  const std::array newest_first{&lv1, &lv2, &lv3, &lv4};
  lv1.clear();
  // The codes are read from the end of the list: "a_b_c" puts c in lv1, b in lv2 and a in lv3. Of
  // five codes the first is left out.
  for (size_t i = 0; i < std::min(codes.size(), newest_first.size()); ++i) *newest_first[i] = codes.rbegin()[i];
}

void MainView::LowestValue() {
  log::debug(" coming after save??? ");
  // Starting from the ceiling means high pieces cannot lift the object: with none below -6 it goes
  // to -36, and with the lowest at -12 it goes to -42.
  float lowest = kill_plane_ceiling;
  for (const Object* piece : find_all_tagged(placed_piece_tag)) lowest = std::min(lowest, piece->position().y);
  log::debug("lowesvalue is :: {}", to_text(lowest));
  scene_object("Crash").set_position(Axis::y, lowest - kill_plane_depth);
}

// --- The two modes

void MainView::set_mode(bool testing) {
  nowinTestMode = Inventory::IsTestingModeEnabled = testing;
  object().require<MainCamera>().set_enabled(!testing);
  follower->set_enabled(testing);
  dummyBike->set_active(!testing);
  editSceneBtn->set_active(testing);
  testSceneBtn->set_active(!testing);
  // The start button is hidden in both modes. Editing first offers the end button, and
  // begin_point_move then swaps the two.
  startPointBtn->hide();
  endPointBtn->set_active(!testing);
  Leveltarget::ResetTimer();
}

void MainView::gotoTestScene() {
  // The bike is spawned first, so it exists by the time the mode event reaches its listeners.
  originalBike = spawn(*originalBikeRef, {.position = dummyBike->position()});
  log::debug("bike got Initialized when Test mode enabled");
  camref->orthographic = false;
  set_mode(true);
  log::debug("TestMode");
  IsTestingModeEvent.raise();

  auto& source = object().require<AudioSource>();
  source.clip = entry(playareaSound, test_ride_clip);
  source.play();
  // With a selection left over, on_gui would go on drawing the delete button during the ride.
  RTController::selectedObject = nullptr;
  Finishblast::isfinished = false;
  Tutorialhelp::advance();
}

void MainView::EditMode() {
  object().set_pose({view_after_ride, from_euler(view_pitch)});
  remove_test_bike();
  set_mode(false);
  IsEditorModeEvent.raise();
}

void MainView::remove_test_bike() {
  // A crash has taken the rider and the wreck out of the bike, and may have left the game in slow motion.
  if (RBike::obj) RBike::obj->ClearBikeSet();
  if (originalBike) originalBike->destroy();
  game_time::set_scale(1);
}

void MainView::gotoEditScene() {
  EditMode();
  object().require<AudioSource>().stop();
  // Without this, resetBike could put the next ride's bike at a place saved during the last one.
  triggercheck::savepos = dummyBike->position();
}

void MainView::switchButtons() {
  // While editing, the test button shows; while riding, the edit button shows unless may_leave
  // forbids it. A pause hides both, as it makes is_busy true and may_leave false.
  const bool is_busy = Inventory::IsTestingModeEnabled || nowinTestMode || Editortarget::ispaused;
  const bool may_leave = !selctedoneobj && !TutorialCheck::inTutorialMoode && !iscrashed && !Editortarget::ispaused &&
                         !Finishblast::isfinished;
  testSceneBtn->set_active(!is_busy);
  editSceneBtn->set_active(is_busy && may_leave);
  // Nothing else would bring the test button back after a piece was picked this early.
  if (selctedoneobj) after(1, &MainView::switchButtons);
}

Routine MainView::resetBike() {
  co_await seconds(1);
  // The flags are cleared before the early return, so a later crash is noticed even if no bike is
  // spawned now. The mode is tested after the wait because the player may have gone back to
  // editing meanwhile.
  Motorcycle_Controller::crash = iscrashed = false;
  const Asset<Template> legacy_bike = Template::load("modified_ozt5_3_orgnew");
  if (!Inventory::IsTestingModeEnabled || !legacy_bike) co_return;
  if (originalBike) originalBike->destroy();
  log::debug("bike got Initialized when Reset");
  // A saved place of all zeros counts as none, and the bike then starts from the dummy's position.
  const Vec3 place = triggercheck::savepos == Vec3{} ? dummyBike->position() : triggercheck::savepos;
  originalBike = spawn(*legacy_bike, {.position = place, .rotation = dummyBike->rotation()});
}

// --- The view

void MainView::move_view() {
  const auto approach = [this](Vec3 target, float rate) {
    // Each frame covers a share of the remaining distance, so the glide slows as it arrives. At 60
    // frames a second a rate of 2 covers a thirtieth and a rate of 10 a sixth.
    object().set_position(lerp(object().position(), target, rate * game_time::delta()));
  };
  if (makeCameMove) approach(TutorialCheck::inTutorialMoode ? older_tutorial_view : opening_view, glide_rate);
  // The depth is read after the opening glide has moved the camera, and the two moves below keep
  // it.
  const float z = object().position().z;
  if (isStart) approach({Vec2{Startposition}, z}, point_move_rate);
  if (isEnd) approach({Vec2{scene_object("Finishingpoint").position()} + view_from_finish, z}, point_move_rate);
}

void MainView::stopcamera() { makeCameMove = Editortarget::ispaused = false; }

bool MainView::begin_point_move(bool to_start) {
  // The result tells the callers whether the move began, so a refused press does not advance the
  // tutorial.
  if (Editortarget::ispaused && nowinTestMode) return false;
  (to_start ? isStart : isEnd) = true;
  startPointBtn->set_active(!to_start);
  endPointBtn->set_active(to_start);
  // Time ends the move, not arrival. At 60 frames a second, half a second at this rate leaves less
  // than one percent of the distance.
  after(point_move_time, &MainView::Makefalse);
  return true;
}

void MainView::gotoEndPoint() {
  if (begin_point_move(false)) Tutorialhelp::go_to(Tutorialhelp::saw_end);
}

void MainView::gotoStartPoint() {
  if (begin_point_move(true)) Tutorialhelp::go_to(Tutorialhelp::saw_start);
}

void MainView::Makefalse() {
  isStart = isEnd = false;
  // A second press within half a second leaves another call pending; dropping it keeps it from
  // ending a later move.
  cancel(&MainView::Makefalse);
}

bool MainView::IsSizeLimitsCrossed() { return hold_within_zoom_limits(*camref); }

void MainView::FitToScreen() {
  if (!Editortarget::ispaused) camref->field_of_view = usual_field_of_view;
}

void MainView::zoom_by(float steps) {
  // Both values change, so the zoom works whether the camera is in perspective or orthographic.
  // Ten steps in take a field of view of 60 to 58.
  camref->field_of_view += 0.2f * steps;
  camref->size += 0.1f * steps;
}

void MainView::ZoomIn() {
  if (IsSizeLimitsCrossed() || Editortarget::ispaused || !canZoomIn || TutorialCheck::forbids_zoom()) return;
  // Zooming takes over from a move to the start or finish that is still under way.
  isStart = isEnd = false;
  if (object().position().z <= furthest_zoom_z) return;
  if (TutorialCheck* tutorial = TutorialCheck::running()) tutorial->zoomed_in();
  zoom_by(-1);
}

void MainView::ZoomOut() {
  if (IsSizeLimitsCrossed() || Editortarget::ispaused || !canZoomOut) return;
  isStart = isEnd = false;
  if (TutorialCheck::forbids_zoom()) return;
  // In the older tutorial, a camera further back than that tutorial's view widens twice as fast,
  // by 0.4 a call instead of 0.2.
  zoom_by(TutorialCheck::inTutorialMoode && object().position().z < older_tutorial_view.z ? 2 : 1);
}

}  // namespace game
