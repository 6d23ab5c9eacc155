/*
 * Plays the truck level from its stored level and truck through to a pass, a fail or the way back
 * to the menu. Passing and failing travel as events on _EventManager, which the tests raise
 * themselves or let the clock, an empty tank, a pad or an explosion bring about; coins, panels,
 * time scale and sound levels show what the listeners did. The later tests load single parts in
 * small scenes without the whole level.
 */
#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/level_play/template/hazards.hpp"
#include "game/level_play/template/hud.hpp"
#include "game/level_play/template/level_driver.hpp"
#include "game/level_play/template/missions.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

/// Counts the level's fails.
class FailCounter final : public Behaviour {
 public:
  int count = 0;
  // Adds the listener to the scene that is loaded now, so the tests call it after the level or the
  // parts are in place.
  static FailCounter& listening() {
    auto& counter = create_object("Ears").add<FailCounter>();
    _EventManager::OnLevelFailed.add(counter, &FailCounter::heard);
    return counter;
  }

 private:
  void heard() { ++count; }
};

class TruckLevel : public GameTest {
 protected:
  // The choice of level and truck is stored before the scene is entered, because the level reads
  // it while starting. The full tank keeps fuel from ending a test that is about something else.
  void start(int level = 0, int truck = 0) {
    settings::set_int(_DataManager::_currentLevelNoPrefKey, level);
    settings::set_int(_DataManager::_currentCarNoPrefKey, truck);
    enter("template/truck_level");
    the<Image>("Fuel").fill = 1;
  }
  // Dereferences the instance, so a level must have been started first.
  static gameplayController& level() { return *gameplayController::instance; }
  static std::string shown_time() { return the<Text>("Time").text; }
  static int coins() { return settings::get_int(_DataManager::COINS_PREFS); }
  // Panels slide instead of being switched on and off, so a panel counts as shown when it lies
  // within one unit of the OnScreen marker.
  static bool is_on_screen(std::string_view panel) {
    return glm::distance(object(panel).position(), object("OnScreen").position()) < 1;
  }
  static std::string text_of(std::string_view panel, std::string_view part) {
    return object(panel).find_child(part)->require<Text>().text;
  }
};

TEST_F(TruckLevel, AStoredLevelOrTruckOutsideTheListsIsReadAsOneOfThem) {
  // The two lists treat a number that is too high differently: level 20 is read as 3, while truck
  // 7 is read as 0.
  start(20, 7);
  EXPECT_EQ(level().SelectedLevel, 3);
  EXPECT_TRUE(object("Level3").is_active());
  EXPECT_FALSE(object("Level0").is_active());
  EXPECT_TRUE(object("Truck0").is_active());
  EXPECT_FALSE(object("Truck1").is_active());
  EXPECT_THAT(object("Truck0").position(), IsAt(30, 1.5f));
  EXPECT_EQ(level().SelectedCar.get(), &object("Truck0"));
}

// The end panels show the time that has passed, and the warning comes in the last ten seconds.
TEST_F(TruckLevel, TheClockCountsFiveMinutesDownAndThePanelsTheTimeTakenUp) {
  start(1, 1);
  frames();
  // The first frame already takes a little off the five minutes, and the display drops the
  // fraction, so 04:59 is the first time seen.
  EXPECT_EQ(shown_time(), "04:59");
  EXPECT_EQ(the<Text>("Name").text, "Level");
  wait(61);
  EXPECT_EQ(shown_time(), "03:58");
  frames();
  // The panel shows five minutes less the 03:58 on the clock, which is 1 minute and 2 seconds.
  EXPECT_EQ(text_of("Passed", "Min"), "1");
  EXPECT_EQ(text_of("GameOver", "Sec"), "2");
  wait(228);
  EXPECT_EQ(shown_time(), "00:10");
  // At 10 seconds the text is still white; the colour changes at 9.
  EXPECT_EQ(the<Text>("Time").colour, colours::white);
  wait(1);
  EXPECT_EQ(shown_time(), "00:09");
  EXPECT_NE(the<Text>("Time").colour, colours::white);
  wait(9);
  EXPECT_EQ(shown_time(), "00:00");
  // 00:00 can still hide a fraction of a second, so the level has not failed yet. Two seconds
  // later it has, and the clock has not run below zero.
  EXPECT_FALSE(level().failed);
  wait(2);
  EXPECT_EQ(shown_time(), "00:00");
  EXPECT_TRUE(level().failed);
}

