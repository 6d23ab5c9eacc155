/*
 * Drives the level editor through its own buttons and static state: pieces are placed, picked,
 * ridden over and saved. Most tests use the Editor fixture, whose open_with puts a level in place
 * and enters the scene, after which taps go to widgets by name or to world points projected
 * through the main camera. MainView::allobjs and RTController::selectedObject tell what was placed
 * or picked. The journey at the end instead runs the program twice with scripted input on one data
 * folder, and compares the XML that each run prints as it saves.
 */
#include "game/editor/pages/level_lists.hpp"
#include "game/editor/palette/piece_factory.hpp"
#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/riding/bike.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

/// The handle's ring as it is seen: its middle and outer radius, in pixels from the bottom left.
struct Circle {
  Vec2 centre;
  float radius = 0;
};

class Editor : public GameTest {
 protected:
  // The pieces go through the level's own XML, so writing and reading are covered as well. The
  // nodes and the flag are set before the scene is entered, so that it finds them as it starts. A
  // shorter time lets a test act while the scene is still opening.
  void open_with(const std::vector<level_xml::Piece>& pieces, float seconds = 4) {
    LevelParser::allnodes = level_xml::read(level_xml::write(0, 1, pieces))->elements;
    prevCreated::lvledit = true;
    enter("LevelEditor");
    wait(seconds);
  }
  void tap_on(std::string_view name) {
    tap(the<Widget>(name).screen_rect().centre());
    wait(0.6f);
  }
  static size_t live_objects() {
    // Inactive objects are left out, so the number can be compared before and after a ride.
    size_t count = 0;
    SceneTree::root().walk([&](Object&) { ++count; }, Search::active);
    return count;
  }
  static Circle ring_on_screen() {
    const Camera& camera = *Camera::main();
    const Vec3 middle = object("RTControllers").position();
    const float reach = the<Renderer>("RotatingPlane").bounds().size().x / 2;
    // The radius is half the plane's width, projected as a step along the camera's right from the
    // ring's middle. Such a step keeps its depth, so the distance on the screen is the ring's true
    // reach. A main camera must exist.
    const Vec2 centre{camera.world_to_screen(middle)};
    return {centre, glm::distance(Vec2{camera.world_to_screen(middle + camera.object().right() * reach)}, centre)};
  }

  /// The editor's buttons, and the delete button while it shows, that the ring lies over.
  static std::vector<std::string> buttons_under_the_ring() {
    const Circle ring = ring_on_screen();
    const auto lies_under = [&](const Rect& rect) {
      // The clamp gives the point of the rectangle closest to the ring's middle, which is the
      // middle itself when that lies inside. A ring that merely touches an edge does not count as
      // over it.
      const Vec2 nearest = glm::clamp(ring.centre, rect.min(), rect.max());
      return glm::distance(nearest, ring.centre) < ring.radius;
    };
    std::vector<std::string> under;
    for (const char* name : {"PaletteList", "PaletteFold", "PauseButton", "PaletteButton", "ThemeButton", "ZoomIn",
                             "ZoomOut", "ToEnd", "Save", "Test"}) {
      if (lies_under(the<Widget>(name).screen_rect())) under.emplace_back(name);
    }
    const Rect& delete_button = MainView::closeBtnBox;  // from the top left
    // The box is turned over to count from the bottom: in a window 720 high, one at y 100 with
    // height 50 starts at 720 - 100 - 50 = 570.
    if (RTController::selectedObject &&
        lies_under({delete_button.x, screen::size().y - delete_button.y - delete_button.height, delete_button.width,
                    delete_button.height})) {
      under.emplace_back("delete");
    }
    return under;
  }
};

/// Decks lie just on the road, and the turning beam is sunk to the bike's height.
float height_in_the_way(std::string_view piece) {
  // This has to come before the test for "Anim", which would match it too and lift it by 0.3.
  if (piece == "AnimType4") return -4;
  return piece.starts_with("Long") || piece.starts_with("Anim") || piece == "Chain1" || piece == "FallingTrack" ? 0.3f
                                                                                                                : 0;
}

