/*
 * Runs all tweens from one list, `running`. The public functions turn their arguments into a
 * `Request` and a function that prepares a `Writer`, and `launch` drops twins and appends an
 * entry. `tweens::advance` adds each frame's time; once a delay is over, `begin` stops competitors
 * and makes the writer from the object's state at that moment, and the writer then gets the eased
 * progress. A tween that is over only has its `object` emptied, and its entry stays until the end
 * of the next `advance`, so callbacks may stop and launch tweens while the list is being walked.
 */
#include "engine/tween/tween.hpp"

#include <cmath>
#include <list>

#include "engine/core/geometry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_time.hpp"

namespace engine {
namespace {

enum class Property { position, rotation, scale, opacity, value };
enum class Mode { to, by, from, path, wobble };

/// Writes the object's state for an eased progress.
using Writer = std::function<void(Object&, float)>;

/// What was asked for. Two equal requests would make the same motion.
struct Request {
  Property property;
  Mode mode;
  Vec3 values;
  glm::bvec3 axes;
  float time, delay;
  Ease ease;
  Space space;
  Loop loop;
  bool real_time;

  Request(Property tweened, Mode how, const Tween& tween)
      : property(tweened),
        mode(how),
        values(tween.xyz.value_or(Vec3{})),
        axes(tween.xyz.has_value()),
        time(tween.time),
        delay(tween.delay),
        ease(tween.ease),
        space(tween.space),
        loop(tween.loop),
        real_time(tween.real_time) {
    // Single axes override `xyz`: {1, 2, 3} with y = 5 gives {1, 5, 3}. For opacity the first
    // place comes from `alpha`, and `x` is ignored.
    const std::array given{property == Property::opacity ? tween.alpha : tween.x, tween.y, tween.z};
    for (int axis = 0; axis < 3; ++axis) {
      if (given[axis]) values[axis] = *given[axis], axes[axis] = true;
    }
  }
  // Compares every field, so the same move with another delay is a different request.
  // `on_complete` is not part of it.
  bool operator==(const Request&) const = default;

  // The space is not compared, so a local and a world move on the same axis compete, while moves
  // on x and on y run side by side.
  bool competes_with(const Request& other) const {
    return property == other.property && property != Property::value && glm::any(axes && other.axes);
  }
  /// `state` with the requested axes taken from `wanted`.
  Vec3 merged(Vec3 state, Vec3 wanted) const { return glm::mix(state, wanted, axes); }
};

// One tween through its stages: `write` is empty until it begins, and `object` is empty once it is
// over.
struct Running {
  Ref<Object> object;  // emptied when it is over
  Request request;
  std::function<Writer(Object&)> prepare;
  std::function<void()> on_complete;
  Writer write;  // set once it has begun
  // The object's count at the launch; a "from" tween lands as soon as the object's count differs.
  uint32_t times_hidden = 0;
  // `launch` already takes the first step, so `advance` skips the tween in this frame.
  int64_t requested_in = game_time::frame();
  double elapsed = 0;

