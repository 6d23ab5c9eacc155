/*
 * Checks when adverts are requested, which network shows them and when a finished video pays out.
 * The tests load a scheduler from markup with its sequences, stock the simulated networks, and
 * make requests through shown_by(), which reads the networks' history to learn what reached the
 * screen and then ends the video. The ending member decides how that video ends, so a test sets it
 * before the request. Stock and history belong to one shared instance that outlives a reload of
 * the scheduler.
 */
#include "engine/services/local_ads.hpp"
#include "engine/services/remote_settings.hpp"
#include "game/foundation/flow/singletons.hpp"
#include "game/services/ads/ad_scheduler.hpp"
#include "game/services/ads/ad_triggers.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class Ads : public GameTest {
 protected:
  void load_scheduler(std::string_view sequences, std::string_view attributes = "") {
    load(fmt::format(R"(<object><AdManager {}>{}</AdManager></object>
                        <object><OnRewardedComplete/><RemoteValues/><MainMenuScripts/></object>)",
                     attributes, sequences));
    wait(1);
  }
  /// What the request puts on screen, or "-".
  std::string shown_by(const std::function<void()>& request) {
    // Older lines are dropped, so a show line found below belongs to this request.
    networks.history.clear();
    request();
    const auto found =
        std::ranges::find_if(networks.history, [](const std::string& line) { return line.starts_with("show"); });
    // The last word of the show line names the advert. It is copied out before the frames run,
    // because lines added to the history could invalidate the iterator.
    const std::string shown = found == networks.history.end() ? "-" : std::string{words(*found).back()};
    frames(3);
    // The frames before give the video time to open, and those after let its result reach the
    // listeners.
    networks.end_video(ending);
    frames(3);
    return shown;
  }
  std::string shown_by_sequence(int sequence) {
    return shown_by([&] { AdManager::_instance->ShowSequence(sequence); });
  }

  ads::LocalAds& networks = ads::LocalAds::instance();
  ads::ShowResult ending = ads::ShowResult::Finished;
};

struct SequenceCase {
  std::string name, sequence;
  ads::LocalAds::Stock stock;
  std::string shown;
};

class AdSequences : public Ads, public testing::WithParamInterface<SequenceCase> {};

TEST_P(AdSequences, FourRequestsShow) {
  networks.stock = GetParam().stock;
  load_scheduler("<adSequences " + GetParam().sequence + "/>");
  std::string shown;
  for (int request = 0; request < 4; ++request) {
    // One sequence is loaded, so -1 and 1 lie just outside the valid index 0. They are asked
    // before each real request, and the expected rows also show that they do not use up a turn.
    for (const int outside : {-1, 1}) EXPECT_EQ(shown_by_sequence(outside), "-");
    shown += shown_by_sequence(0) + " ";
  }
  EXPECT_EQ(trimmed(shown), GetParam().shown);
}

// The video network starts at its first step, and is ready by its second.
const ads::LocalAds::Stock full{.interstitials = true, .placements = {"", "rewardedVideo"}};
// Each row lists what four requests in a row show, with - for nothing. InTurn alternates two
// networks: the second request finds the video network only starting, so nothing is shown, and the
// fourth gets its default placement. FailOver fills that same gap with the other network's video,
// but an EMPTY step gets no such substitute. In NotStartedByItsPlacement the first step does not
// start the network; the second does, and so the third can show.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdSequences,
    testing::Values(
        SequenceCase{"InTurn", "adSequence='NETAINTERSTITIAL, VEXAADS'", full, "interstitial - interstitial default"},
        SequenceCase{"AsShipped", "adSequence='NETAINTERSTITIAL, VEXAADS'", {}, "- - - -"},
        SequenceCase{"FailOver", "adSequence='VEXAADS' failOver='NETAREWARDEDVIDEO'", full,
                     "video default default default"},
        SequenceCase{"NoFailOverFromEmpty", "adSequence='EMPTY' failOver='NETAREWARDEDVIDEO'", full, "- - - -"},
        SequenceCase{"SkipFirst", "adSequence='NETAINTERSTITIAL, EMPTY' skipFirst='true'", full,
                     "- interstitial - interstitial"},
        SequenceCase{"NotStartedByItsPlacement", "adSequence='VEXAADSREWARDEDVIDEO, VEXAADS'", full,
                     "- - rewardedVideo default"},
        SequenceCase{"NoNetworks", "failOver='NETAINTERSTITIAL'", full, "- - - -"}),
    [](const auto& test) { return test.param.name; });

