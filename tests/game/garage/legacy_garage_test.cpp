/*
 * Plays the legacy garage through simulated taps and checks what follows in the stored settings,
 * the screen texts, the textures and the static fields of Menu. A test writes the settings it
 * needs first and then opens a scene, because the menu takes its starting values from the store.
 * The first fixture covers buying, choosing and dressing the rider. The second builds on it for
 * the pages that slide and the tabs that dim. Slides and fades run over time, so the checks on
 * positions and opacities come after a wait.
 */
#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/legacy/garage_pages.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/garage/legacy/outfit_preview.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

// The helpers are static where they just read the scene, so a check always sees the object as it
// stands at that moment.
class LegacyGarageTest : public GameTest {
 protected:
  // Write the settings before calling this. The menu reads them as it starts, within these two
  // frames, so a later change to the unlocked levels would not move Menu::Levelnumber.
  void begin(std::string_view scene = "legacy_garage/taps") {
    enter(scene);
    frames(2);
  }
  // The tap goes to where the texture is now, so one that has slid away is tapped off the screen.
  // Wait for a slide to end before tapping what it brings in.
  void tap_named(std::string_view name) {
    tap(the<ScreenTexture>(name).screen_rect().centre());
    frames(1);
  }
  static std::string cost() { return the<ScreenText>("Cost").text; }
  // No texture gives an empty string, so a test can compare names without a null check of its own.
  static std::string buy_picture() {
    const auto& texture = the<ScreenTexture>("Buy").texture;
    return texture ? texture->name() : "";
  }
  // Reads the texture on a mesh of the bike or rider, not on a screen control. An empty string
  // means that nothing has dressed that part.
  static std::string texture_of(std::string_view name) {
    const auto& texture = the<MeshRenderer>(name).texture;
    return texture ? texture->name() : "";
  }
};

// No setting is written here, so the keys must come from the menu itself. An unlock string holds
// one character for an item, with '1' for owned: "100000000" means that just the first is owned.
TEST_F(LegacyGarageTest, AFirstStartCreatesTheKeysAndShowsWhatIsLocked) {
  begin();
  EXPECT_EQ(settings::get_int(gameEnum::LevelsUnlocked), 1);
  EXPECT_EQ(settings::get_string(gameEnum::Bikesunlocked), "100000000");
  EXPECT_EQ(settings::get_string(gameEnum::Mega), "false");
  EXPECT_TRUE(settings::has(gameEnum::Earnedcash));
  EXPECT_EQ(the<ScreenText>("Earnedcash").text, "0");
  EXPECT_EQ(Menu::Levelnumber, 0) << "the progress was read before its key was made";
  EXPECT_EQ(buy_picture(), "Available");
  // The dimming is a fade, so the opacities are read after it has ended.
  wait(1.2f);
  EXPECT_FLOAT_EQ(object("Level1").opacity(), 1);
  EXPECT_FLOAT_EQ(object("Level2").opacity(), 0.15f);
  EXPECT_FLOAT_EQ(object("Bike1").opacity(), 1);
  EXPECT_FLOAT_EQ(object("Helmet3").opacity(), 0.2f);
}

