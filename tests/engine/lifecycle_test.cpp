/*
 * Pins down the order in which the engine creates, enables, starts, steps and destroys things, and
 * what survives a scene change, a clone or a new runtime. Most tests load objects with a `Probe`,
 * which writes entries such as "A.start" to a shared journal. `Probe::take` returns the journal
 * and empties it, so a bare call just before the step under test discards what the setup wrote.
 * Hooks run a test's own code inside a probe's step.
 */
#include "support/game_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

using Lifecycle = GameTest;

TEST_F(Lifecycle, ASceneReplacesTheOldOneAndStartsAfterItIsAnnounced) {
  load(R"(<object name="Old"><Probe/></object><object name="Kept"><object name="Inner"><Probe/></object></object>)");
  // The kept object is not created or enabled again; its probe only hears that a scene was loaded.
  object("Kept").keep_across_scenes();
  const Ref<Object> old = object("Old");
  add_scene("Next", R"(<object name="A"><Probe other="Hidden"/></object><object name="B"><Probe/></object>
                       <object name="Hidden" active="false"><Probe other="A"/></object>)");
  game_time::set_scale(0);
  scenes::load("Next");
  EXPECT_TRUE(old) << "a direct load waits for the frame's end";
  Probe::take();
  frames();
  // Each stage runs for the whole scene before the next begins, so a `start` can rely on every
  // active object being created and enabled. Hidden adds no entry because it is inactive.
  EXPECT_THAT(Probe::take(), ElementsAre("Old.disable", "Old.destroy", "A.create", "B.create", "A.enable", "B.enable",
                                         "Inner.loaded", "A.loaded", "B.loaded", "A.start", "B.start"));
  // A reference to a destroyed object reads as empty but still knows that it once was set.
  EXPECT_TRUE(!old && old.was_set());
  // References to and from inactive objects are resolved too.
  EXPECT_EQ(the<Probe>("Hidden").other.get(), &object("A"));
  // Loading a scene leaves the time scale alone, and a scale of 0 does not hold back the starts
  // above.
  EXPECT_EQ(game_time::scale(), 0);
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrderAndBehavioursInTheFilesOrder) {
  load(R"(<object name="A"><Probe chatty="true"/></object><object name="B"><Probe chatty="true"/></object>)");
  // Enabling A again after B must not move it behind B: the order stays that of the file.
  object("A").hide();
  object("A").show();
  frames();
  // A delay of 0 still waits for the next frame, where it falls between the frame and late phases.
  the<Probe>("A").after(0, &Probe::ping);
  Probe::take();
  runtime->frame([] { Probe::journal.push_back("draw"); });
  EXPECT_THAT(Probe::take(), ElementsAre("A.physics", "B.physics", "A.frame", "B.frame", "A.ping", "A.late", "B.late",
                                         "A.gui", "B.gui", "draw"));
}

TEST_F(Lifecycle, PhysicsStepsFollowGameTime) {
  load(R"(<object name="A"><Probe chatty="true"/></object>)");
  // There are 50 steps to a second of game time, so a scale of 0.3 gives 15. Frames follow real
  // time and stay at 60.
  for (const auto& [scale, steps] : {std::pair{1.f, 50}, {0.3f, 15}, {0.f, 0}}) {
    game_time::set_scale(scale);
    Probe::take();
    wait(1);
    EXPECT_EQ(std::ranges::count(Probe::journal, "A.physics"), steps);
    EXPECT_EQ(std::ranges::count(Probe::journal, "A.frame"), 60);
  }
}

TEST_F(Lifecycle, ActivationRunsInsideTheCallAndMissesThatFramesKey) {
  load(R"(<object name="A"><Probe chatty="true"/></object>
          <object name="Page" active="false"><object name="B"><Probe chatty="true"/></object></object>)");
  // B is created and enabled before `show` returns, hence ahead of "A.shown". It starts in the
  // same frame but gets its first frame step in the next one, when the key no longer counts as
  // just pressed. A page opened by a key is thus not closed by the same press.
  Probe::hooks["A.frame"] = [](Probe& probe) {
    if (!input::key_pressed(Key::escape)) return;
    object("Page").show();
    probe.note("shown");
  };
  Probe::hooks["B.frame"] = [](Probe&) { EXPECT_FALSE(input::key_pressed(Key::escape)); };
  Probe::take();
  input::feed::key(Key::escape, true);
  frames();
  EXPECT_THAT(Probe::take(), ElementsAre("A.frame", "B.create", "B.enable", "A.shown", "B.start", "A.late", "A.gui"));
  frames();
  EXPECT_THAT(Probe::take(), Contains("B.frame"));
}

