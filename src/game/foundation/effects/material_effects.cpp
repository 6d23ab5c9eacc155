/*
 * Animates materials and a mesh. Most of the scrolling derives its offset straight from the game
 * clock through `scrolled`, while `MaterialMover` adds up its own. `Waves` rebuilds its mesh every
 * frame from an untouched original.
 */
#include "game/foundation/effects/material_effects.hpp"

namespace game {
namespace {

// Taken from the clock, not summed over frames, so the frame rate does not matter: speed 0.5 at 10
// seconds gives 5.
float scrolled(float speed) { return static_cast<float>(game_time::now() * speed); }

}  // namespace

static const Register<Forscrolling, ParalexingEffect, MaterialMover, ArrowPanelAnimation, EmissionController, Waves>
    registered;

void Forscrolling::describe(Reflection<Forscrolling>& r) { r.field("speed", &Forscrolling::speed); }

void Forscrolling::on_frame() { object().require<Renderer>().material().offset = {scrolled(speed), 0}; }

void ParalexingEffect::describe(Reflection<ParalexingEffect>& r) {
  r.field("scrollSpeed", &ParalexingEffect::scrollSpeed);
}

void ParalexingEffect::on_frame() { Mat->material().offset = {scrolled(scrollSpeed), 0}; }

void MaterialMover::describe(Reflection<MaterialMover>& r) {
  r.field("materialIndex", &MaterialMover::materialIndex).field("uvAnimationRate", &MaterialMover::uvAnimationRate);
  r.field("textureName", &MaterialMover::textureName).field("uvOffset", &MaterialMover::uvOffset);
}

void MaterialMover::on_late_frame() {
  // Grows even while the renderer is disabled, so the texture reappears where it would have been
  // rather than where it stopped.
  uvOffset += uvAnimationRate * game_time::delta();
  Renderer& renderer = object().require<Renderer>();
  if (renderer.enabled() && materialIndex == 0 && textureName == "_MainTex") renderer.material().offset = uvOffset;
}

void ArrowPanelAnimation::describe(Reflection<ArrowPanelAnimation>& r) {
  using A = ArrowPanelAnimation;
  r.field("AnimationSpeed", &A::AnimationSpeed).field("front", &A::front).field("backward", &A::backward);
  r.field("ToLeft", &A::ToLeft).field("indexValue", &A::indexValue).field("StartAnimation", &A::StartAnimation);
}

void ArrowPanelAnimation::on_physics_step() {
  if (indexValue != 0) return;
  // `front` picks both the coordinate and the flag that reverses it: `backward` for y, `ToLeft`
  // for x. The other flag and the other coordinate are left alone.
  Vec2& offset = object().require<Renderer>().material().offset;
  (front ? offset.y : offset.x) = scrolled((front ? backward : ToLeft) ? -AnimationSpeed : AnimationSpeed);
}

void Waves::describe(Reflection<Waves>& r) {
  r.field("scale", &Waves::scale).field("speed", &Waves::speed).field("power", &Waves::power);
}

void Waves::on_frame() {
  Asset<Mesh>& shown = object().require<MeshRenderer>().mesh;
  // Kept from the first frame that has a mesh, because `shown` is replaced below; rippling last
  // frame's result would pile the waves up.
  if (!base_) base_ = shown;
  if (!base_) return;
  const auto rippled = std::make_shared<Mesh>(*base_);
  // Swings between -1 and 1, so the noise slides to and fro instead of running off.
  const float drift = std::sin(scrolled(0.1f));
  for (Vertex& vertex : rippled->vertices) {
    // A copy of the resting position, so both terms use the height before it is changed.
    const Vec3 p = vertex.position;
    vertex.position.y += std::sin(scrolled(speed) + p.x + p.y + p.z) * scale + perlin_noise(p.x, p.y + drift) * power;
  }
  // The copied normals still belong to the flat shape, so they are worked out anew once all
  // vertices have moved.
  rippled->recompute_normals();
  rippled->commit();
  shown = rippled;
}

}  // namespace game