  bool returns_to_rest() const { return request.mode == Mode::from || request.mode == Mode::wobble; }
};

// A list, because a callback may launch another tween while `advance` holds a reference to an
// entry; appending leaves references to the others valid.
std::list<Running> running;

// Scale ignores the space, and opacity fills all three components, of which `write` uses the
// first.
Vec3 read(const Object& object, Property property, Space space) {
  const bool local = space == Space::local;
  if (property == Property::position) return local ? object.local_position() : object.position();
  if (property == Property::rotation) return local ? object.local_euler() : object.euler();
  return property == Property::scale ? object.local_scale() : Vec3{object.opacity()};
}

void write(Object& object, Property property, Space space, Vec3 state) {
  const bool local = space == Space::local;
  if (property == Property::position) return local ? object.set_local_position(state) : object.set_position(state);
  if (property == Property::rotation) return local ? object.set_local_euler(state) : object.set_euler(state);
  property == Property::scale ? object.set_local_scale(state) : object.set_opacity(state.x);
}

Writer between(const Request& request, Vec3 start, Vec3 end) {
  if (request.property == Property::rotation) {
    // Moves the start by whole turns so that the straight way to the end is the short arc: from
    // 350 to 10 degrees the start becomes -10, a turn of 20 instead of 340 back.
    for (int axis = 0; axis < 3; ++axis) start[axis] = end[axis] - angle_between(start[axis], end[axis]);
  }
  return [request, start, end](Object& object, float t) {
    // Read anew at each step, so the axes that were not asked for keep what other tweens or code
    // gave them. At 1 the end is written as it is, without rounding from the sum.
    const Vec3 state = read(object, request.property, request.space);
    write(object, request.property, request.space, request.merged(state, t == 1 ? end : start + (end - start) * t));
  };
}

/// A move returns to a local place, so that it ends right even if its parent makes an entrance too.
Writer returning(Request request, const Object& object) {
  Vec3 start = request.values;
  if (request.property == Property::position && request.space == Space::world) {
    const Vec3 offset = object.holder()->offset_to_local(request.merged(object.position(), start) - object.position());
    start = object.local_position() + offset;
    // Under a turned parent an offset along world x may lie along local y, so the axes that the
    // offset really touches must be written too.
    request.axes = request.axes || glm::notEqual(offset, Vec3{0});
    request.space = Space::local;
  }
  return between(request, start, read(object, request.property, request.space));
}

/// Adds the part of the offset or turn that is not yet done, so other motions of the object go on beside it.
Writer adding(const Request& request) {
  // `done` is the progress already applied: after 0.25, a step to 0.4 adds 0.15 of the values.
  // When a loop goes back, the part is negative and takes the object back as well.
  return [request, done = 0.f](Object& object, float t) mutable {
    const Vec3 part = request.values * (t - std::exchange(done, t));
    request.property == Property::position ? object.translate(part) : object.rotate(part);
  };
}

// Lands a begun "from" or wobble tween on its rest and leaves others where they are. `on_complete`
// does not run.
void stop(Running& tween) {
  if (tween.object && tween.write && tween.returns_to_rest()) tween.write(*tween.object, 1);
  tween.object = nullptr;
}

void begin(Running& tween) {
  // Competitors stop before `prepare` reads the object, so a half-done entrance lands first and
  // its passing place is not taken for the new start or rest. The tween itself has no writer yet,
  // so it does not stop itself.
  for (Running& other : running) {
    if (other.write && other.object == tween.object && other.request.competes_with(tween.request)) stop(other);
  }
  tween.write = tween.prepare(*tween.object);
}

// With a `time` of 1 s in a ping-pong, 1.25 s is the second leg at 0.25 and gives 1 - eased(0.25).
// A tween without a loop stays within its first leg, as `advance_by` ends it there.
float progress(const Request& request, double time) {
  const double turns = std::max(time, 0.0) / request.time;
  if (request.loop == Loop::restart) return eased(request.ease, static_cast<float>(turns - std::floor(turns)));
  // Each leg of a ping-pong is eased in its own direction.
  const float leg = eased(request.ease, static_cast<float>(turns - std::floor(turns)));
  return std::fmod(turns, 2) < 1 ? leg : 1 - leg;
}

// `elapsed` counts the delay too, so `time` is negative until the delay is over. The tolerance
// keeps frame lengths that add up to slightly too little from costing another frame.
void advance_by(Running& tween, double seconds) {
  const Request& request = tween.request;
  const double time = (tween.elapsed += seconds) - request.delay;
  if (time < -game_time::tolerance) return;
  if (!tween.write) begin(tween);
  // A `time` of 0 ends at once, even with a loop, and so does not reach the division in
  // `progress`.
  const bool ends = request.time <= 0 || (request.loop == Loop::none && time >= request.time - game_time::tolerance);
  tween.write(*tween.object, ends ? 1 : progress(request, time));
  // The writer may run a caller's function, which may have stopped this very tween; then it must
  // not complete.
  if (!ends || !tween.object) return;
  // Emptied before the callback, so that it finds the tween gone and can launch the same request
  // again without its being dropped as a twin.
  tween.object = nullptr;
  if (tween.on_complete) tween.on_complete();
}

void launch(Object& object, const Request& request, const Tween& arguments, std::function<Writer(Object&)> prepare) {
  // Neither the points of a path nor the function of a value tween is in the request, so equal
  // requests may still differ.
  const bool may_repeat = request.mode == Mode::path || request.property == Property::value;
  // For tweens that return to rest, one launched before the object was last hidden does not count
  // as a twin, so an entrance can play again when the object is shown.
  const auto is_twin = [&](const Running& other) {
    return other.object.get() == &object && other.request == request &&
           (!other.returns_to_rest() || other.times_hidden == object.times_hidden());
  };
  if (!may_repeat && std::ranges::any_of(running, is_twin)) return;
  if (request.mode == Mode::from && !object.is_active()) return;

  Running& tween = running.emplace_back(
      Running{object, request, std::move(prepare), arguments.on_complete, {}, object.times_hidden()});
  // An entrance begins before its delay: it notes the rest now, jumps to its values and holds them
  // until `advance_by` gets past the delay.
  if (request.mode == Mode::from) {
    begin(tween);
    tween.write(object, 0);
  }
  // Without a delay the first state is written within the call. With a `time` of 0 too, the tween
  // ends here and `on_complete` runs before `launch` returns.
  advance_by(tween, 0);
}

void launch(Object& object, Property property, Mode mode, const Tween& arguments) {
  const Request request{property, mode, arguments};
  // Runs in `begin`, so a "to" tween starts from where the object is after the delay, not at the
  // request.
  launch(object, request, arguments, [request](Object& target) {
    if (request.mode == Mode::from) return returning(request, target);
    if (request.mode == Mode::by) return adding(request);
    return between(request, read(target, request.property, request.space), request.values);
  });
}

void wobble_scale(Object& object, Tween arguments, std::function<Vec3(float)> swing) {
  // `swing` shapes the motion itself, and the factor 1 - t brings it to rest exactly at progress
  // 1.
  arguments.ease = Ease::linear;
  const Request request{Property::scale, Mode::wobble, arguments};
  launch(object, request, arguments, [request, swing](Object& target) -> Writer {
    return [request, swing, rest = target.local_scale()](Object& shaken, float t) {
      shaken.set_local_scale(rest + request.values * swing(t) * (1 - t));
    };
  });
}

/// The curve through `points` as evenly spaced places.
std::vector<Vec3> evenly_along(const std::vector<Vec3>& points) {
  const int samples = 16 * count_of(points);
  // The distance covered along the curve up to each sample, in straight pieces.
  std::vector<float> distances{0};
  const auto sample = [&](float index) { return spline_point(points, index / static_cast<float>(samples)); };
  for (float i = 0; i < static_cast<float>(samples); ++i) {
    distances.push_back(distances.back() + glm::distance(sample(i), sample(i + 1)));
  }
  std::vector<Vec3> even;
  for (int i = 0, at = 0; i <= samples; ++i) {
    // Finds the piece that holds the wanted distance and goes a share into it. With distances 0, 1
    // and 4, the middle place wants 2, which is a third into the second piece. `at` only moves
    // forward, because the wanted distance does not shrink.
    const float wanted = distances.back() * static_cast<float>(i) / static_cast<float>(samples);
    while (at < samples - 1 && distances[at + 1] < wanted) ++at;
    // Zero where neighbouring samples coincide, which would otherwise divide by zero.
    const float span = distances[at + 1] - distances[at];
    even.push_back(sample(static_cast<float>(at) + (span > 0 ? (wanted - distances[at]) / span : 0)));
  }
  return even;
}

}  // namespace

Tween Tween::along(Axis axis, float value) const {
  Tween copy = *this;
  (axis == Axis::x ? copy.x : axis == Axis::y ? copy.y : copy.z) = value;
  return copy;
}

void move_to(Object& object, const Tween& tween) { launch(object, Property::position, Mode::to, tween); }
void move_by(Object& object, const Tween& tween) { launch(object, Property::position, Mode::by, tween); }
void move_from(Object& object, const Tween& tween) { launch(object, Property::position, Mode::from, tween); }
void rotate_to(Object& object, const Tween& tween) { launch(object, Property::rotation, Mode::to, tween); }
void rotate_by(Object& object, const Tween& tween) { launch(object, Property::rotation, Mode::by, tween); }
void scale_to(Object& object, const Tween& tween) { launch(object, Property::scale, Mode::to, tween); }
void scale_from(Object& object, const Tween& tween) { launch(object, Property::scale, Mode::from, tween); }
void fade_to(Object& object, const Tween& tween) { launch(object, Property::opacity, Mode::to, tween); }
void fade_from(Object& object, const Tween& tween) { launch(object, Property::opacity, Mode::from, tween); }

void move_along(Object& object, std::vector<Vec3> points, const Tween& tween) {
  Request request{Property::position, Mode::path, tween};
  // The places come from the points and not from the axes, so the path competes with position
  // tweens on any axis.
  request.axes = glm::bvec3{true};
  launch(object, request, tween, [points, space = tween.space](Object& target) mutable -> Writer {
    const Vec3 start = read(target, Property::position, space);
    // The path must start where the object stands when the delay ends. An empty list becomes that
    // place alone.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    return [even = evenly_along(points), space](Object& moved, float t) {
      write(moved, Property::position, space, spline_point(even, t));
    };
  });
}

