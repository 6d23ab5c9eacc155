/*
 * Plays both advertising networks from one shared instance, whose stock decides which loads
 * succeed. Loads are noted in the history and their outcomes posted as deliveries, so events are
 * raised later, not inside the call. Videos of either network go through begin_video, which keeps
 * the result handler until end_video passes it on; a set handler means that a video is running.
 */
#include "engine/services/local_ads.hpp"

#include <fmt/core.h>

#include "engine/platform/screen.hpp"
#include "engine/services/deliveries.hpp"

namespace engine::ads {
namespace {

constexpr int lowest_banner = 50, highest_banner = 90;
const std::string no_fill = "no ad is available";

}  // namespace

DisplayNetwork& display_network() { return LocalAds::instance(); }
VideoNetwork& video_network() { return LocalAds::instance(); }

LocalAds& LocalAds::instance() {
  static LocalAds ads;
  return ads;
}

void LocalAds::reset() {
  // The events keep their subscribers.
  stock = {};
  history.clear();
  banner_loaded_ = interstitial_loaded_ = video_loaded_ = video_network_started_ = false;
  banner_shown_ = true;
  on_video_end_ = {};
}

Size LocalAds::smart_banner_size() const { return {screen::size().x / device_scale(), lowest_banner}; }

Size LocalAds::adaptive_banner_size(int width) const {
  // An eighth of the width, within the bounds: 320 gives 40, raised to 50; 600 gives 75; 800 gives
  // 100, lowered to 90.
  return {width, std::clamp(width / 8, lowest_banner, highest_banner)};
}

void LocalAds::load_banner(const Request&, Size size, Anchor) {
  history.push_back(fmt::format("load banner {}x{}", size.x, size.y));
  deliveries::post([this] {
    // The stock is read on delivery, not on request. A failed load also clears a banner loaded
    // earlier.
    if (!(banner_loaded_ = stock.banners)) banner_failed.raise(no_fill);
  });
}

void LocalAds::load_interstitial(const Request&) {
  history.emplace_back("load interstitial");
  deliveries::post([this] {
    if (!(interstitial_loaded_ = stock.interstitials)) interstitial_failed.raise(no_fill);
  });
}

bool LocalAds::show_interstitial() {
  if (!std::exchange(interstitial_loaded_, false)) return false;
  history.emplace_back("show interstitial");
  deliveries::post([this] { interstitial_closed.raise(); });
  return true;
}

void LocalAds::load_video(const Request&) {
  history.emplace_back("load video");
  deliveries::post([this] { video_loaded_ = stock.videos; });
}

bool LocalAds::show_video() {
  // The running video is tested first, so a refusal for that reason does not use up the loaded
  // one.
  if (on_video_end_ || !std::exchange(video_loaded_, false)) return false;
  history.emplace_back("show video");
  begin_video([this](ShowResult result) {
    // The reward comes before the closing; a skipped or failed video raises only the closing.
    if (result == ShowResult::Finished) video_rewarded.raise();
    video_closed.raise();
  });
  return true;
}

void LocalAds::initialise(const std::string&) {
  deliveries::post([this] { video_network_started_ = true; });
}

bool LocalAds::is_ready(const std::string& placement) const {
  return video_network_started_ && !on_video_end_ && stock.placements.contains(placement);
}

void LocalAds::show(const std::string& placement, ResultHandler on_result) {
  history.push_back("show placement " + (placement.empty() ? "default" : placement));
  // Without a handler no video begins, as nothing would mark it as running.
  if (on_result) begin_video(std::move(on_result));
}

void LocalAds::begin_video(ResultHandler on_result) {
  on_video_end_ = std::move(on_result);
  deliveries::post([this] { video_began.raise(); });
}

void LocalAds::end_video(ShowResult result) {
  // Emptied before the delivery, so the handler may begin another video and a second call here
  // does nothing.
  if (on_video_end_) deliveries::post(std::bind_front(std::exchange(on_video_end_, {}), result));
}

}  // namespace engine::ads