TEST_F(Lifecycle, AnObjectMayHideOrDestroyItselfAsItIsCreated) {
  Probe::hooks["Shy.create"] = [](Probe& probe) { probe.object().hide(); };
  Probe::hooks["Gone.create"] = [](Probe& probe) { probe.object().destroy(); };
  load(R"(<object name="Shy"><Probe/></object><object name="Gone"><Probe/></object>
          <object name="Off"><Probe enabled="false"/></object>)");
  // Hiding or destroying during creation means that the object is never enabled, so Gone is
  // destroyed without a disable. A disabled behaviour is still created.
  EXPECT_THAT(Probe::take(), ElementsAre("Shy.create", "Gone.create", "Off.create", "Gone.destroy"));
  object("Shy").show();
  frames();
  // Creation happens once; showing the object later only enables and starts it.
  EXPECT_THAT(Probe::take(), ElementsAre("Shy.enable", "Shy.start"));
}

TEST_F(Lifecycle, ACloneRemapsReferencesInsideItsSubtreeOnly) {
  load(R"x(<object name="Outside"><Probe/></object>
          <object name="Tile" at="3 0"><Probe other="Label" call="Probe.meet(Label)@.; Probe.ping@/Outside"/>
            <object name="Label"><Probe other="/Outside"/></object></object>)x");
  // The clone is taken while this tween runs on the original. The copy does not inherit it and is
  // still at x = 3 a second later.
  move_to(object("Tile"), {.x = 9});
  Probe::take();
  Object& copy = clone(object("Tile"));
  EXPECT_THAT(Probe::take(), ElementsAre("Tile.create", "Label.create", "Tile.enable", "Label.enable"));
  // Renamed so that the journal tells the copies from the originals.
  copy.set_name("Copy");
  copy.child(0)->set_name("CopiedLabel");
  EXPECT_EQ(copy.require<Probe>().other.get(), copy.child(0));
  EXPECT_EQ(copy.child(0)->require<Probe>().other.get(), &object("Outside"));
  copy.require<Probe>().call.run();
  // The argument and target of a call are remapped like a field: the copy meets its own label,
  // while the path to Outside still leads to the one object.
  EXPECT_THAT(Probe::take(), ElementsAre("Copy.CopiedLabel", "Outside.ping"));
  wait(1);
  EXPECT_THAT(copy.position(), IsAt(3, 0));
}

TEST_F(Lifecycle, FindingSeesActiveObjectsAndMessagesGoUpwards) {
  load(R"(<object name="Twin" tag="T" active="false"><Probe/></object>
          <object name="Top"><Probe enabled="false"/><object name="Twin" tag="T"><Probe/></object></object>)");
  Object& twin = *object("Top").child(0);
  // The first Twin in the file is inactive and is passed over.
  EXPECT_EQ(find_object("Twin"), &twin);
  EXPECT_EQ(find_tagged("T"), &twin);
  // Only the object has to be active; a disabled behaviour on it is still found.
  EXPECT_EQ(find_component<Probe>(), &the<Probe>("Top"));
  Probe::take();
  twin.send("count", 4);
  // The message starts at the object itself and then climbs to its parents, reaching the disabled
  // probe on Top as well.
  twin.send_upwards("ping");
  twin.send_upwards("nobody");
  EXPECT_THAT(Probe::take(), ElementsAre("Twin.4", "Twin.ping", "Top.ping"));
  EXPECT_THAT(errors, IsEmpty());
  // A message that nobody takes is an error only when a receiver is required.
  twin.send("nobody", {}, Receiver::required);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("nobody")));
}

TEST_F(Lifecycle, AnEmptyReferenceIsAFaultOfOneStepOnly) {
  // `other` was never set, so using it fails. The fault ends that one step of A, and B still
  // starts.
  Probe::hooks["A.start"] = [](Probe& probe) { probe.other->hide(); };
  load(R"(<object name="A"><Probe/></object><object name="B"><Probe/></object>)");
  EXPECT_THAT(take_faults(), ElementsAre(HasSubstr("Probe on /A")));
  EXPECT_THAT(Probe::take(), Contains("B.start"));
}

