#pragma once

#include <functional>
#include <memory>

#include "drive/session.hpp"
#include "engine/input/input.hpp"

namespace drive {

struct RideOptions {
  bool throttle_only = false;
  float late = 0;            ///< seconds by which the rider sees the game late
  float stop_at = infinity;  ///< hands the controls back at this x
  bool trace = false;
  /// Reports how well the picture framed each ring and loop that the bike went through.
  bool framing = false;
  /// Runs each frame of the ride in place of the session, to time it.
  std::function<void()> run_frame;
};

/// Rides one kind of vehicle. It may look at the vehicle and the ground, and acts only by what it returns.
class Pilot {
 public:
  enum class State { riding, finished, crashed };
  struct Hands {
    std::optional<Key> key;
    /// The call of a control to tap, if any.
    std::string_view tap;
    /// A key held together with the first.
    std::optional<Key> also;
  };

  virtual ~Pilot() = default;
  virtual State state() const = 0;
  virtual Vec3 position() const = 0;
  /// Where the vehicle is and how it moves, in words.
  virtual std::string situation() const = 0;
  /// Once a frame.
  virtual Hands steer() = 0;
};

/// Rides the scene's vehicle until the finish, a crash or three minutes, and prints which it was.
void ride(Session& session, const RideOptions& options);

}  // namespace drive