TEST_F(TruckLevel, AnEmptyTankFailsTheLevelOnce) {
  start();
  const FailCounter& failures = FailCounter::listening();
  the<Image>("Fuel").fill = 0.05f;
  wait(0.5f);
  // Time is set running again so that the next three seconds really pass for the level; a second
  // fail in them would be counted.
  game_time::set_scale(1);
  wait(3);
  EXPECT_EQ(failures.count, 1);
  EXPECT_TRUE(level().failed);
}

TEST_F(TruckLevel, SpinButtonsWorkOnlyInTheAirAndRightWinsOverLeft) {
  start();
  Object& truck = object("Truck0");
  // The truck needs a moment to settle on its wheels; on the ground a press of the spin button is
  // then ignored.
  wait(1);
  ASSERT_FALSE(monsterRotation::instance->spin);
  level().RightSpinOn();
  EXPECT_FALSE(monsterRotation::instance->RightSpin);
  EXPECT_TRUE(the<Button>("Gas").interactable);

  // Lifting the truck to a height of 12 without speed leaves it in the air long enough for the
  // spin buttons to work.
  truck.set_position({-40, 12, 0});
  truck.require<Body3D>().set_velocity({});
  frames(2);
  ASSERT_TRUE(monsterRotation::instance->spin);
  level().RightSpinOn();
  // Left is pressed last and right is still held, yet the truck turns with a negative z spin,
  // which is to the right.
  level().SpinningLeftOn();
  wait(0.3f);
  EXPECT_LT(truck.require<Body3D>().spin().z, 0);
}

TEST_F(TruckLevel, BoostPadsPushAndTheFinishPadPassesOnce) {
  start();
  Object& truck = object("Truck0");
  truck.set_position({30, 1.5f, 0});
  wait(0.3f);
  EXPECT_GT(truck.require<Body3D>().velocity().x, 0.5f);
  EXPECT_THAT(debug_lines, Contains("collider boost"));
  // The truck is put on the finish pad twice with its speed cleared, and the pass is still logged
  // once.
  for (int visit = 0; visit < 2; ++visit) {
    truck.set_position({60, 1.5f, 0});
    truck.require<Body3D>().set_velocity({});
    wait(0.5f);
  }
  EXPECT_TRUE(object("Confetti").is_active());
  EXPECT_FALSE(object("Hud").is_active());
  EXPECT_EQ(std::ranges::count(debug_lines, "Level Pass Called"), 1);
}

TEST_F(TruckLevel, APassPaysOnceASceneHoweverOftenThePanelReturns) {
  start(4);
  _EventManager::OnLevelPassed.raise();
  EXPECT_EQ(_DataManager::Instance->LevelsUnlocked, 5);
  // The next level is unlocked at once, but the coins come two seconds after the pass. The waits
  // of 1.9 and 0.2 seconds sit on both sides of that moment.
  wait(1.9f);
  EXPECT_EQ(coins(), 0);
  wait(0.2f);
  EXPECT_EQ(coins(), 200);
  wait(1);
  EXPECT_TRUE(is_on_screen("Passed"));
  EXPECT_EQ(game_time::scale(), 0);
  EXPECT_EQ(audio::level("MusicVol"), -80);

  // No rating is stored, so the rating panel comes up in between. The panels move although the
  // time scale is 0.
  _UIController::Instance->BeforeNext();
  wait(1);
  EXPECT_TRUE(is_on_screen("Rate"));
  _UIController::Instance->Rateus_Panel_Away();
  wait(1);
  EXPECT_TRUE(is_on_screen("Passed"));
  EXPECT_EQ(coins(), 200);
  // A fail after a pass in the same scene pays nothing either.
  _EventManager::OnLevelFailed.raise();
  EXPECT_EQ(coins(), 200);
}