TEST_F(Editor, EveryPieceIsMetByTheBikeAndRestoredAfterTheRide) {
  constexpr float road = -4.03f, piece_x = 46;
  for (const std::string_view name : InventoryList::objectNames) {
    SCOPED_TRACE(name);
    open_with({{std::string{name}, {piece_x, road + height_in_the_way(name)}}});
    const std::string saved = LevelParser::getallobj_str();
    // One trip to the ride and back comes before the count, so that whatever a first ride leaves
    // standing is in both counts. The saved text is taken earlier still, and so covers both rides.
    MainView::mee->gotoTestScene();
    MainView::mee->EditMode();
    frames(2);
    const size_t objects_before = live_objects();

    MainView::mee->gotoTestScene();
    input::feed::key(Key::up, true);
    wait(1);
    const float riding_height = RBike::obj->object().position().y;
    bool was_met = false;
    // Over these four seconds, being lifted by more than 0.15 or leaving the riding state counts
    // as meeting the piece.
    for (int frame = 0; frame < 240; ++frame, frames()) {
      const Vec3 bike = RBike::obj->object().position();
      was_met |= bike.y > riding_height + 0.15f || RBike::obj->holded != RBike::riding;
    }
    // A bike that has not come 16 past the piece by now was held up by it.
    was_met |= RBike::obj->object().position().x < piece_x + 16;
    // The exchange also empties the log, and it runs even when the piece has already been met, so
    // these lines cannot count for the next piece.
    was_met |= std::ranges::count(std::exchange(debug_lines, {}), "bike collision...") > 0;
    EXPECT_TRUE(was_met);

    input::feed::key(Key::up, false);
    MainView::mee->EditMode();
    wait(5);
    EXPECT_EQ(LevelParser::getallobj_str(), saved);
    EXPECT_EQ(live_objects(), objects_before);
    EXPECT_EQ(game_time::scale(), 1);
  }
}

TEST_F(Editor, PiecesAtAbsurdPlacesDoNoHarm) {
  // 3e38 is just below the largest float, about 3.4e38, so merely doubling it overflows to
  // infinity.
  for (const float far : {1e6f, 1e9f, -1e9f, 1e20f, 3e38f}) {
    std::vector<level_xml::Piece> pieces;
    for (const std::string_view name : InventoryList::objectNames)
      pieces.push_back({std::string{name}, {far, -far}, far});
    open_with(pieces);
    MainView::mee->gotoTestScene();
    wait(2);
    // No key is held, so the bike should still be near its start, whatever became of the pieces.
    EXPECT_THAT(RBike::obj->object().position(), IsAt(3, -3.5f, 0, 1)) << far;
  }
}

TEST_F(Editor, OnlyAPressOnTheStageInEditModePlacesTheArmedPiece) {
  open_with({});
  tap_on("InventoryObj0");
  tap_on("SubButton");
  // The piece is armed by now. Neither the buttons nor a tap during the ride may place it, yet it
  // must stay armed for the taps after the return.
  tap_on("ZoomIn");
  tap_on("Test");
  tap({640, 300});
  tap_on("Edit");
  EXPECT_THAT(MainView::allobjs, IsEmpty());
  // The first tap places the piece and the second must not add another.
  for (int taps = 0; taps < 2; ++taps, wait(0.2f)) tap({640, 300});
  ASSERT_EQ(MainView::allobjs.size(), 1);
  EXPECT_EQ(MainView::allobjs[0]->name(), "Long2");
}

TEST_F(Editor, APiecePickedInTheFirstSecondDoesNotCostTheTestButton) {
  // Half a second instead of the usual four leaves the scene still opening when the piece is
  // picked.
  open_with({{"Up1", {22, 0}}}, 0.5f);
  tap(Vec2{Camera::main()->world_to_screen({22, 1, 0})});
  wait(1);
  ASSERT_TRUE(RTController::selectedObject);
  tap({300, 450});
  wait(1);
  EXPECT_TRUE(object("Test").is_active());
}