// `owner` gives the tween its lifetime and pauses it while inactive. Value tweens do not compete,
// so several may run on one owner.
void tween_value(Object& owner, float from, float to, std::function<void(float)> update, const Tween& tween) {
  launch(owner, {Property::value, Mode::to, tween}, tween,
         [=](Object&) -> Writer { return [=](Object&, float t) { update(t == 1 ? to : from + (to - from) * t); }; });
}

// `vibrato` is the number of full swings over the whole time. With an `elasticity` of 0 the scale
// only swells.
void punch_scale(Object& object, const Tween& tween, int vibrato, float elasticity) {
  wobble_scale(object, tween, [=](float t) {
    const float swing = std::sin(t * 2 * pi * static_cast<float>(vibrato));
    return Vec3{swing > 0 ? swing : swing * elasticity};
  });
}

void shake_scale(Object& object, const Tween& tween, int vibrato, float randomness) {
  // A tween of 0.5 s at 10 a second has 5 swings. The swing's number seeds its heading, so the
  // heading holds within a swing and changes where the sine is zero, without a jump.
  wobble_scale(object, tween, [=, swings = tween.time * static_cast<float>(vibrato)](float t) {
    const float heading = 45 + randomness * (Random{static_cast<uint32_t>(t * swings)}.value() - 0.5f);
    return Vec3{direction_at(heading), 0} * std::sin(t * swings * pi);
  });
}