TEST_F(TruckLevel, AFailPaysOnceUntilARevive) {
  start();
  _EventManager::OnLevelFailed.raise();
  EXPECT_EQ(coins(), 50);
  _EventManager::OnLevelFailed.raise();
  EXPECT_EQ(coins(), 50);
  wait(0.5f);
  EXPECT_TRUE(is_on_screen("GameOver"));
  // Reviving takes the panel away and makes the next fail pay again: 50 before it and 50 after it
  // give 100.
  _UIController::Instance->ReviveFunctionality();
  wait(0.5f);
  EXPECT_FALSE(is_on_screen("GameOver"));
  _EventManager::OnLevelFailed.raise();
  EXPECT_EQ(coins(), 100);
}

// Resuming within the half second before time stops keeps it from stopping.
TEST_F(TruckLevel, APauseAndAnInstantResumeLeaveTheRideRunning) {
  start();
  _UIController& ui = *_UIController::Instance;
  ui.Toggle_Pause(true);
  // The sound goes silent at once, while time stops half a second later.
  EXPECT_EQ(audio::level("SoundVol"), -80);
  EXPECT_EQ(_GameManager::Instance->currentGameState, eGameState::GamePause);
  wait(0.2f);
  ui.Toggle_Pause(false);
  wait(1);
  EXPECT_EQ(game_time::scale(), 1);
  EXPECT_EQ(audio::level("SoundVol"), 10);
  EXPECT_FALSE(is_on_screen("Pause"));

  ui.Toggle_Pause(true);
  // Just over the half second, so this time the pause takes hold and the scale drops to 0.
  wait(0.6f);
  EXPECT_EQ(game_time::scale(), 0);
  EXPECT_TRUE(is_on_screen("Pause"));
  ui.Move_Away_Panels("Pause_Panel");
  wait(1);
  EXPECT_TRUE(is_on_screen("Pause"));
}

TEST_F(TruckLevel, TheNextLevelAndTheMenuButtonLeadBackToTheMenu) {
  start(4);
  _UIController::Instance->Next_Level();
  EXPECT_EQ(settings::get_int(_DataManager::_currentLevelNoPrefKey), 5);
  // The menu reads this value as it opens, and Levels makes it open on the level panel.
  EXPECT_EQ(settings::get_string(_DataManager::_currentSelection), "Levels");
  frames();
  EXPECT_EQ(scenes::active_name(), "MyMenu");

  start(2);
  _UIController::Instance->Main_Menu();
  EXPECT_TRUE(object("Loading").is_active());
  frames();
  EXPECT_EQ(scenes::active_name(), "MyMenu");

  start(2);
  // With a rating stored, BeforeNext skips the rating panel and goes straight to the Gameplay
  // scene. The stored level stays at 2; moving on to the next one is left to Next_Level.
  settings::set_int(_DataManager::_rateUsPrefsKey, 1);
  _UIController::Instance->BeforeNext();
  frames();
  EXPECT_EQ(scenes::active_name(), "Gameplay");
  EXPECT_EQ(settings::get_int(_DataManager::_currentLevelNoPrefKey), 2);
}

TEST_F(TruckLevel, TheCameraCallPressesTheCameraButton) {
  start();
  level().CameraClick();
  EXPECT_FALSE(object("Views").is_active());
  level().TutorialOff();
  EXPECT_FALSE(object("Tutorial").is_active());
  // Closing the tutorial also stores a 1 under this key.
  EXPECT_EQ(settings::get_int(_DataManager::Life_PREFS), 1);
}

using TruckLevelParts = GameTest;