TEST_F(LegacyGarageTest, BuyingSpendsTheCashOnlyWhenThereIsEnough) {
  struct Case {
    std::string_view item;
    int cash;
    std::string_view price;
    int cash_after;
    std::string_view unlocks_after;
  };
  // 500 - 200 leaves 300. A price equal to the cash is still enough, so 400 - 400 leaves 0. 20000
  // does not reach 25000, so nothing is spent and the string stays as it was.
  for (const Case& c : {Case{"Helmet2", 500, "200", 300, "110000000"}, Case{"Helmet3", 400, "400", 0, "101000000"},
                        Case{"Bike3", 20000, "25000", 20000, "100000000"}}) {
    SCOPED_TRACE(c.item);
    settings::set_int(gameEnum::Earnedcash, c.cash);
    // The store lives on between the rounds of this loop, so both strings are put back. Otherwise
    // the helmet bought in the first round would still be owned in the next.
    settings::set_string(gameEnum::Helmetsunlocked, "100000000");
    settings::set_string(gameEnum::Bikesunlocked, "100000000");
    begin();
    tap_named(c.item);
    EXPECT_EQ(cost(), c.price);
    EXPECT_EQ(buy_picture(), "BUY");
    tap_named("Buy");
    // After Helmet2 the 300 left would pay the price of 200 again, so a second charge would show
    // as 100 in the check below.
    tap_named("Buy");
    EXPECT_EQ(settings::get_int(gameEnum::Earnedcash), c.cash_after) << "one tap buys at most once";
    const bool bought = c.cash_after != c.cash;
    const auto key = c.item.starts_with("Bike") ? gameEnum::Bikesunlocked : gameEnum::Helmetsunlocked;
    EXPECT_EQ(settings::get_string(key), c.unlocks_after);
    // A refused purchase writes its answer over the price but keeps the BUY picture. A completed
    // one empties the price and shows the item as owned.
    EXPECT_EQ(cost(), bought ? "" : "NO CASH");
    EXPECT_EQ(buy_picture(), bought ? "Available" : "BUY");
    if (bought) {
      EXPECT_EQ(the<ScreenText>("Earnedcash").text, to_text(c.cash_after));
      // The last digit of the name is the item's number. Both rows that end in a purchase are
      // helmets, so counthelmet is the right field for them.
      EXPECT_EQ(Menu::counthelmet, c.item.back() - '0');
    }
  }
}

TEST_F(LegacyGarageTest, AnOwnedItemChosenAfterAnotherLeavesNothingToBuy) {
  settings::set_int(gameEnum::Earnedcash, 100000);
  // Here not even the first bike is owned, which sets it apart from the first helmet tapped below.
  settings::set_string(gameEnum::Bikesunlocked, "000000000");
  begin();
  tap_named("Helmet2");
  // Helmet2 puts up an offer, and the owned Helmet1 must take it down again. With 100000 in cash,
  // an offer left standing would be bought by the next tap on Buy and show in the final sum.
  tap_named("Helmet1");
  EXPECT_EQ(Menu::counthelmet, 1);
  tap_named("Buy");
  tap_named("Bike1");
  EXPECT_EQ(cost(), "500") << "the first bike is for sale in this store";
  tap_named("Buy");
  EXPECT_EQ(settings::get_int(gameEnum::Earnedcash), 100000) << "item 1 is never bought";
}

TEST_F(LegacyGarageTest, APackChoosesTheBikeOnlyWhenItIsTappedOwned) {
  settings::set_int(gameEnum::Earnedcash, 50000);
  begin();
  tap_named("Pack4");
  // Looking at a pack already sets bikenumber, before anything is paid.
  EXPECT_EQ(Menu::bikenumber, 4);
  tap_named("Buy");
  // The first and fourth characters are set: the pack owned from the start and the one just
  // bought.
  EXPECT_EQ(settings::get_string(gameEnum::Packsunlocked), "100100000");
  EXPECT_EQ(Menu::countpack, 4);
  // Buying makes the pack the chosen one but leaves the chosen bike alone. It takes a further tap
  // on the pack, now owned, to move countbike to 4.
  EXPECT_EQ(Menu::countbike, 1);
  tap_named("Pack4");
  EXPECT_EQ(Menu::countbike, 4);
}

TEST_F(LegacyGarageTest, OnlyUnlockedLevelsAreChosenButTheOlderMenuTakesAny) {
  settings::set_int(gameEnum::LevelsUnlocked, 3);
  begin();
  // The menu starts on the highest unlocked level.
  EXPECT_EQ(Menu::Levelnumber, 3);
  tap_named("Level4");
  EXPECT_EQ(Menu::Levelnumber, 3);
  // Level4 is past the three unlocked, so the tap changes neither the level nor the place of the
  // Buy button. Level2 is open and brings the button up to 0.4.
  EXPECT_NEAR(object("Buy").position().y, 0.05f, 1e-3f);
  tap_named("Level2");
  wait(1);
  EXPECT_EQ(Menu::Levelnumber, 2);
  EXPECT_NEAR(object("Buy").position().y, 0.4f, 1e-3f);
  EXPECT_NEAR(object("Bikedetails").position().y, 0.65f, 1e-3f);
}

