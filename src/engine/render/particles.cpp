/*
 * Simulates and draws the specks of one object. `emit` appends to `specks_`, `advance` moves and
 * ages them, drops the expired and emits what is due, and `paint` turns the rest into shapes that
 * face the camera. `begin` only sets the emission state, so nothing appears until the next
 * `advance`, unless `emit` is called directly. Positions are stored relative to the object when
 * `follows_object` is set, and `world_position` undoes that for bounds and painting.
 */
#include "engine/render/particles.hpp"

#include "engine/core/geometry.hpp"

namespace engine {
namespace {

// Ceiling on the live specks of one component. What `emit` cannot place is dropped, not queued,
// since `advance` takes the whole part off `owed_` either way.
constexpr size_t most_specks = 1000;
/// A streak is as long as its speck moves in this time.
constexpr float streak_seconds = 0.05f;

Colour along(const std::vector<Colour>& gradient, float t) {
  if (gradient.size() < 2) return entry(gradient, 0);
  const float place = clamp01(t) * static_cast<float>(gradient.size() - 1);
  // The cap keeps `step + 1` inside the list at t = 1. With three colours, t = 0.75 gives place
  // 1.5, halfway between the second and third; t = 1 gives place 2, step 1 and the third colour in
  // full.
  const int step = std::min(static_cast<int>(place), count_of(gradient) - 2);
  return lerp(gradient[step], gradient[step + 1], place - static_cast<float>(step));
}

}  // namespace

static const Register<Particles> registered;

void Particles::describe(Reflection<Particles>& r) {
  r.base<Renderer>().field("rate", &Particles::rate).field("burst", &Particles::burst);
  r.field("duration", &Particles::duration).field("play", &Particles::plays_on_enable);
  r.field("destroy", &Particles::destroys_object).field("follow", &Particles::follows_object);
  r.field("area", &Particles::area).field("spread", &Particles::spread).field("life", &Particles::life);
  r.field("speed", &Particles::speed).field("size", &Particles::size).field("spin", &Particles::spin);
  r.field("growth", &Particles::growth).field("gravity", &Particles::gravity).field("drag", &Particles::drag);
  r.field("look", &Particles::look).field("palette", &Particles::palette).field("fade", &Particles::fade);
  r.action("play", &Particles::play).action("stop", &Particles::stop).action("emit", &Particles::emit);
}

void Particles::on_enable() {
  random_ = Random{static_cast<uint32_t>(order())};
  if (plays_on_enable) begin();
}

void Particles::on_disable() {
  specks_.clear();
  emitting_ = false;
}

void Particles::begin() {
  emitting_ = has_played_ = true;
  time_ = 0;
  // The burst goes in as debt, so the next `advance` emits it along with that frame's share of
  // `rate`. Specks of an earlier run stay.
  owed_ = static_cast<float>(burst);
}

void Particles::play() {
  for (Particles* particles : object().all_below<Particles>()) particles->begin();
}

void Particles::stop() {
  for (Particles* particles : object().all_below<Particles>()) particles->emitting_ = false;
}

void Particles::emit(int count) {
  const auto draw = [&](Vec2 range) { return random_.between(range.x, range.y); };
  for (; count > 0 && specks_.size() < most_specks; --count) {
    const Vec3 start = area * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const float height = draw({std::cos(to_radians(spread)), 1});  // even over the cap of a sphere
    // The length that makes the heading a unit vector: a height of 0.6 leaves 0.8 for the sideways
    // part.
    const Vec2 sideways = direction_at(draw({0, 360})) * std::sqrt(1 - height * height);
    const Vec3 heading = object().rotation() * Vec3{sideways.x, height, sideways.y};
    // When following, only the offset from the object is kept, in world axes: specks move along
    // with the object but do not swing round when it turns later.
    const Vec3 position = object().to_world(start) - (follows_object ? object().position() : Vec3{});
    specks_.push_back({position, heading * draw(speed), random_.pick(palette), 0, draw(life), draw(size),
                       draw({0, 360}), draw(spin)});
  }
}

void Particles::advance(float dt) {
  for (Speck& speck : specks_) {
    speck.age += dt;
    // Dividing by the drag term, instead of subtracting, means that a positive drag slows a speck
    // without ever reversing it, however long the frame.
    speck.velocity = (speck.velocity + y_axis * gravity * dt) / (1 + drag * dt);
    speck.position += speck.velocity * dt;
    speck.angle += speck.spin * dt;
  }
  // Expired specks go before new ones come, which frees room under the ceiling and lets a new
  // speck be painted once at age 0.
  std::erase_if(specks_, [](const Speck& speck) { return speck.age >= speck.life; });
  if (emitting_) {
    owed_ += rate * dt;
    emit(static_cast<int>(owed_));
    // Keeps the fraction for the next frame. At a rate of 90 and 60 frames a second, 1.5 are owed:
    // one speck now, then two from the 2.0 owed next time.
    owed_ -= std::floor(owed_);
    time_ += dt;
    // Without a duration, a burst with no rate ends after this one step, while a burst with a rate
    // runs on. With neither, it stays on until `stop` or disabling.
    emitting_ = duration ? time_ < *duration : burst == 0 || rate > 0;
  }
  // `has_played_` protects an object whose emission has not begun yet, which would otherwise count
  // as finished on its first frame.
  if (destroys_object && has_played_ && !is_playing()) object().destroy();
}

Vec3 Particles::world_position(const Speck& speck) const {
  return follows_object ? object().position() + speck.position : speck.position;
}

Bounds Particles::bounds() const {
  Bounds box;
  for (const Speck& speck : specks_) box.include(world_position(speck));
  // A whole side of the largest speck, where a square's corner lies only about 0.71 of a side from
  // its centre. Shrinking specks are largest at the start, hence at least 1.
  const float margin = size.y * std::max(growth, 1.f);
  return box.empty() ? box : Bounds{box.min - margin, box.max + margin};
}

void Particles::paint(DrawList& list, Quat camera_rotation) const {
  list.use_picture(texture);
  for (const Speck& speck : specks_) {
    const float t = speck.age / speck.life;
    Vec3 extent{speck.size * lerp(1, growth, t)};
    float angle = speck.angle;
    if (look == Look::streak) {
      // Velocity as the camera sees it, without depth: a speck flying straight at the camera is
      // not stretched, and one crossing at 10 units a second gains 0.5 in length.
      const Vec2 motion{glm::conjugate(camera_rotation) * speck.velocity};
      angle = angle_of(motion);
      extent.x += glm::length(motion) * streak_seconds;
    }
    // Squares flutter, as confetti does.
    if (look == Look::square) extent.y *= std::cos(to_radians(speck.angle * 1.7f));
    list.transform = compose(world_position(speck), camera_rotation * turn_about(z_axis, angle), extent);
    paint_speck(list, colour * speck.colour * along(fade, t));
  }
}

void Particles::paint_speck(DrawList& list, Colour ink) const {
  if (texture || look == Look::square) return list.rectangle({-0.5f, -0.5f, 1, 1}, ink);
  const uint32_t corners = look == Look::streak ? 4 : look == Look::disc ? 6 : 8;
  const uint32_t middle = list.point({}, ink);
  for (uint32_t i = 0; i < corners; ++i) {
    list.point(direction_at(360.f * static_cast<float>(i) / static_cast<float>(corners)) / 2.f,
               look == Look::glow ? ink.with_alpha(0) : ink);
    // A fan about the middle, whose rim points must directly follow it in the list. The second rim
    // point is added only in the next pass, and the remainder leads the last triangle back to the
    // first.
    list.triangle(middle, middle + 1 + i, middle + 1 + (i + 1) % corners);
  }
}

}  // namespace engine