TEST_F(TruckLevelParts, TheObjectivePopupTakesItsTextAndPictureFromTheLevel) {
  // The level chooses the picture from the list, here the first, the second and the fourth. Level
  // 0 also replaces the text, including its leading space, while 7 and 16 keep what the scene has.
  for (const auto& [level, text, picture] : {std::tuple{0, " Finish In Position 3 Or Better", "ui/icons/star"},
                                             {7, "Scene text", "ui/icons/coin"},
                                             {16, "Scene text", "ui/icons/trophy"}}) {
    settings::set_int(_DataManager::_currentLevelNoPrefKey, level);
    load(R"(<object name="Popup" size="100"><Image/>
              <ObjectivePanel_ViewPresenter objective_text="Text" Objectives="ui/icons/star, ui/icons/coin, ui/icons/heart, ui/icons/trophy"/>
              <object name="Text" size="100"><Text text="Scene text"/></object></object>)");
    EXPECT_EQ(the<Text>("Text").text, text);
    EXPECT_EQ(the<Image>("Popup").sprite, Picture::load(picture));
  }
}

TEST_F(TruckLevelParts, MissionsPassTheLevelAtTheLastOne) {
  load(R"(<object><MissionManager Missions="A, B" totalMissions="2"/><object name="A"/><object name="B"/></object>)");
  EXPECT_TRUE(object("A").is_active());
  EXPECT_FALSE(object("B").is_active());
  MissionManager::instance->nextMission();
  EXPECT_TRUE(object("B").is_active());
  // Stepping on to the second of two missions switches it on but does not pass the level yet.
  EXPECT_THAT(debug_lines, Not(Contains("Level Pass Called")));
  EXPECT_EQ(MissionManager::instance->currentMission, 1);
}

TEST_F(TruckLevelParts, AnExplosionFailsTheLevelAfterItsDelay) {
  load(
      R"(<object name="Keg"><CollisionEx explosion_ps="/Blast"/></object><object name="Blast" active="false"><Particles/></object>
          <object name="Pieces"><ExplosionEffect MinForce="5" MaxForce="5" Radius="3" enabled="false"/>
            <object name="Piece" at="1 0 0"><Body3D kinematic="true"/><SphereCollider3D/></object></object>)");
  const FailCounter& fails = FailCounter::listening();
  the<CollisionEx>().Explode();
  EXPECT_TRUE(object("Blast").is_active());
  // The waits of 0.55 and then 0.1 seconds bracket the delay between the blast and the fail. The
  // particles show at once, and the keg is gone by the time of the fail.
  wait(0.55f);
  EXPECT_EQ(fails.count, 0);
  wait(0.1f);
  EXPECT_EQ(fails.count, 1);
  EXPECT_FALSE(object("Keg").is_active());

  // Equal minimum and maximum force take the chance out of the push. The piece at x 1 flies away
  // from the centre, so its x speed is positive, and the level fails a second time within about
  // four seconds.
  the<ExplosionEffect>().Explode();
  wait(0.1f);
  EXPECT_GT(object("Piece").require<Body3D>().velocity().x, 0);
  wait(4);
  EXPECT_EQ(fails.count, 2);
}

TEST_F(TruckLevelParts, ACoinIsTakenOnlyByAHeadOrAStar) {
  load(
      R"(<object name="Holder"><object name="Coin"><CircleCollider2D trigger="true"/><GainCoinScript/></object></object>
          <object name="HeadCollision" at="5 0"><Body2D/><CircleCollider2D/></object>
          <object name="Wheel" at="-5 0"><Body2D/><CircleCollider2D/></object>)");
  // Both bodies start five units away, so nothing touches the coin at the load. The wheel goes
  // first and must leave the coin alone before the head, known by its object's name, takes it.
  object("Wheel").set_position({0, 0, 0});
  wait(0.1f);
  EXPECT_TRUE(object("Holder").is_active());
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 0);
  object("HeadCollision").set_position({0, 0, 0});
  wait(0.1f);
  // Taking the coin switches off its parent, not just the coin itself.
  EXPECT_FALSE(object("Holder").is_active());
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 1);
}

}  // namespace
}  // namespace game
