/*
 * Checks the popups over the hub: how the back key closes them, when the daily challenge and the
 * level skip are offered, what sharing unlocks, and which email addresses are accepted. Most tests
 * write stored settings or static selections first, then open a page or call a rule, and read back
 * both the page and the store. The order counts, because pages take up stored values when they
 * open or change category.
 */
#include <set>

#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/hub/garage_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/services/daily/daily_challenge.hpp"
#include "game/services/popups/unlock_popups.hpp"
#include "game/services/profile/sign_in.hpp"
#include "support/hub_test.hpp"

namespace game {
namespace {

using Popups = HubTest;

TEST_F(Popups, TheBackKeyClosesThemInOrderAndLeavesTheLikePopup) {
  enter_hub();
  const std::array in_order{"StorePage", "Rate", "Share", "DailyBonus", "MoreGames", "LogIn", "ProfilePage"};
  const auto popup = [](const char* name) -> Page& { return object("Canvas").find_child(name)->require<Page>(); };
  // Opened first, so it is already there while the key works through the others.
  popup("Like").Open();
  for (const char* name : in_order) popup(name).Open();
  frames();
  for (const char* name : in_order) {
    // Checked just before its own tap, which shows that the earlier taps closed one popup each.
    EXPECT_TRUE(popup(name).is_open()) << name;
    tap(Key::escape);
    EXPECT_FALSE(popup(name).is_open()) << name;
  }
  tap(Key::escape);
  EXPECT_TRUE(popup("Like").is_open());
  EXPECT_FALSE(shows("Quit"));
}

TEST_F(Popups, TheChallengeGoesByItsStoredTime) {
  // The clock stands still at noon, so the countdowns can be compared exactly despite the waits.
  local_clock::replace([] { return *parse_date_time("2026-03-01 12:00:00"); });
  enter_hub();
  // From noon to 17:00:07 is 5:0:7, without leading zeros. The second row is 26 hours ahead and
  // shows 2:3:4, as whole days are left out. A time that has just come and one that cannot be read
  // both count as due.
  const struct {
    const char *due, *countdown;  // no countdown: it is offered
  } cases[] = {{"2026-03-01 17:00:07", "5:0:7"},
               {"2026-03-02 14:03:04", "2:3:4"},
               {"2026-03-01 12:00:00", nullptr},
               {"soon", nullptr}};
  auto& page = the<DailyChallangePage_QX>();
  for (const auto& [due, countdown] : cases) {
    SCOPED_TRACE(due);
    settings::set_string("dailyCTime_QX", due);
    page.Open();
    wait(0.3f);
    EXPECT_EQ(page.YesPop->is_active(), !countdown);
    // Offering the challenge moves the stored time on to a day from now; a running countdown
    // leaves it alone.
    EXPECT_EQ(settings::get_string("dailyCTime_QX"), countdown ? due : "2026-03-02 12:00:00");
    if (countdown) {
      EXPECT_EQ(text_of("Countdown"), countdown);
    }
    page.OpenMenu();
  }

  std::set<int> drawn;
  // The stored time is now a day ahead, so a level is drawn even when no challenge is offered.
  // With nine equally likely levels, 200 draws would miss one less than once in a billion runs.
  for (int i = 0; i < 200; ++i) {
    page.Open();
    drawn.insert(LevelSelection_Korvane::SelectedLevel);
  }
  EXPECT_THAT(drawn, ElementsAre(5, 6, 7, 8, 9, 10, 11, 12, 13));
}

TEST_F(Popups, ASkipIsOfferedOnlyWhereItUnlocksSomething) {
  // In world 2, level 4 of 4 qualifies, but level 3 does not, since level 4 is open already. Level
  // 15 gets no offer even as the newest one, and a daily challenge rules the skip out.
  const struct {
    int world, level, unlocked;
    bool daily, offered;
  } cases[] = {{2, 4, 4, false, true}, {2, 3, 4, false, false}, {2, 15, 15, false, false},
               {1, 1, 9, false, true}, {1, 1, 1, true, false},  {3, 1, 1, false, false}};
  for (const auto& [world, level, unlocked, daily, offered] : cases) {
    SelectWorld_QX::selectedWorld = world;
    LevelSelection_Korvane::SelectedLevel = level;
    DailyChallangePage_QX::isDailyChalLevelPlaying = daily;
    settings::set_int("levelsUnlocked_WB", unlocked);
    EXPECT_EQ(SkipLevel_QX::would_unlock(), offered) << world << "-" << level;
  }
}

TEST_F(Popups, SharingUnlocksNineBikesWhateverTheGarageShows) {
  // A 0 stands for unlocked and a 1 for locked, so only the tenth bike stays locked.
  const std::vector nine_bikes{0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const auto share_and_read = [] {
    auto& popup = create_object("ShareToUnlock").add<oneTimeShare>();
    popup.ShareAndUnlock();
    EXPECT_FALSE(popup.is_open());
    return PlayerPrefManager::getIntArrayVal("bikesUnlocked_QX", 1, 10);
  };
  load("");
  // Time is stopped as under an open popup, and sharing must set it going again. This first round
  // also runs without a garage in the scene.
  game_time::set_scale(0);
  EXPECT_EQ(share_and_read(), nine_bikes);
  EXPECT_EQ(game_time::scale(), 1);

  enter_hub();
  the<Page>("GaragePage").Open();
  frames();
  const std::vector<int> helmets{1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  PlayerPrefManager::setIntArrayVal("helmetsUnlocked_QX", helmets);
  for (const auto& [category, live] : {std::pair{"Helmet", helmets}, {"Bike", nine_bikes}}) {
    // The stored list is spoiled each time, so a correct reading shows that sharing wrote it anew.
    settings::set_string("bikesUnlocked_QX", "damaged");
    the<UpgradeController_QX>().SelectCategory(category);
    EXPECT_EQ(share_and_read(), nine_bikes);
    // The list on display changes only when it shows bikes; with helmets on display it must keep
    // the helmets' own locks.
    EXPECT_EQ(UpgradeController_QX::itemsLocksStatus, live);
  }
}

TEST(EmailAddresses, FollowThePattern) {
  // Two-letter endings pass in either case, but a longer one such as COM is refused in capitals.
  // Dots and hyphens may follow each other freely, though a leading dot is refused.
  for (const char* good : {"a@b.com", "A-1.b@mail.host-2.museum", "x@y.DE", "-..@..tv"}) {
    EXPECT_TRUE(emailValidator::IsValidEmail(good)) << good;
  }
  for (const char* bad :
       {"", "a@b.COM", "a@b.c", "a_b@c.com", ".a@b.com", "a@.com", "a@b@c.com", "@b.com", "a@b.xyz"}) {
    EXPECT_FALSE(emailValidator::IsValidEmail(bad)) << bad;
  }
  // A long run of dots that goes wrong only at the last character can drive a backtracking matcher
  // into deep recursion or endless retries. The answer must still come, and be no.
  EXPECT_FALSE(emailValidator::IsValidEmail("a@" + std::string(5000, '.') + "!"));
}

}  // namespace
}  // namespace game