TEST_F(LegacyGarageTest, TheOlderMenuTakesALockedLevelAndDimsLessDeeply) {
  begin("legacy_garage/taps?old=1");
  wait(1.2f);
  // The newer menu dims a locked level to 0.15; this one stops at 0.3.
  EXPECT_FLOAT_EQ(object("Level2").opacity(), 0.3f);
  EXPECT_EQ(Menu_OLD::lvldistance, 0);
  tap_named("Level4");
  EXPECT_EQ(Menu_OLD::Levelnumber, 4);
  EXPECT_THAT(debug_lines, Contains("this is level btn4"));
}

// Mended: a short unlock string, a price that does not read as a number, and a missing button.
TEST_F(LegacyGarageTest, ADamagedStoreOrSceneBuysNothingByMistake) {
  settings::set_int(gameEnum::Earnedcash, 100000);
  // The string covers two bikes, so asking about the third reads past its end.
  settings::set_string(gameEnum::Bikesunlocked, "11");
  begin();
  tap_named("Bike3");
  EXPECT_EQ(cost(), "25000") << "past the end of a short string the bike is not owned";
  tap_named("Buy");
  // Buying fills the string up to nine characters before it marks the third: "11" becomes
  // "111000000".
  EXPECT_EQ(settings::get_string(gameEnum::Bikesunlocked), "111000000");

  tap_named("Bike4");
  // The label is spoilt after the offer is up, so Buy meets a price with a letter in it. The cash
  // stays at 100000 - 25000 = 75000.
  the<ScreenText>("Cost").text = "40000x";
  tap_named("Buy");
  EXPECT_EQ(settings::get_int(gameEnum::Earnedcash), 75000);

  object("Buy").destroy();
  frames(1);
  // Choosing an item and tapping an empty spot must both get by without the Buy button and report
  // no fault.
  tap_named("Bike2");
  tap(Vec2{1, 1});
  frames(1);
  EXPECT_THAT(take_faults(), IsEmpty());
}

TEST_F(LegacyGarageTest, TheBikeWearsTheLastBikeTappedOnceAfterAPause) {
  begin();
  EXPECT_EQ(texture_of("BikeBody"), "Engine1") << "the chosen bike when it starts";
  tap_named("Bike2");
  wait(0.3f);
  tap_named("Bike4");
  wait(0.3f);
  // About 0.6 seconds have passed since Bike2 but 0.3 since Bike4. The second tap starts the pause
  // again; if it did not, Engine2 would be on the bike by now.
  EXPECT_EQ(texture_of("BikeBody"), "Engine1");
  wait(0.3f);
  EXPECT_EQ(texture_of("BikeBody"), "Engine4");
  EXPECT_FALSE(biketexturechange::isbikeclicked);
  EXPECT_EQ(texture_of("Tank"), "") << "not a part of the painted ones";
}

TEST_F(LegacyGarageTest, LookingAtAnItemDressesTheRiderInIt) {
  begin();
  // Nothing is bought in this test: a tap is enough to try an item on. A helmet changes the head
  // alone, while a pack changes head, chest and hips together.
  tap_named("Helmet3");
  EXPECT_EQ(texture_of("Head"), "Helmet3");
  EXPECT_EQ(texture_of("Chest"), "");
  tap_named("Pack2");
  EXPECT_EQ(texture_of("Head"), "Helmet2");
  EXPECT_EQ(texture_of("Chest"), "jersy2");
  EXPECT_EQ(texture_of("Hips"), "pant2");
}

TEST_F(LegacyGarageTest, TheOutfitChosenInTheGarageIsWornInALevel) {
  settings::set_int(gameEnum::Earnedcash, 100000);
  begin();
  // The order matters. The pack sets helmet, jersey and pants to 3, and the helmet bought after it
  // replaces the head alone, so the level must show a mix of 4 and 3.
  tap_named("Pack3");
  tap_named("Buy");
  tap_named("Helmet4");
  tap_named("Buy");
  tap_named("Bike2");
  tap_named("Buy");
  EXPECT_EQ(Menu::countpack, 3);
  enter("legacy_level?n=1");
  // The level comes up through a loading screen. The limit of 600 frames turns a level that does
  // not load into a failed check instead of an endless loop.
  for (int i = 0; i < 600 && scenes::active_name() != "LEVEL1"; ++i) frames(1);
  ASSERT_EQ(scenes::active_name(), "LEVEL1");
  frames(2);
  EXPECT_EQ(texture_of("Head"), "Helmet4");
  EXPECT_EQ(texture_of("Chest"), "jersy3");
  EXPECT_EQ(texture_of("Hips"), "pant3");
  EXPECT_EQ(texture_of("front fork"), "Frontfork2");
}

