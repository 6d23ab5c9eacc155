/*
 * Goes through the garage as a player would: pick a category, try an item on, buy it and ride with
 * it. Three things are kept apart throughout: what is ridden, held in the statics of BikeUpgrade;
 * what is merely tried on, seen in the preview; and what is unlocked, stored as one array of locks
 * for each category. Items count from 1, while the lock arrays and the stored bike number count
 * from 0. In a lock array 1 means locked and 0 unlocked.
 */
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/garage/hub/garage_controller.hpp"
#include "game/garage/hub/garage_page.hpp"
#include "game/garage/hub/garage_preview.hpp"
#include "game/riding/bike_spawner.hpp"
#include "support/hub_test.hpp"

namespace game {
namespace {

using Outfit = std::array<int, 4>;  // bike, jersey, helmet, pants

class Garage : public HubTest {
 protected:
  // The hub starts on its menu, which has to be closed before the garage page opens. The frame at
  // the end lets the page settle before a test begins.
  void SetUp() override {
    enter_hub();
    the<Menu_Korvane>().Close();
    page().Open();
    frames();
  }

  static UpgradePage_Korvane& page() { return the<UpgradePage_Korvane>(); }
  static UpgradeController_QX& garage() { return the<UpgradeController_QX>(); }
  static void choose(const std::string& category, int item) {
    garage().SelectCategory(category);
    garage().chooseItem(item);
  }
  static Outfit ridden() {
    return {BikeUpgrade::current_bike, BikeUpgrade::current_jacket, BikeUpgrade::current_helmet,
            BikeUpgrade::current_pant};
  }
  /// The names of the bikes and garment textures that can be seen.
  static std::vector<std::string> on_show() {
    std::vector<std::string> names;
    for (const auto* bike : find_components<RBike_Upgrade>()) {
      names.push_back(bike->object().name());
      for (const auto& part : {bike->anim_jacket, bike->anim_helmet, bike->anim_pant}) {
        names.push_back(part->texture->name());
      }
    }
    return names;
  }
};

TEST_F(Garage, APurchaseIsChargedOnceStoredAndRidden) {
  const struct {
    const char *category, *key;
    int item, price;
    Outfit then;
  } purchases[] = {
      {"Jersey", "shirtsUnlocked_QX", 5, 700, {1, 5, 1, 1}},
      {"Helmet", "helmetsUnlocked_QX", 7, 350, {1, 5, 7, 1}},
      {"Pants", "pantsUnlocked_QX", 9, 700, {1, 5, 7, 9}},
      {"Bike", "bikesUnlocked_QX", 10, 1500000, {10, 5, 7, 9}},
      {"Pack", "totalPacksUnlocked_QX", 4, 20000, {4, 4, 4, 4}},
  };
  // The rows build on each other: the outfit after one purchase is what the next one starts from,
  // until the pack replaces all four parts.
  for (const auto& [category, key, item, price, then] : purchases) {
    SCOPED_TRACE(category);
    const Outfit before = ridden();
    // Enough for two purchases, so a second charge would succeed and leave 0 instead of the price.
    StoreManager::SET_COINS(2 * price);
    choose(category, item);
    EXPECT_EQ(garage().itemPriceTxt2->text, to_text(price));
    // Trying an item on shows it and its price but must not change what is ridden.
    EXPECT_EQ(ridden(), before);

    garage().BuyItemYes();
    // A second press on the same offer must have no effect.
    garage().BuyItemYes();
    // The first item's lock also stays 1 in the store, although it can be ridden from the
    // beginning. Code that reads the array must treat that item as free by itself.
    std::vector<int> locks(10, 1);
    locks[item - 1] = 0;
    EXPECT_EQ(PlayerPrefManager::getIntArrayVal(key, 1, 10), locks);
    EXPECT_EQ(StoreManager::GET_COINS(), price);
    EXPECT_EQ(UpdateMyCoins::Obj->CoinsTxt->text, to_text(price));
    EXPECT_EQ(ridden(), then);
    EXPECT_EQ(settings::get_int("CurrentCarNo"), then[0] - 1);
  }
}

TEST_F(Garage, TheNextRideWearsWhatWasBoughtAndNotWhatWasOnlyTriedOn) {
  StoreManager::SET_COINS(700);
  choose("Jersey", 5);
  garage().BuyItemYes();
  // The coins are gone and helmet 8 is only tried on, so the ride must start with Helmet1.
  choose("Helmet", 8);
  enter("Game_Main");
  Object& bike = *BikeUpgrade::Instance->Bike;
  std::vector<std::string> worn;
  for (const auto* part : bike.all_below<MeshRenderer>()) {
    if (part->texture) worn.push_back(part->texture->name());
  }
  // The bike has textures of its own as well, so the garments need only be among those found.
  EXPECT_THAT(worn, testing::IsSupersetOf({"jersy5", "Helmet1", "pant1"}));
}

TEST_F(Garage, OnlyTheChosenCategoryAndItemAreMarked) {
  choose("Helmet", 4);
  frames();
  std::vector<std::string> marked;
  for (const auto* button : page().object().all_below<Button>()) {
    if (button->chosen_mark && button->chosen_mark->is_active()) marked.push_back(button->object().name());
  }
  EXPECT_THAT(marked, ElementsAre("HelmetTab", "Item4"));
}

TEST_F(Garage, ThePreviewShowsOneBikeAndEachChosenGarment) {
  // Pack 6 and jersey 3 are unlocked here, so choosing them puts them on. Bike 8 stays locked and
  // is merely shown, and the garments chosen before it must remain.
  PlayerPrefManager::setIntArrayVal("totalPacksUnlocked_QX", {1, 1, 1, 1, 1, 0, 1, 1, 1, 1});
  PlayerPrefManager::setIntArrayVal("shirtsUnlocked_QX", {1, 1, 0, 1, 1, 1, 1, 1, 1, 1});
  choose("Pack", 6);
  choose("Jersey", 3);
  choose("Bike", 8);
  EXPECT_THAT(on_show(), ElementsAre("Bike8", "jersy3", "Helmet6", "pant6"));
  EXPECT_EQ(garage()._NameTxt->text, "Tornado");
  // There is no such bike, and the preview stays as it was.
  the<BikeUpgrade_Menu>().UpdateBike(12);
  EXPECT_THAT(on_show(), ElementsAre("Bike8", "jersy3", "Helmet6", "pant6"));
  // UpdateBike counts from 0, so 1 shows Bike2, together with the garments of the same number.
  the<BikeUpgrade_Menu>().UpdateBike(1);
  EXPECT_THAT(on_show(), ElementsAre("Bike2", "jersy2", "Helmet2", "pant2"));
}

TEST_F(Garage, TheSecondItemBlocksTheRideUntilItIsUnlockedForNothing) {
  choose("Bike", 2);
  // The second item has no price in coins. A request to connect takes the place of the price, and
  // it is unlocked through buy2ndBike, not BuyItemYes.
  EXPECT_EQ(garage().itemPriceTxt2->text, "Connect \n to unlock");
  EXPECT_TRUE(garage().isItemLocked());
  EXPECT_TRUE(shows("ConnectAlert"));
  EXPECT_FALSE(shows("StorePage"));

  garage().buy2ndBike();
  EXPECT_FALSE(shows("ConnectAlert"));
  EXPECT_FALSE(garage().isItemLocked());
  EXPECT_EQ(StoreManager::GET_COINS(), 50);
  wait(1.1f);
  EXPECT_TRUE(garage().coinshare_pop->is_active());
}

TEST_F(Garage, ALockedItemThatIsNotRiddenIsOfferedOrItsPriceExplained) {
  StoreManager::SET_COINS(300);
  choose("Helmet", 5);
  EXPECT_TRUE(garage().isItemLocked());
  EXPECT_TRUE(shows("BuyAlert"));
  EXPECT_FALSE(shows("StorePage"));
  // Puts the first offer away, so that what shows after the next choice comes from that choice
  // alone.
  garage().BuyItemNo();

  garage().chooseItem(9);
  EXPECT_TRUE(garage().isItemLocked());
  EXPECT_FALSE(shows("BuyAlert"));
  // Item 9 costs more than the 300 coins in the wallet, so the store page appears in place of an
  // offer.
  EXPECT_TRUE(shows("StorePage"));
}

// A category opens on what will be ridden, whatever was last tried on in another one.
TEST_F(Garage, AChangeOfCategoryShowsTheRiddenItemAndNoOtherOffer) {
  // Pack 3 is unlocked. Choosing it in the fourth row makes the whole outfit number 3, which is
  // why Item3 is marked from there on.
  PlayerPrefManager::setIntArrayVal("totalPacksUnlocked_QX", {1, 1, 0, 1, 1, 1, 1, 1, 1, 1});
  const struct {
    const char* tried;
    int item;
    const char *then, *marked, *name;  // no name to check when empty
  } switches[] = {
      {"Bike", 2, "Helmet", "Item1", ""},
      {"Helmet", 4, "Bike", "Item1", "Stingray VZR"},
      {"Jersey", 2, "Pack", "Item1", "SpeedRay Pack"},
      {"Pack", 3, "Helmet", "Item3", ""},
      {"Helmet", 6, "Pack", "Item3", "Fire Pack"},
      {"Pants", 5, "Jersey", "Item3", ""},
  };
  for (const auto& [tried, item, then, marked, name] : switches) {
    SCOPED_TRACE(std::string{tried} + " to " + then);
    choose(tried, item);
    garage().SelectCategory(then);
    EXPECT_FALSE(garage().buy_offer->is_active());
    EXPECT_FALSE(garage().connect_offer->is_active());
    EXPECT_FALSE(garage().coinImg->is_active());
    EXPECT_EQ(garage().itemPriceTxt2->text, "");
    // The item tried on before was locked in five of the six rows. That state must not stay behind
    // once the ridden item is shown.
    EXPECT_FALSE(garage().isItemLocked());
    EXPECT_FALSE(shows("ConnectAlert") || shows("BuyAlert") || shows("StorePage"));
    frames();
    EXPECT_TRUE(the<Button>(marked).chosen_mark->is_active());
    if (*name) {
      EXPECT_EQ(garage()._NameTxt->text, name);
    }
  }
  EXPECT_THAT(on_show(), ElementsAre("Bike3", "jersy3", "Helmet3", "pant3"));
}

TEST_F(Garage, AMixedOutfitIsNoPackAndAReopenedGarageKeepsIt) {
  PlayerPrefManager::setIntArrayVal("helmetsUnlocked_QX", {1, 1, 1, 0, 1, 1, 1, 1, 1, 1});
  choose("Helmet", 4);
  choose("Bike", 7);
  garage().SelectCategory("Pack");
  frames();
  // The outfit is helmet 4 with the rest at 1, which matches no pack, so no item may be marked.
  // The name shown is then that of the ridden bike.
  for (int item = 1; item <= 10; ++item) EXPECT_FALSE(the<Button>("Item" + to_text(item)).chosen_mark->is_active());
  EXPECT_EQ(garage()._NameTxt->text, "Stingray VZR");

  garage().SelectCategory("Helmet");
  page().OpenLvlSelection();
  page().Open();
  // Bike 7 was locked and only tried on, so it is dropped on leaving, while the unlocked helmet
  // stays.
  EXPECT_EQ(ridden(), (Outfit{1, 1, 4, 1}));
  EXPECT_THAT(on_show(), ElementsAre("Bike1", "jersy1", "Helmet4", "pant1"));
  EXPECT_FALSE(garage().isItemLocked());
}

TEST_F(Garage, DamagedLocksReadAsLockedAndStayUntilAnUnlock) {
  settings::set_string("pantsUnlocked_QX", "not base64!");
  choose("Pants", 10);
  EXPECT_TRUE(garage().isItemLocked());
  // Merely looking at the items must not overwrite what is stored, even when it cannot be read.
  EXPECT_EQ(settings::get_string("pantsUnlocked_QX"), "not base64!");

  // An array that is too short. The purchase fills it up to ten with locked items and must keep
  // the third one unlocked.
  PlayerPrefManager::setIntArrayVal("helmetsUnlocked_QX", {1, 1, 0});
  StoreManager::SET_COINS(650);
  choose("Helmet", 10);
  garage().BuyItemYes();
  EXPECT_THAT(PlayerPrefManager::getIntArrayVal("helmetsUnlocked_QX", 1, 10),
              ElementsAre(1, 1, 0, 1, 1, 1, 1, 1, 1, 0));
}

TEST_F(Garage, TheArrowsStepFromTheirOwnCursorOneStepAtATime) {
  EXPECT_FALSE(garage().PrevBtn->is_active());
  garage().chooseItem(7);
  // Presses come at 0, 0.3 and 0.5 seconds, and one of them falls into a step that is still
  // running and is dropped. Two steps from 1 give 3, not 4, and not 9 either, because choosing
  // item 7 does not move the cursor.
  for (const float pause : {0.3f, 0.2f, 0.5f}) {
    garage().NextItem();
    wait(pause);
  }
  EXPECT_EQ(garage().currentItemSelectedIndex, 3);

  garage().NextItem();
  // Closes the page in the middle of a step. If the running step were still taken for unfinished
  // after reopening, the arrow would never work again.
  page().Close();
  page().Open();
  // The time limit ends the loop should the arrow stop working, so the test fails instead of
  // hanging.
  while (garage().nxtBtn->is_active() && game_time::now() < 10) {
    garage().NextItem();
    wait(0.5f);
  }
  EXPECT_EQ(garage().currentItemSelectedIndex, 10);
  EXPECT_FALSE(garage().nxtBtn->is_active());
}

TEST_F(Garage, TheCameraGoesToTheCategoryAndIsLetGoOnLeaving) {
  const Object& camera = Camera::main()->object();
  garage().SelectCategory("Helmet");
  wait(1.1f);
  EXPECT_THAT(camera.position(), IsNear(page().helmetPos->position(), 1e-3f));

  garage().SelectCategory("Pants");
  frames(5);
  // The camera is still on its way to the pants. Leaving must end that movement too, or it would
  // go on pulling the camera away from its place at (0, 2, 0).
  page().Close();
  EXPECT_THAT(camera.position(), IsAt(0, 2, 0));
  EXPECT_FALSE(has_tweens(camera));
  EXPECT_TRUE(camera.require<Animator>().enabled());
}

TEST_F(Garage, OnlyADragThatBeginsOnTheBikeTurnsIt) {
  const Object& pivot = *the<ObjectOrbitRotator>().CamPoint;
  const float rest = pivot.euler().y;
  const auto turned = [&] { return angle_between(rest, pivot.euler().y); };
  press_and_pull({640, 380}, 50);
  EXPECT_NEAR(turned(), -2, 0.01f);
  input::feed::release(0);
  frames();
  // The bike coasts on after the finger is lifted: 1.94 more in one frame, which is 0.97 of the 2
  // before.
  EXPECT_NEAR(turned(), -3.94f, 0.01f);

  // This press begins beside the bike. It turns nothing in spite of the long pull, and the
  // coasting has ended as well.
  press_and_pull({330, 600}, 300);
  EXPECT_NEAR(turned(), -3.94f, 0.01f);
}

}  // namespace
}  // namespace game
