/*
 * Checks the two pages around a race against a rival: the matchmaking page that leads into it and
 * the result page that follows it. Matchmaking runs on timers, so its tests start a search with
 * SelectWorld, wait to a known stage and read the texts on the page. The result page is loaded
 * alone on a canvas and opened directly with a win or a loss. Both read the chosen world and bike
 * from static members and stored settings, which have to be set before the page opens.
 */
#include "game/garage/coin_wallet.hpp"
#include "game/menus/hub/hub_controller.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/riding/race/race_result.hpp"
#include "support/hub_test.hpp"

namespace game {
namespace {

class Matchmaking : public HubTest {
 protected:
  void SetUp() override {
    // Registered so that a completed search has a race scene to enter.
    add_scene("Game_Main");
    enter_hub();
    the<Menu_Korvane>().OpenWorldSelection(true);
  }
  static std::string status() { return the<ConnectingPlayers>().ConnectText->text; }
  static std::string stake() { return the<ConnectingPlayers>().CoinTexts[1]->text; }
};

TEST_F(Matchmaking, SearchesCountsBothFeesIntoThePotAndStartsTheRaceForFree) {
  the<SelectMultiPlayerWorld>().SelectWorld(4);
  wait(2);
  EXPECT_THAT(status(), HasSubstr("SEARCHING."));
  EXPECT_EQ(stake(), "5000");
  EXPECT_NE(settings::get_int("PlayerIndex"), settings::get_int("OpponentIndex"));
  wait(2.5f);
  EXPECT_NEAR(std::stoi(stake()), 2500, 100);
  // The pot grows by what leaves both stakes: with 2500 left on one, it reads 2 * (5000 - 2500) =
  // 5000.
  EXPECT_EQ(std::stoi(status()), 2 * (5000 - std::stoi(stake())));
  wait(2);
  EXPECT_EQ(status(), "Connected");
  wait(1);
  EXPECT_EQ(scenes::active_name(), "Game_Main");
  EXPECT_EQ(SelectWorld_QX::selectedWorld, 4);
  EXPECT_TRUE(Menu_Korvane::IsMultiPlayer && Menu_Korvane::Is_Ai);
  // The coins shown are display only; the wallet still holds its 50.
  EXPECT_EQ(StoreManager::GET_COINS(), 50);
}

TEST_F(Matchmaking, TheBackKeyCallsItOffAtEveryStage) {
  // The stages fall in the search (0.5 and 2), in the counting of the fees (4) and after the
  // connection (6.5).
  for (const float stage : {0.5f, 2.f, 4.f, 6.5f}) {
    SCOPED_TRACE(stage);
    the<SelectMultiPlayerWorld>().SelectWorld(3);
    wait(stage);
    tap(Key::escape);
    // A full run takes about 7.5 s, so a timer that survived the back key would have entered the
    // race within these 8 s.
    wait(8);
    ASSERT_EQ(scenes::active_name(), "MENU_KORVANE");
    EXPECT_TRUE(shows("RacePage"));
    EXPECT_FALSE(shows("Matchmaking"));
  }
  the<SelectMultiPlayerWorld>().SelectWorld(3);
  // A new match is connected but has not left the hub at 6.5 s. A timer left over from the four
  // cancelled ones would make it leave early.
  wait(6.5f);
  EXPECT_EQ(scenes::active_name(), "MENU_KORVANE") << "nothing of the earlier matches may hurry this one";
}

// The tests compare picture pointers, which relies on the same name loading as the same asset.
Asset<Picture> helmet(int n) { return Picture::load(fmt::format("thumbnails/helmet?n={}", n)); }

// On a rider of the rival's usual bike, the rival rides his other one, and his card shows that.
TEST_F(Matchmaking, TheRivalsCardWearsTheHelmetOfTheBikeThatHeWillRide) {
  for (const int player_bike : {1, 2}) {
    SCOPED_TRACE(player_bike);
    // The setting counts from 0, so bike 2 is stored as 1.
    settings::set_int("CurrentCarNo", player_bike - 1);
    the<SelectMultiPlayerWorld>().SelectWorld(3);
    wait(3.5f);
    EXPECT_EQ(the<ConnectingPlayers>().OpponentImage->require<Image>().shown().get(),
              helmet(player_bike == 2 ? 3 : 2).get());
    tap(Key::escape);
    wait(1);
  }
}

class RaceResult : public HubTest {
 protected:
  void SetUp() override {
    SelectWorld_QX::selectedWorld = 4;
    load(R"(<object name="Canvas"><Canvas/><use template="pages/ride/race_result"/></object>)");
  }
  static MultiPlayerFinish& panel() { return the<MultiPlayerFinish>(); }
};

TEST_F(RaceResult, AWinCountsUpAPrizeThatIsNotPaid) {
  panel().Open(true);
  // Halfway through the two-second count the text is near 5000, half of the prize. The margin of
  // 200 allows for a few frames.
  wait(1);
  EXPECT_NEAR(std::stoi(panel().prizeText->text), 5000, 200);
  wait(1.5f);
  EXPECT_EQ(panel().prizeText->text, "10000");
  EXPECT_EQ(panel().PlayerText->text, "Winner");
  EXPECT_FLOAT_EQ(object("You").local_scale().x, 1.2f);
  EXPECT_EQ(StoreManager::GET_COINS(), 50);

  panel().Home();
  EXPECT_EQ(AllMenuController_Korvane::startwithPage, 3);
}

// A rematch is entered as the race was, whatever the wallet holds: the fee is never charged.
TEST_F(RaceResult, ALossShowsNoPrizeAndARematchIsFreeAsTheRaceWas) {
  panel().Open(false);
  EXPECT_EQ(panel().OpponentText->text, "Winner");
  EXPECT_FALSE(panel().Prize->is_active());

  // The counter is read before the rematch, so the check below can require exactly one scene load.
  const int loads = scenes::loads_completed();
  panel().Rematch();
  EXPECT_FALSE(panel().RematchButton->interactable);
  wait(1);
  EXPECT_FALSE(shows("StorePage"));
  EXPECT_EQ(scenes::loads_completed(), loads + 1);
  EXPECT_EQ(StoreManager::GET_COINS(), 50);
}

TEST_F(RaceResult, EachCardWearsTheHelmetOfItsRacer) {
  struct Case {
    int player_bike, player_helmet, rival_helmet;
  };
  // The rival's helmet depends on the player's bike alone: 3 against bike 2, and 2 otherwise. The
  // player's own helmet comes from current_helmet.
  for (const Case& c : {Case{1, 1, 2}, Case{2, 5, 3}, Case{3, 2, 2}}) {
    SCOPED_TRACE(c.player_bike);
    settings::set_int("CurrentCarNo", c.player_bike - 1);
    BikeUpgrade::current_helmet = c.player_helmet;
    panel().Open(false);
    EXPECT_EQ(panel().Player->shown().get(), helmet(c.player_helmet).get());
    EXPECT_EQ(panel().Opponent->shown().get(), helmet(c.rival_helmet).get());
    panel().Close();
  }
}

TEST_F(RaceResult, ARaceThatCouldNotBeEnteredHasNoRematch) {
  SelectMultiPlayerWorld::PayToPlay[1] = 200000;
  panel().Open(false);
  const int loads = scenes::loads_completed();
  panel().Rematch();
  wait(1);
  // The fee table is static, so the usual value goes back before the checks, and tests that run
  // later find it unchanged.
  SelectMultiPlayerWorld::PayToPlay[1] = 5000;
  EXPECT_TRUE(shows("StorePage"));
  EXPECT_EQ(scenes::loads_completed(), loads);
}

}  // namespace
}  // namespace game