TEST_F(Editor, TheOlderTutorialGatesPlacingUntilItsSceneEnds) {
  open_with({});
  Object& holder = create_object("OlderTutorial");
  auto& texture = holder.add<ScreenTexture>();
  holder.add<TutorialCheck>([&](TutorialCheck& tutorial) { tutorial.helpArrow = tutorial.MainPopUp = texture; });
  frames();
  // The tutorial turns down both pieces, but only the second request moves its count on.
  the<Inventory>().creatObject("Up1");
  EXPECT_EQ(TutorialCheck::HelpCount, 0);
  the<Inventory>().creatObject("Curve90");
  EXPECT_EQ(TutorialCheck::HelpCount, 1);
  EXPECT_THAT(MainView::allobjs, IsEmpty());

  // Entering the scene anew leaves the tutorial's object behind, so the piece refused above is now
  // accepted.
  open_with({});
  the<Inventory>().creatObject("Up1");
  EXPECT_EQ(MainView::allobjs.size(), 1);
}

TEST_F(Editor, APieceTappedOntoTheRoadRestsOnItsTopWithItsRingClearOfTheButtons) {
  constexpr float road = -4.03f;
  struct Tap {
    const char* where;
    Vec3 at;
    bool on_the_road;
  };
  // Points on the deck's face and the supports lie below the road's top, so a piece put at the
  // tapped height would be sunk. The point in the air makes sure that not everything drops to the
  // road.
  const Tap taps[] = {
      {"the road's top", {24, road, -1.5f}, true},
      {"the deck's face", {30, road - 0.6f, -3}, true},
      {"the supports", {20, road - 3, -2}, true},
      {"the air above the road", {22, road + 7, 0}, false},
  };
  for (const Size size : {Size{1280, 720}, Size{1024, 768}}) {
    screen::state.size = size;
    for (const Tap& one : taps) {
      SCOPED_TRACE(fmt::format("{}x{}, a tap on {}", size.x, size.y, one.where));
      open_with({});
      tap_on("InventoryObj2");
      tap_on("SubButton");
      tap(Vec2{Camera::main()->world_to_screen(one.at)});
      wait(0.2f);
      // Empty references are passed over, so exactly one living piece must have come of the tap.
      ASSERT_EQ(std::ranges::count_if(MainView::allobjs, [](const Ref<Object>& piece) { return bool{piece}; }), 1);
      const float height = MainView::allobjs.back()->position().y;
      EXPECT_EQ(std::abs(height - road) < 1e-3f, one.on_the_road) << height;
      EXPECT_GT(height, road - 1e-3f);
      EXPECT_THAT(buttons_under_the_ring(), IsEmpty());
    }
  }
}

TEST_F(Editor, TheRingMakesRoomForTheButtonsAndGrowsAgainAwayFromThem) {
  // Puts the piece on the stage under that point, and picks it there.
  const auto pick_at = [&](Vec2 screen_point) {
    const Ray ray = Camera::main()->ray_through(screen_point);
    // Goes along the ray to the plane z = 0: from z -20 with a direction of 0.8 in z, that is 25
    // steps.
    const Vec3 place = ray.at(-ray.origin.z / ray.direction.z);
    MainView::allobjs.back()->set_position(place);
    tap(Vec2{Camera::main()->world_to_screen(place + Vec3{0, 0.5f, 0})});
  };
  for (const Size size : {Size{1280, 720}, Size{1024, 768}}) {
    screen::state.size = size;
    open_with({{"Up1", {22, -4.03f}}});
    pick_at(screen::size() / 2.f);
    const float full = ring_on_screen().radius;
    const Rect zoom = the<Widget>("ZoomIn").screen_rect();
    // Half a full radius from the button's edge, a ring of full size would lie over it, so it has
    // to shrink. The delete button's x needs no turning over, as both corners count it from the
    // left.
    const Vec2 by_the_zoom{zoom.centre().x, zoom.max().y + full / 2};
    const Vec2 by_the_delete{MainView::closeBtnBox.x - full / 2, screen::size().y / 2};
    // The open place comes last, so the ring must grow back after it has shrunk.
    for (const auto& [where, at, shrinks] :
         {std::tuple{"by the zoom buttons", by_the_zoom, true}, std::tuple{"by the delete button", by_the_delete, true},
          std::tuple{"back in the open", screen::size() / 2.f, false}}) {
      SCOPED_TRACE(fmt::format("{}x{}, the piece {}", size.x, size.y, where));
      pick_at(at);
      ASSERT_EQ(RTController::selectedObject, MainView::allobjs.back());
      EXPECT_THAT(buttons_under_the_ring(), IsEmpty());
      EXPECT_EQ(ring_on_screen().radius < full - 0.5f, shrinks) << ring_on_screen().radius << " of " << full;
    }
  }
}

