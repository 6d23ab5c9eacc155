#pragma once

#include "engine/services/ads.hpp"
#include "game/prelude.hpp"

namespace game {

enum class AdNetwork { EMPTY = -1, NETAINTERSTITIAL, VEXAADS, NETAREWARDEDVIDEO, VEXAADSREWARDEDVIDEO };
enum class BannerSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner, AdaptiveBanner };

/// Networks that are tried in turn, one for each request.
struct AdSequence {
  int count = 0;  ///< the cursor
  std::vector<AdNetwork> adSequence;
  /// Tried once when the chosen network shows nothing.
  AdNetwork failOver = AdNetwork::EMPTY;
  bool skipFirst = false;
  bool isFirst = true;

  static void describe(Reflection<AdSequence>& r);
  int& Count() { return count; }
  /// True the first time it is asked.
  bool IsFirst() { return std::exchange(isFirst, false); }
};

/// The display network's banner, and an interstitial that is kept loaded.
class BannerAndInterstitial final : public Tracked {
 public:
  void request_banner(const std::string& unit_id, Size size, Anchor position);
  void set_banner_shown(bool shown) const;
  void request_interstitial(const std::string& unit_id);
  bool show_interstitial() const;

 private:
  void load_next();
  void note_failure(const std::string& why);
  void retry(const std::string& why);

  std::string interstitial_id_;
  bool has_banner_ = false;
  int failures_ = 0;  // never reset
};

/// The one object that shows ads. Callers name a sequence, never a network. The first instance outlives scenes.
class AdManager final : public Behaviour {
 public:
  static inline Ref<AdManager> _instance;

  std::vector<AdSequence> adSequences;
  bool netABanner = true;
  BannerSize netABannerSize = BannerSize::Banner;
  Anchor netABannerPosition = Anchor::top;
  std::string BannerID, InterstitialID, RewardedID, VexaAdsID;
  int currentSeqNum = 0;

  static void describe(Reflection<AdManager>& r);

  void ShowSequence(int sequenceId);
  /// True when an ad was shown, or none was to be.
  bool showAdNetwork(AdNetwork network);
  void ShowDefaultFailover(AdNetwork current);
  void ShowFailover(AdNetwork current, AdNetwork failOver);
  void initAdNetwork(AdNetwork network);

  void initializeNetABanner();
  void ShowBanner();
  void HideBanner() { netA.set_banner_shown(false); }

  void RequestRewardBasedVideo();
  void RewardedAdReward();
  void HandleRewardBasedVideoRewarded() { RewardedAdReward(); }
  void HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

 private:
  void on_create() override;
  void on_start() override;
  void initialize();
  void initializeNetAInterstitial();
  void initializeVexaAds() const;
  bool ShowNetAInterstitial();
  bool ShowVexaAds() const;
  bool ShowNetARewardedVideo();
  bool ShowVexaRewardedVideo(const std::string& placement);
  void AdCallbackhandler(ads::ShowResult result);

  bool initialized = false, initNetABanner = false, initNetAInterstitial = false;
  std::string netABannerID, netAInterstitialID, vexaAdsID;
  ads::DisplayNetwork& rewardBasedVideo = ads::display_network();
  BannerAndInterstitial netA;
};

}  // namespace game
