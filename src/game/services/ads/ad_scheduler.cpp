/*
 * Chooses which ad to show and keeps the networks supplied. A caller names a sequence; its cursor
 * picks a network, and one failover is tried if that network has nothing to show. The display
 * network's ads are requested at the start and again after a close or a failure, while the video
 * network is initialised on demand. Flags let the banner and the interstitial be set up once.
 * Rewards from both networks end in RewardedAdReward.
 */
#include "game/services/ads/ad_scheduler.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/services/ads/ad_triggers.hpp"

namespace game {
namespace {

constexpr int most_retries = 20;

ads::Request styled_request(const std::string& unit_id) { return {unit_id, {{"color_bg", "9B30FF"}}}; }

std::optional<Size> size_of(BannerSize size) {
  const ads::DisplayNetwork& network = ads::display_network();
  static const std::array<Size, 4> fixed{{{320, 50}, {300, 250}, {468, 60}, {728, 90}}};
  // The table follows the order of BannerSize, so MediumRectangle, 1, gives 300 by 250. The last
  // two sizes lie past its end and are asked of the network.
  if (has_index(fixed, static_cast<int>(size))) return fixed[static_cast<size_t>(size)];
  if (size == BannerSize::SmartBanner) return network.smart_banner_size();
  // A window's safe area is all of it.
  if (size == BannerSize::AdaptiveBanner)
    return network.adaptive_banner_size(static_cast<int>(screen::size().x / network.device_scale()));
  // No size means that initializeNetABanner requests no banner.
  return {};
}

}  // namespace

static const Register<AdManager> registered;

void AdSequence::describe(Reflection<AdSequence>& r) {
  r.field("adSequence", &AdSequence::adSequence)
      .field("failOver", &AdSequence::failOver)
      .field("skipFirst", &AdSequence::skipFirst);
}

void BannerAndInterstitial::request_banner(const std::string& unit_id, Size size, Anchor position) {
  has_banner_ = true;
  // Listening starts before loading, so that a failure reported at once is not missed.
  ads::display_network().banner_failed.add(*this, &BannerAndInterstitial::note_failure);
  ads::display_network().load_banner(styled_request(unit_id), size, position);
}

void BannerAndInterstitial::set_banner_shown(bool shown) const {
  // Without a request there is no banner to show or hide, so AdManager may hide it at the start
  // whether or not one is in use.
  if (has_banner_) ads::display_network().set_banner_shown(shown);
}

void BannerAndInterstitial::request_interstitial(const std::string& unit_id) {
  interstitial_id_ = unit_id;
  // A closed interstitial is used up, so closing it loads the next one.
  ads::display_network().interstitial_closed.add(*this, &BannerAndInterstitial::load_next);
  ads::display_network().interstitial_failed.add(*this, &BannerAndInterstitial::retry);
  load_next();
}

bool BannerAndInterstitial::show_interstitial() const {
  // Once the retries are spent this returns false without asking the network, which sends
  // ShowSequence on to its failover.
  return failures_ <= most_retries && ads::display_network().show_interstitial();
}

void BannerAndInterstitial::load_next() { ads::display_network().load_interstitial(styled_request(interstitial_id_)); }

void BannerAndInterstitial::note_failure(const std::string& why) { log::debug("an ad failed to load: {}", why); }

void BannerAndInterstitial::retry(const std::string& why) {
  note_failure(why);
  // Failures add up over the whole run, even with successes in between: the 20th still loads
  // again, the 21st ends the loading.
  if (++failures_ <= most_retries) load_next();
}

void AdManager::describe(Reflection<AdManager>& r) {
  using A = AdManager;
  r.field("adSequences", &A::adSequences)
      .field("netABanner", &A::netABanner)
      .field("netABannerSize", &A::netABannerSize);
  r.field("netABannerPosition", &A::netABannerPosition).field("BannerID", &A::BannerID);
  r.field("InterstitialID", &A::InterstitialID).field("RewardedID", &A::RewardedID).field("VexaAdsID", &A::VexaAdsID);
  r.action("ShowSequence", &A::ShowSequence).action("ShowBanner", &A::ShowBanner).action("HideBanner", &A::HideBanner);
}

void AdManager::on_create() { keep_first_instance(_instance, *this); }

void AdManager::on_start() {
  // Comes first because it copies the ids, and the interstitial's request below reads its copy.
  initialize();
  initializeNetAInterstitial();
  HideBanner();
  ads::display_network().initialise();
  RequestRewardBasedVideo();
  rewardBasedVideo.video_rewarded.add(*this, &AdManager::HandleRewardBasedVideoRewarded);
  // A video can be watched once; closing it, rewarded or not, requests another.
  rewardBasedVideo.video_closed.add(*this, &AdManager::HandleRewardBasedVideoClosed);
}

void AdManager::initialize() {
  log::debug("initialize called...");
  // The flag is set as it is read, so a second call returns before it touches the ids.
  if (std::exchange(initialized, true)) return;
  netABannerID = BannerID;
  netAInterstitialID = InterstitialID;
  vexaAdsID = VexaAdsID;
  if (netABanner) initializeNetABanner();
}

void AdManager::initializeNetABanner() {
  if (std::exchange(initNetABanner, true)) return;
  if (const auto size = size_of(netABannerSize)) netA.request_banner(netABannerID, *size, netABannerPosition);
}

void AdManager::initializeNetAInterstitial() {
  if (!std::exchange(initNetAInterstitial, true)) netA.request_interstitial(netAInterstitialID);
}

void AdManager::initializeVexaAds() const {
  ads::VideoNetwork& network = ads::video_network();
  // Both ShowVexaAds and initAdNetwork come through here, so the network is asked whether it is
  // already initialised.
  if (network.is_supported() && !network.is_initialised()) network.initialise(vexaAdsID);
}

void AdManager::initAdNetwork(AdNetwork network) {
  using enum AdNetwork;
  if (network == NETAINTERSTITIAL) initializeNetAInterstitial();
  if (network == VEXAADS || network == VEXAADSREWARDEDVIDEO) initializeVexaAds();
  if (network == NETAREWARDEDVIDEO) RequestRewardBasedVideo();
}

void AdManager::ShowSequence(int sequenceId) {
  // An unknown id is ignored and leaves currentSeqNum as it was, so ShowDefaultFailover keeps to
  // the last valid sequence.
  if (!has_index(adSequences, sequenceId)) return;
  currentSeqNum = sequenceId;
  AdSequence& sequence = adSequences[sequenceId];
  // The order matters: IsFirst uses up its flag when asked, so it is asked only if the sequence
  // has an entry and skips its first request. A skipped request leaves the cursor alone: with two
  // networks and skipFirst, four requests give nothing, the first, the second and the first again.
  if (!has_index(sequence.adSequence, sequence.count) || (sequence.skipFirst && sequence.IsFirst())) return;
  const AdNetwork network = sequence.adSequence[sequence.count];
  // Moves on before the ad is tried, so a network that fails is not chosen again until its next
  // turn. From the last entry of three, 2, it wraps to 0.
  sequence.count = (sequence.count + 1) % count_of(sequence.adSequence);
  log::debug("{}", sequence.count);
  log::debug("{}", name_of(network));
  if (!showAdNetwork(network)) ShowFailover(network, sequence.failOver);
}

void AdManager::ShowFailover(AdNetwork current, AdNetwork failOver) {
  // The network that has just failed is not tried twice. The result is dropped, so a failover that
  // fails too leads no further.
  if (failOver != current) showAdNetwork(failOver);
}

void AdManager::ShowDefaultFailover(AdNetwork current) {
  ShowFailover(current, entry(adSequences, currentSeqNum).failOver);
}

bool AdManager::showAdNetwork(AdNetwork network) {
  switch (network) {
    case AdNetwork::NETAINTERSTITIAL:
      return ShowNetAInterstitial();
    case AdNetwork::VEXAADS:
      return ShowVexaAds();
    case AdNetwork::NETAREWARDEDVIDEO:
      return ShowNetARewardedVideo();
    case AdNetwork::VEXAADSREWARDEDVIDEO:
      return ShowVexaRewardedVideo("rewardedVideo");
    default:
      // EMPTY lands here and counts as done, so an empty place in a sequence is a turn without an
      // ad and calls for no failover.
      return true;
  }
}

bool AdManager::ShowNetAInterstitial() {
  initializeNetAInterstitial();
  return netA.show_interstitial();
}

bool AdManager::ShowVexaAds() const {
  initializeVexaAds();
  // A network that was initialised only a moment ago may not be ready; false then lets the
  // failover step in.
  if (!ads::video_network().is_supported() || !ads::video_network().is_ready("")) return false;
  ads::video_network().show("", {});
  return true;
}

bool AdManager::ShowNetARewardedVideo() {
  if (rewardBasedVideo.show_video()) return true;
  // Nothing was loaded, so a video is requested for the next time while this request goes to the
  // failover.
  RequestRewardBasedVideo();
  return false;
}

bool AdManager::ShowVexaRewardedVideo(const std::string& placement) {
  if (!ads::video_network().is_ready(placement)) return false;
  // The result comes later, when the manager may be gone, so the callback holds a Ref and checks
  // it.
  ads::video_network().show(placement, [self = Ref{*this}](ads::ShowResult result) {
    if (self) self->AdCallbackhandler(result);
  });
  return true;
}

void AdManager::AdCallbackhandler(ads::ShowResult result) {
  // Failed and skipped videos leave here; only one watched to the end reaches the reward.
  if (result == ads::ShowResult::Failed) return log::debug("I swear this has never happened to me before");
  if (result == ads::ShowResult::Skipped) return log::debug("Ad skipped. Son, I am dissapointed in you");
  RewardedAdReward();
  log::debug("Ad Finished. Rewarding player...");
}

void AdManager::ShowBanner() {
  if (netABanner) netA.set_banner_shown(true);
}

void AdManager::RequestRewardBasedVideo() { rewardBasedVideo.load_video({RewardedID}); }

void AdManager::RewardedAdReward() {
  // The reward belongs to whichever OnRewardedComplete is present when the video ends; with none,
  // nothing is given.
  if (OnRewardedComplete::instance) OnRewardedComplete::instance->GiveReward();
}

}  // namespace game