TEST_F(Ads, InterstitialsAreGivenUpAfterTwentyRetriesAndTheBannerWaitsToBeShown) {
  networks.stock.banners = true;
  load_scheduler("<adSequences adSequence='NETAINTERSTITIAL'/>", "netABannerSize='AdaptiveBanner'");
  // One first attempt and twenty retries make 21, all within the second that load_scheduler waits.
  EXPECT_EQ(std::ranges::count(networks.history, "load interstitial"), 21);
  EXPECT_THAT(networks.history, Contains("load banner 640x80"));
  EXPECT_FALSE(networks.shows_banner());

  // Stock that arrives after the last retry is not picked up. The second scheduler would offer a
  // rewarded video as sequence 0, so the empty result also shows that the first one is still in
  // charge.
  networks.stock.interstitials = true;
  load_scheduler("<adSequences adSequence='NETAREWARDEDVIDEO'/>");  // a second scheduler removes itself
  EXPECT_EQ(shown_by_sequence(0), "-");
  AdManager::_instance->ShowBanner();
  EXPECT_TRUE(networks.shows_banner());
}

TEST_F(Ads, OnlyAFinishedVideoPaysAndOnlyOnceForEachArming) {
  load_scheduler("<adSequences adSequence='NETAREWARDEDVIDEO'/><adSequences adSequence='VEXAADSREWARDEDVIDEO'/>");
  // A rewarded placement does not start this network by itself, so it is started here and given a
  // frame to get ready.
  AdManager::_instance->initAdNetwork(AdNetwork::VEXAADS);
  frames();
  for (const int sequence : {0, 1}) {
    // This arms the reward once per sequence. Skipped and failed videos leave the earnings at 5
    // and the arming in place; the first finished one adds 100 and uses it up, so the second
    // finished one stays at 105.
    settings::set_int("FreeCash", 1);
    settings::set_int("TotalEarning", 5);
    using enum ads::ShowResult;
    for (const auto& [result, earnings] : {std::pair{Skipped, 5}, {Failed, 5}, {Finished, 105}, {Finished, 105}}) {
      ending = result;
      EXPECT_NE(shown_by_sequence(sequence), "-");
      EXPECT_EQ(settings::get_int("TotalEarning"), earnings);
    }
  }
}

TEST_F(Ads, EachScreenAsksOnEveryNthUseOfItsOwn) {
  // Each row holds the message, the setting that carries its interval, the interval, and the
  // outcome of six uses. An interval of 3 shows on uses 3 and 6, giving --i--i, while 0 and -1
  // turn a screen off. MainMenuPlay has no interval and shows on each use.
  const std::vector<std::tuple<std::string, std::string, int, std::string>> screens{
      {"mainMenuAds", "mainMenuAds", 3, "--i--i"},
      {"pauseAds", "pauseMenuAds", 1, "iiiiii"},
      {"pauseHomeAds", "pauseHomeAds", 0, "------"},
      {"pauseRestartAds", "pauseRestartAds", 2, "-v-v-v"},
      {"gameOverScreenAds", "gameOverScreeenAds", 4, "---i--"},
      {"gameOverHomeAds", "gameOverHomeAds", -1, "------"},
      {"gameOverNextAds", "gameOverNextAds", 5, "----i-"},
      {"gameOverRestartAds", "gameOverRestartAds", 6, "-----v"},
      {"MainMenuPlay", "unused", 0, "iiiiii"}};
  for (const auto& [action, name, every, expected] : screens) remote_settings::set_int(name, every);
  networks.stock.interstitials = true;
  // The order matters: sequence 0 yields an interstitial, noted as i, and sequence 1 a video,
  // noted as v.
  load_scheduler("<adSequences adSequence='NETAINTERSTITIAL'/><adSequences adSequence='NETAREWARDEDVIDEO'/>");
  for (const auto& [action, name, every, expected] : screens) {
    std::string shown;
    for (int use = 0; use < 6; ++use)
      shown += shown_by([&, &a = action] { the<RemoteValues>().object().send(a); }).front();
    EXPECT_EQ(shown, expected) << action;
  }
}

TEST_F(Ads, TheTemplateStubHearsLevelEndsWhileItIsEnabled) {
  load("<object><_AdsManager/></object>");
  _EventManager::OnLevelPassed.raise();
  _EventManager::OnLevelFailed.raise();
  // One pass and one fail are heard before this, and the fail after it is not, which makes two
  // lines.
  the<_AdsManager>().set_enabled(false);
  _EventManager::OnLevelFailed.raise();
  EXPECT_EQ(std::ranges::count(debug_lines, "*** GAMEPLAY AD SHOWN ***"), 2);
}

}  // namespace
}  // namespace game