TEST_F(Editor, TheListsKeepTheirPlacesAndCloseEachOther) {
  open_with({});
  const Vec3 open_at = object("PaletteList").position();
  // The second call comes three frames after the first, while the list may still be on its way,
  // and must bring it back to where it stood open.
  InventoryList::mee->ShowInventoryList();
  frames(3);
  InventoryList::mee->ShowInventoryList();
  wait(1);
  EXPECT_THAT(object("PaletteList").position(), IsNear(open_at, 0.01f));
  tap_on("ThemeButton");
  EXPECT_FALSE(InventoryList::isOpen);
}

TEST_F(Editor, TheViewZoomsByPinchAndPansWithinTheLevel) {
  open_with({});
  input::feed::press(1, {600, 400});
  input::feed::press(2, {700, 400});
  frames(2);
  // The fingers go from 100 to 120 pixels apart, a pinch outwards.
  input::feed::move(2, {720, 400});
  frames();
  EXPECT_FLOAT_EQ(Camera::main()->field_of_view, 50);
  input::feed::release_all();
  frames(2);

  input::feed::press(1, {300, 480});
  frames(2);
  // The drag is 900 pixels long, and the exact 10 below is the edge at which the view stops.
  input::feed::move(1, {1200, 480});
  frames(2);
  EXPECT_EQ(Camera::main()->object().position().x, 10);
}

std::string last_saved(const Outcome& outcome) {
  EXPECT_EQ(outcome.status, 0) << outcome.tail();
  // A run may save more than once, and the last save counts. Without any the result is empty,
  // which the pattern in the journey refuses.
  const size_t line = outcome.output.rfind("Saving XML=");
  return line == std::string::npos ? "" : outcome.output.substr(line, outcome.output.find('\n', line) - line);
}

TEST(EditorJourney, ALevelIsBuiltRiddenSavedAndFoundAgainUnchanged) {
  // Both runs get this folder through their options, so the second finds the level that the first
  // saved.
  const ScratchFolder data;
  const std::string options = fmt::format("--data '{}'", data.path().string());
  const std::string built = last_saved(play(std::string{to_created_levels} + std::string{into_a_new_level} + R"(
      tap object InventoryObj8
      wait 1
      tap object SubButton0
      tap 400 420
      wait 0.5
      tap 1235 400  # the delete button
      tap object InventoryObj
      wait 1
      tap object SubButton0
      tap 640 360
      wait 0.5
      drag 640 420 700 500 20  # the disc, down to the road
      drag 800 490 795 462 20  # the ring
      tap object ThemeButton
      wait 1
      tap object ThemeItem2
      tap object Test
      hold Up
      until text Publish
      let Up
      wait 3
      tap object SaveRidden
      expect text "Level saved")",
                                            options));
  // The pattern must match the whole text, so the piece that was placed first and deleted may not
  // appear. The digits show that the plank was dragged down and turned by ten to twenty degrees.
  EXPECT_THAT(built, testing::MatchesRegex("Saving XML=<levels skyno='3_1'><el name='Long1' xx='2[34][.0-9]*' "
                                           "yy='-2[.0-9]*' rotz='1[0-9][.0-9]*' /></levels>"));

  // The second run only picks the plank and saves, so place and angle must come back digit for
  // digit after loading.
  EXPECT_EQ(built, last_saved(play(std::string{to_created_levels} + R"(
      tap call prevCreated.EditLevel
      until scene LevelEditor
      wait 4
      tap 700 490  # picks the plank without moving it
      tap object Save)",
                                   options)));
}

}  // namespace
}  // namespace game
