#pragma once

#include <set>
#include <vector>

#include "engine/services/ads.hpp"

namespace engine::ads {

/// Both networks, on the device. Nothing leaves the machine: as shipped it has no banner or interstitial, and a
/// rewarded video is whatever the game shows on `video_began`.
class LocalAds final : public DisplayNetwork, public VideoNetwork {
 public:
  struct Stock {
    bool banners = false;
    bool interstitials = false;
    bool videos = true;
    bool has_video_network = true;
    std::set<std::string> placements{"rewardedVideo"};
  } stock;

  /// Each request and showing so far, in a few words.
  std::vector<std::string> history;
  /// Whoever shows the video calls `end_video`.
  Event<> video_began;

  static LocalAds& instance();
  /// As shipped, with nothing loaded, started or asked for yet, as at the program's start.
  void reset();
  void end_video(ShowResult result);
  bool shows_banner() const { return banner_loaded_ && banner_shown_; }

  void initialise() override {}
  float device_scale() const override { return 2; }
  Size smart_banner_size() const override;
  Size adaptive_banner_size(int width) const override;
  void load_banner(const Request& request, Size size, Anchor position) override;
  void set_banner_shown(bool shown) override { banner_shown_ = shown; }
  void load_interstitial(const Request& request) override;
  bool show_interstitial() override;
  void load_video(const Request& request) override;
  bool show_video() override;

  bool is_supported() const override { return stock.has_video_network; }
  bool is_initialised() const override { return video_network_started_; }
  void initialise(const std::string& game_id) override;
  bool is_ready(const std::string& placement) const override;
  void show(const std::string& placement, ResultHandler on_result) override;

 private:
  void begin_video(ResultHandler on_result);

  bool banner_loaded_ = false, banner_shown_ = true;
  bool interstitial_loaded_ = false, video_loaded_ = false;
  bool video_network_started_ = false;
  ResultHandler on_video_end_;
};

}  // namespace engine::ads
