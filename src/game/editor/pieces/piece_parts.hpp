#pragma once

#include "game/editor/scene/mode_follower.hpp"

// What sits on the root of a placed piece.
namespace game {

/// Gives a piece mesh colliders in edit mode, for picking, and 2D colliders in a test ride. Until the first switch
/// it has both. A part is a direct child with a mesh; its only child holds its 2D collider.
class CollisionConverter final : public ModeFollower {
 public:
  static void describe(Reflection<CollisionConverter>& r);

  void ConvertCollisionTo2D();
  /// Also for a fallen rider to rest on.
  void ConvertCollisionTo3D();

 private:
  void on_start() override;
  void EditorOpened() override { ConvertCollisionTo3D(); }
  void TestingOpened() override { ConvertCollisionTo2D(); }
  void collect(Object& part);
  void switch_colliders(bool to_2d);

  bool is_2d_ = true;
  std::vector<Ref<Collider2D>> PCollisers;
  std::vector<Ref<MeshCollider3D>> MColliders;
};

/// Gives each ride a fresh copy of whatever in a piece can fall, swing or blow up, and shows a still likeness of it
/// in edit mode. So a test ride leaves no trace.
class PieceWorks final : public ModeFollower {
 public:
  Ref<Object> still;
  Ref<Object> works;  ///< stays inactive

  static void describe(Reflection<PieceWorks>& r);

 private:
  void on_start() override;
  void EditorOpened() override;
  void TestingOpened() override;

  Ref<Object> running_;
};

}  // namespace game