TEST_F(Lifecycle, AnAsynchronousLoadCanBeHeldAndGivesWay) {
  load("");
  add_scene("First");
  add_scene("Second");
  const auto first = scenes::load_async("First");
  first->hold = true;
  frames(3);
  EXPECT_THAT(first->progress, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
  wait(2);
  // A held load waits at 0.9, however long it is held.
  EXPECT_EQ(first->progress, 0.9f);

  scenes::load("Nowhere");
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Nowhere")));
  const auto second = scenes::load_async("Second");
  // The second request has replaced the first, so releasing the hold comes too late and `first` is
  // never done.
  first->hold = false;
  wait(2);
  EXPECT_EQ(scenes::active_name(), "Second");
  EXPECT_TRUE(second->is_done && !first->is_done);
  // First was added just before Second, so its index is one less.
  scenes::load(scenes::active_index() - 1);
  frames();
  EXPECT_EQ(scenes::active_name(), "First");
}

TEST_F(Lifecycle, EventsKeepOrderAllowDuplicatesAndSurviveChanges) {
  load(R"(<object name="A"><Probe/></object><object name="B"><Probe/></object>)");
  Probe &a = the<Probe>("A"), &b = the<Probe>("B");
  Event<> event;
  event.add(b, &Probe::ping);
  event.add(a, &Probe::ping);
  event.add(a, &Probe::ping);
  // Changes the list in the middle of a raise. That raise still goes to the listeners it began
  // with, so both pings arrive and pong does not.
  Probe::hooks["B.ping"] = [&](Probe&) {
    event.remove(a, &Probe::ping);
    event.add(a, &Probe::pong);
  };
  Probe::take();
  event.raise();
  EXPECT_THAT(Probe::take(), ElementsAre("B.ping", "A.ping", "A.ping"));
  b.object().destroy();
  frames();
  Probe::take();
  event.raise();
  // The removal took away only one of the two equal entries, and the listener of the destroyed B
  // is dropped.
  EXPECT_THAT(Probe::take(), ElementsAre("A.ping", "A.pong"));
}

TEST_F(Lifecycle, LosingTheFocusGivesNoticeAndLiftsEveryKey) {
  load(R"(<object name="A"><Probe/></object>)");
  input::feed::key(Key::up, true);
  frames();
  Probe::take();
  runtime->focus_changed(false);
  frames();
  runtime->focus_changed(true);
  EXPECT_THAT(Probe::take(), ElementsAre("A.paused", "A.resumed"));
  // No release was ever fed in; losing the focus lifted the key.
  EXPECT_FALSE(input::key_held(Key::up));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndTakesAZeroScaleAsOne) {
  load(R"(<object name="Turned" at="1 2 3" turn="0 90 0" scale="2"/><object name="Flat" at="1 0" scale="0"/>
          <object name="A" at="5 0" turn="0 0 -10"/>)");
  Object& a = object("A");
  a.set_parent(&object("Turned"));
  EXPECT_THAT(a.position(), IsAt(5, 0));
  // -10 degrees reads back as 350.
  EXPECT_THAT(a.euler(), IsAt(0, 0, 350));
  EXPECT_THAT(a.scale(), IsAt(1, 1, 1));
  EXPECT_THAT(object("Turned").forward(), IsAt(1, 0));
  a.set_parent(&object("Flat"));
  // A zero scale cannot be divided out, so A's local pose was worked out as if Flat's scale were
  // 1. Setting it to 1 now must show A where it stood.
  object("Flat").set_local_scale(Vec3{1});
  EXPECT_THAT(a.position(), IsAt(5, 0));
  EXPECT_THAT(a.scale(), IsAt(1, 1, 1));
}

// Tests run one after another in one process, and each expects the engine as a program finds it.
TEST_F(Lifecycle, ANewRuntimeFindsTheEngineAsTheProgramsStartLeftIt) {
  // Each setting changed here ends up different from its starting value, so anything left over
  // would show in the checks below. The load is asked for last, with no frame after it, so it is
  // still waiting when the runtime goes.
  load(R"(<object name="A"><Probe/></object>)");
  add_scene("Next");
  game_time::set_scale(0.3f);
  physics::set_layers_meet(3, 4, false);
  audio::set_level("music", -20);
  audio::set_listener_volume(0);
  input::feed::key(Key::up, true);
  input::feed::press(0, {10, 10});
  frames(3);
  scenes::load("Next");
  runtime.reset();
  runtime.emplace(Runtime::Options{});

  EXPECT_EQ(game_time::now(), 0);
  EXPECT_EQ(game_time::frame(), 0);
  EXPECT_EQ(game_time::scale(), 1);
  EXPECT_TRUE(physics::layers_meet(3, 4));
  EXPECT_EQ(audio::level("music"), 0);
  EXPECT_EQ(audio::listener_volume(), 1);
  EXPECT_EQ(scenes::active_name(), "");
  EXPECT_THAT(scenes::names(), Not(Contains("Next"))) << "a scene that a test added";
  frames();
  EXPECT_FALSE(input::key_held(Key::up));
  EXPECT_FALSE(input::pointer_pressed());
  EXPECT_EQ(scenes::active_name(), "") << "the load that was asked for is gone";
}

}  // namespace
}  // namespace game
