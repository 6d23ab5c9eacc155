#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/anchor.hpp"
#include "engine/core/event.hpp"

/// What the game asks of two advertising networks. `LocalAds` stands in for both.
namespace engine::ads {

enum class ShowResult { Failed, Skipped, Finished };
using ResultHandler = std::function<void(ShowResult)>;

struct Request {
  std::string unit_id;
  std::map<std::string, std::string> extras;
};

/// Banners, interstitials and rewarded videos, each loaded before it is shown.
class DisplayNetwork {
 public:
  Event<const std::string&> banner_failed, interstitial_failed;
  Event<> interstitial_closed, video_rewarded, video_closed;

  virtual ~DisplayNetwork() = default;
  virtual void initialise() = 0;

  /// Pixels in one of the units that banners are measured in.
  virtual float device_scale() const = 0;
  virtual Size smart_banner_size() const = 0;
  virtual Size adaptive_banner_size(int width) const = 0;
  /// The banner shows as soon as it has loaded, unless it is hidden.
  virtual void load_banner(const Request& request, Size size, Anchor position) = 0;
  virtual void set_banner_shown(bool shown) = 0;

  // Showing uses the load up, and answers false when there was none.
  virtual void load_interstitial(const Request& request) = 0;
  virtual bool show_interstitial() = 0;
  virtual void load_video(const Request& request) = 0;
  virtual bool show_video() = 0;
};

/// Full-screen ads by placement; an empty placement is the default one.
class VideoNetwork {
 public:
  virtual ~VideoNetwork() = default;
  virtual bool is_supported() const = 0;
  virtual bool is_initialised() const = 0;
  virtual void initialise(const std::string& game_id) = 0;
  virtual bool is_ready(const std::string& placement) const = 0;
  virtual void show(const std::string& placement, ResultHandler on_result) = 0;
};

DisplayNetwork& display_network();
VideoNetwork& video_network();

}  // namespace engine::ads
