#pragma once

#include "engine/scene/reflection.hpp"

/// Steps the 2D and 3D worlds together, and holds what they share.
namespace engine::physics {

inline constexpr float gravity = -9.81f;

/// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask default_ray_layers = ~(LayerMask{1} << ignore_raycast_layer);

/// All layers meet at first. A change counts for pairs that come together afterwards.
void set_layers_meet(int a, int b, bool meet);
bool layers_meet(int a, int b);
LayerMask layers_met_by(int layer);

/// The frame's physics phase: the steps that are due, and then the bodies' poses for drawing.
void run_due_steps();
/// All layers meet and no step has been taken, as at the program's start, when game time starts again.
void reset();

}  // namespace engine::physics

namespace engine {

/// Keeps a layer from meeting others for as long as it is enabled.
class LayerRule final : public Component {
 public:
  int layer = 0;
  std::vector<int> ignores;

  static void describe(Reflection<LayerRule>& r);

 private:
  void on_enable() override { set(false); }
  void on_disable() override { set(true); }
  void set(bool meet) const;
};

}  // namespace engine
