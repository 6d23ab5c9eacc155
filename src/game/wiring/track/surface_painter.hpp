#pragma once

#include <map>

#include "engine/render/mesh_builder.hpp"
#include "game/prelude.hpp"
#include "game/wiring/track/track_plan.hpp"

namespace game {

/// Meshes by their place along the track, so that those out of view are not drawn.
class MeshChunks {
 public:
  MeshBuilder& at(float x);
  /// One child of `parent` for each.
  void build_under(Object& parent);

 private:
  std::map<int, MeshBuilder> builders_;
};

/// Gives a run the look that its surface file describes. Throws `DataError`.
void paint_run(MeshChunks& chunks, const TrackPlan::Run& run, float floor);

}  // namespace game