TEST_F(LegacyGarageTest, ALevelBeforeTheMenuEverStartedWearsTheFirstItems) {
  // The garage is not opened first, so the level has to dress the rider without a choice made
  // there.
  enter("legacy_level?n=1");
  for (int i = 0; i < 600 && scenes::active_name() != "LEVEL1"; ++i) frames(1);
  frames(2);
  EXPECT_EQ(texture_of("Head"), "Helmet1");
  EXPECT_EQ(texture_of("SwingArm"), "Fork1");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Positions are read relative to the parent, so a carousel can be checked apart from any slide of
// the page that holds it.
class LegacyGaragePages : public LegacyGarageTest {
 protected:
  // Level1 is open on a first start, so this works on an empty store. The wait lets the page
  // arrive, since later taps aim at where its controls are.
  void open_upgrade_page() {
    begin("legacy_garage/garage");
    tap_named("Level1");
    wait(1);
  }
  static float local_x(std::string_view name) { return object(name).local_position().x; }
  static float local_y(std::string_view name) { return object(name).local_position().y; }
};

TEST_F(LegacyGaragePages, TheStepButtonsWalkACarouselThroughItsThreePlaces) {
  open_upgrade_page();
  tap_named("prevUpgradeBike");
  wait(1);
  EXPECT_NEAR(local_x("allBikesIn"), 1.39f, 1e-3f) << "where the scene put it";
  // Two steps reach the last place, and the third must leave the carousel there, hence the
  // repeated -0.613. The step back before the loop tests the other end in the same way.
  for (const float x : {0.39f, -0.613f, -0.613f}) {
    tap_named("nextUpgradeBike");
    wait(1);
    EXPECT_NEAR(local_x("allBikesIn"), x, 1e-3f);
  }
  EXPECT_THAT(debug_lines, Contains("this is nextSelLevel btn 1 : 3"));
  // The tap aims at the bike's own place, so it can land just because the third place is now in
  // view.
  tap_named("Bike8");
  EXPECT_EQ(cost(), "180000") << "the items of the third place are the ones in view";
  for (const float x : {0.39f, 1.39f}) {
    tap_named("prevUpgradeBike");
    wait(1);
    EXPECT_NEAR(local_x("allBikesIn"), x, 1e-3f);
  }
}

TEST_F(LegacyGaragePages, AnotherTabHidesTheBikeCardAndTheOfferAndBackPutsTheControlsAway) {
  open_upgrade_page();
  // Puts up an offer and the bike's card, so that there is something for the change of tab to take
  // away.
  tap_named("Bike3");
  EXPECT_EQ(cost(), "25000");
  tap_named("ChooseHelmat");
  wait(0.6f);
  EXPECT_EQ(cost(), "");
  EXPECT_EQ(buy_picture(), "Available");
  wait(1);
  EXPECT_NEAR(local_y("allHelmatsIn"), -0.404f, 1e-3f);
  EXPECT_NEAR(local_y("allBikesIn"), -0.7f, 1e-3f);
  EXPECT_NEAR(local_y("HelmatsAndBtns"), -0.17f, 1e-3f);
  // Heights run from 0 at the bottom of the screen to 1 at the top, so 1.5 lies above it.
  EXPECT_NEAR(object("Bikedetails").position().y, 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(object("chooseBike").opacity(), 0.35f);

  tap_named("backUpgradePage");
  wait(1.2f);
  for (const std::string_view name : {"Buy", "Cost", "upgradePlay"}) {
    EXPECT_NEAR(object(name).position().y, 1.5f, 1e-3f) << name;
  }
  EXPECT_TRUE(object("SelectLevelPage").is_active());
}

// A texture at 0.5 is opaque, so a tab dimmed to 0.35 shows at 0.7 (a store tab at 0.2, at 0.4); its label must dim
// no further, or it is lost against whatever is behind it.
TEST_F(LegacyGaragePages, ADimmedTabsLabelDimsAsMuchAsItsPlate) {
  struct Case {
    std::string_view scene, tap;
    std::vector<std::pair<std::string_view, float>> plates;  // and how they look
  };
  for (const Case& each :
       {Case{"legacy_garage/garage",
             "ChooseHelmat",
             {{"chooseBike", 0.7f},
              {"ChooseHelmat", 1},
              {"chooseJacket", 0.7f},
              {"choosePants", 0.7f},
              {"choosePacks", 0.7f}}},
        Case{"legacy_garage/store", "buyCoinsFreeBtn", {{"buyCoinsNewBtn", 0.4f}, {"buyCoinsFreeBtn", 1}}}}) {
    begin(each.scene);
    // The garage opens on its level page and needs a level chosen before its tabs come in. The
    // store shows its tabs at once.
    if (each.scene.ends_with("garage")) tap_named("Level1");
    wait(1);
    tap_named(each.tap);
    wait(1);
    for (const auto& [plate, looks] : each.plates) {
      // The plate's opacity is doubled and capped at 1, so 0.35 looks like 0.7 and a lit tab like
      // 1. The label is compared without doubling.
      EXPECT_FLOAT_EQ(std::min(1.f, 2 * object(plate).shown_opacity()), looks) << plate;
      EXPECT_FLOAT_EQ(object(fmt::format("{}Label", plate)).shown_opacity(), looks) << plate;
    }
  }
}

TEST_F(LegacyGaragePages, PlayLeavesForTheLoadingScreen) {
  open_upgrade_page();
  tap_named("upgradePlay");
  frames(2);
  EXPECT_EQ(loading::levelname, "LEVEL1");
  EXPECT_EQ(scenes::active_name(), "Loading");
}

// Every texture is tested on every tap, so one that is not in view must be wholly off the screen.
TEST_F(LegacyGaragePages, EachTextureIsWhollyOnOrWhollyOffTheScreenAtEveryShape) {
  std::string where;
  // The text is captured by reference, so a failure names the scene and size of the moment and not
  // those at the time the lambda was made.
  const auto check = [&where] { EXPECT_THAT(textures_cut_by_the_edge(), IsEmpty()) << where; };
  for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1680, 720}}) {
    // Set before the scene is entered, so that the page is laid out for this shape from its first
    // frame.
    screen::state.size = size;
    for (const std::string_view scene : {"legacy_garage/garage", "legacy_garage/store"}) {
      where = fmt::format(" in {} at {}x{}", scene, size.x, size.y);
      begin(scene);
      wait(1.2f);
      check();
      if (!scene.ends_with("garage")) continue;
      // The taps build on each other: the level opens the upgrade page, then its helmet tab, then
      // the next place of that carousel. A texture still sliding could be cut by the edge, so the
      // wait comes before the check.
      for (const std::string_view tap : {"Level1", "ChooseHelmat", "nextUpgradeHelmat"}) {
        tap_named(tap);
        wait(1.6f);
        check();
      }
    }
  }
}

