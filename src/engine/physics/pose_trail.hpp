#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// A move too large to be motion: whatever it carries is put there at once, with no velocity.
inline bool is_jump(const Pose& from, const Pose& to) {
  constexpr float longest_stride = 1.5f, widest_turn = 30;
  return glm::distance(from.position, to.position) > longest_stride ||
         angle_between(from.rotation, to.rotation) > widest_turn;
}

/// Tells where a collider that is moved by its transform should be at the end of a physics step. Frames and steps
/// differ in length, so taking the latest pose would make a steady lift jerk; this resamples the last two frames.
class PoseTrail {
 public:
  void reset(const Object& object) {
    older_ = newer_ = object.pose();
    version_ = object.pose_version();
  }

  void begin_frame(const Object& object) {
    older_ = newer_;
    if (object.pose_version() == version_) return;
    newer_ = object.pose();
    version_ = object.pose_version();
    if (is_jump(older_, newer_)) older_ = newer_;
  }

  Pose target(const Object& object, float share) {
    // Moved within the step, by a body above it or a physics-step behaviour: that pose is already on time.
    if (object.pose_version() != version_) reset(object);
    return lerp(older_, newer_, share);
  }

 private:
  Pose older_, newer_;
  uint32_t version_ = 0;
};

}  // namespace engine
