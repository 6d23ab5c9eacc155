#pragma once

#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// An arm or a leg that reaches for `target` after the animators have run. Its object is the upper bone, `lower` is
/// a child of that and `tip` a child of `lower`, each hanging down its parent's y axis. The middle joint turns about
/// its z axis and points along the bones' x.
class Limb final : public Listed<Limb, Component> {
 public:
  Ref<Object> lower, tip, target;
  /// Where the knee or elbow points, in the space of the object above.
  Vec3 bend{1, 0, 0};
  /// The tip takes the target's rotation too.
  bool turns_tip = true;

  static void describe(Reflection<Limb>& r);
  void reach();

 private:
  void on_loaded() override { reach(); }
};

}  // namespace engine