// The tabs tell which panel is in view: its tab is lit and the other dimmed.
TEST_F(LegacyGaragePages, AStoreTabBringsItsPanelUpAndLightsItself) {
  begin("legacy_garage/store");
  wait(1);
  EXPECT_FLOAT_EQ(object("buyCoinsNewBtn").opacity(), 1);
  EXPECT_FLOAT_EQ(object("buyCoinsFreeBtn").opacity(), 0.2f);
  // The second round undoes the first, so both tabs are seen lit and dimmed, and both panels up
  // and away.
  for (const auto& [tab, panel, other_tab, other] :
       {std::tuple{"buyCoinsFreeBtn", "FreeCoinsNew", "buyCoinsNewBtn", "BuyCoinsNew"},
        std::tuple{"buyCoinsNewBtn", "BuyCoinsNew", "buyCoinsFreeBtn", "FreeCoinsNew"}}) {
    tap_named(tab);
    wait(1);
    EXPECT_NEAR(local_y(panel), 0.37f, 1e-3f);
    EXPECT_NEAR(local_y(other), -0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(object(tab).opacity(), 1) << tab;
    EXPECT_FLOAT_EQ(object(other_tab).opacity(), 0.2f) << tab;
    EXPECT_THAT(debug_lines, Contains(fmt::format("this is {} store page", tab)));
  }
  tap_named("backStorePage");
  EXPECT_THAT(debug_lines, Contains("this is back btn store page"));
}

}  // namespace
}  // namespace game