// Entrances and wobbles land on their rest. Entries stay in the list, so a tween's own callback
// may call this.
void stop_tweens(const Object& object) {
  for (Running& tween : running) {
    if (tween.object.get() == &object) stop(tween);
  }
}

bool has_tweens(const Object& object) {
  return std::ranges::any_of(running, [&](const Running& tween) { return tween.object.get() == &object; });
}

void tweens::advance() {
  for (Running& tween : running) {
    if (!tween.object) continue;
    const Object& object = *tween.object;
    // Comes before the check for inactive objects, since an entrance has to land even while its
    // object is still hidden.
    if (tween.request.mode == Mode::from && object.times_hidden() != tween.times_hidden) stop(tween);
    // No time is added for an inactive object, so its tween resumes where it stood. Tweens
    // launched by a callback in this loop are reached by it too, and wait for the next frame.
    if (!tween.object || !object.is_active() || tween.requested_in == game_time::frame()) continue;
    try {
      advance_by(tween, tween.request.real_time ? game_time::frame_length : game_time::delta());
    } catch (const std::exception& problem) {
      // A failing callback ends its own tween only; the rest of the list still advances.
      log::fault("a tween on {}: {}", object.path(), problem.what());
      tween.object = nullptr;
    }
  }
  running.remove_if([](const Running& tween) { return !tween.object; });
}

void tweens::land_entrances() {
  for (Running& tween : running) {
    if (tween.request.mode == Mode::from) stop(tween);
  }
}

void tweens::clear() { running.clear(); }

}  // namespace engine
