/*
 * Switches a placed piece between the colliders used while editing and those used while riding,
 * and swaps its moving contents for a still likeness. On start, the converter gathers the
 * colliders of the direct children that have a mesh into two lists, and a switch then walks those
 * lists. PieceWorks keeps at most one running copy below the piece, made for a ride and destroyed
 * on the return to editing.
 */
#include "game/editor/pieces/piece_parts.hpp"

#include "game/editor/scene/main_view.hpp"

namespace game {

static const Register<CollisionConverter, PieceWorks> registered;

void CollisionConverter::describe(Reflection<CollisionConverter>& r) {
  r.action("ConvertCollisionTo3D", &CollisionConverter::ConvertCollisionTo3D);
}

void CollisionConverter::on_start() {
  for (Object& child : object().children()) {
    if (child.get<MeshRenderer>()) collect(child);
  }
  // Away from the editor a level is ridden on the older bike, which meets the pieces in 3D.
  if (!MainView::mee) ConvertCollisionTo3D();
}

void CollisionConverter::collect(Object& part) {
  if (part.tag().empty()) part.set_tag("Ground");
  auto* mesh_collider = part.get<MeshCollider3D>();
  MColliders.emplace_back(mesh_collider ? mesh_collider : &part.add<MeshCollider3D>());
  // A part with no child or several gets a mesh collider but no entry in PCollisers, so the two
  // lists can differ in length and must not be paired by index.
  if (part.child_count() != 1) return;
  if (auto* collider = part.child(0)->get<Collider2D>()) {
    PCollisers.emplace_back(collider);
  } else {
    log::error("MISSING 2D COLLIDER -{}", part.name());
  }
}

void CollisionConverter::ConvertCollisionTo2D() {
  if (!is_2d_) switch_colliders(true);
}

void CollisionConverter::ConvertCollisionTo3D() {
  if (!is_2d_) return;
  if (auto* body = object().get<Body2D>()) object().destroy_component(*body);
  switch_colliders(false);
}

void CollisionConverter::switch_colliders(bool to_2d) {
  is_2d_ = to_2d;
  for (const Ref<Collider2D>& collider : PCollisers) {
    if (collider) collider->object().set_active(to_2d);
  }
  for (const Ref<MeshCollider3D>& collider : MColliders) {
    if (collider) collider->set_enabled(!to_2d);
  }
}

void PieceWorks::describe(Reflection<PieceWorks>& r) {
  r.field("still", &PieceWorks::still).field("works", &PieceWorks::works);
}

void PieceWorks::on_start() {
  // Without a MainView the piece is in a level being ridden, so its works start at once.
  const bool is_being_edited = MainView::mee && !MainView::nowinTestMode;
  if (!is_being_edited) TestingOpened();
}

void PieceWorks::EditorOpened() {
  if (running_) running_->destroy();
  running_ = nullptr;
  still->show();
}

void PieceWorks::TestingOpened() {
  // Both on_start and a mode switch may ask for the copy; the second request keeps the first one.
  if (running_) return;
  still->hide();
  running_ = clone(*works, {.parent = &object()});
  running_->show();
}

}  // namespace game
