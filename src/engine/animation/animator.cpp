/*
 * Plays keyframed clips on objects and sends messages at set times. Loading turns the keys of all
 * clips into channels, one for each object and part (position, rotation or scale), each with a
 * curve for every clip. On each advance, a trigger or an integer parameter may choose another
 * clip, the time moves on, show writes the channels to their objects, and then the cues that were
 * passed are sent.
 */
#include "engine/animation/animator.hpp"

#include "engine/core/lists.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

static const Register<Animator> registered;

void Animator::Key::describe(Reflection<Key>& r) {
  r.field("time", &Key::time).field("object", &Key::object);
  r.field("at", &Key::at).field("turn", &Key::turn).field("scale", &Key::scale);
}

void Animator::Cue::describe(Reflection<Cue>& r) { r.field("time", &Cue::time).field("send", &Cue::send); }

void Animator::Clip::describe(Reflection<Clip>& r) {
  r.field("name", &Clip::name).field("trigger", &Clip::trigger).field("parameter", &Clip::parameter);
  r.field("value", &Clip::value).field("length", &Clip::length).field("blend", &Clip::blend);
  r.field("loop", &Clip::loop).field("smooth", &Clip::smooth).field("then", &Clip::then);
  r.field("key", &Clip::keys).field("cue", &Clip::cues);
}

void Animator::describe(Reflection<Animator>& r) {
  r.field("clip", &Animator::clips).field("speed", &Animator::speed);
  r.field("pose", &Animator::pose).field("pose_time", &Animator::pose_time);
  r.action("play", &Animator::play).action("set_trigger", &Animator::set_trigger);
}

void Animator::on_loaded() {
  for (int index = 0; index < count_of(clips); ++index) {
    Clip& clip = clips[index];
    // Sorted keys let add_sample simply append, while value_at relies on curves in order of time.
    // Keys with equal times keep their written order.
    std::ranges::stable_sort(clip.keys, {}, &Key::time);
    // A clip lasts at least until its last cue and key: a length of 1 with a cue at 1.5 becomes
    // 1.5.
    for (const Cue& cue : clip.cues) clip.length = std::max(clip.length, cue.time);
    for (Key& key : clip.keys) {
      if (!key.object) key.object = object();
      clip.length = std::max(clip.length, key.time);
      if (key.at) add_sample(index, key, Part::position, *key.at, key.object->local_position());
      if (key.scale) add_sample(index, key, Part::scale, *key.scale, key.object->local_scale());
      if (!key.turn) continue;
      const Vec3 rest = key.object->local_euler();
      const Vec3 nearest_zero{angle_between(0, rest.x), angle_between(0, rest.y), angle_between(0, rest.z)};
      add_sample(index, key, Part::rotation, *key.turn, nearest_zero);
    }
  }
  if (clips.empty()) return;
  if (!pose.empty()) play(pose);
  // Must follow play, which sets the time to 0 and starts a blend. With the blend cancelled, the
  // pose shows at once and in full.
  time_ = pose_time;
  blend_left_ = 0;
  show();
}

// The first key for an object's part creates its channel and fixes its rest value. Clips without
// keys for that part keep an empty curve there, and show then uses the rest value.
void Animator::add_sample(int clip, const Key& key, Part part, Vec3 value, Vec3 rest) {
  auto channel =
      std::ranges::find_if(channels_, [&](const Channel& c) { return c.object == key.object && c.part == part; });
  if (channel == channels_.end()) {
    channel = channels_.insert(channel, {key.object, part, rest, rest, rest, decltype(Channel::curves)(clips.size())});
  }
  std::vector<Sample>& curve = channel->curves[clip];
  // A clip whose first key comes at 0.5 moves there from the rest value, starting at 0.
  if (curve.empty() && key.time > 0) curve.push_back({0, channel->rest});
  curve.push_back({key.time, value});
}

void Animator::set_integer(std::string_view parameter, int value) {
  const auto found = integers_.find(parameter);
  (found == integers_.end() ? integers_[std::string{parameter}] : found->second) = value;
}

int Animator::integer(std::string_view parameter) const {
  const auto found = integers_.find(parameter);
  return found == integers_.end() ? 0 : found->second;
}

void Animator::set_trigger(const std::string& trigger) { triggers_.push_back(trigger); }

void Animator::play(const std::string& clip) {
  const auto found = std::ranges::find(clips, clip, &Clip::name);
  if (found == clips.end()) return log::fault("{} has no clip \"{}\"", object().path(), clip);
  enter(static_cast<int>(found - clips.begin()));
}

// Goes back to the first clip, not to the loaded pose, and shows it without a blend.
void Animator::rebind() {
  integers_.clear();
  triggers_.clear();
  current_ = 0;
  time_ = blend_left_ = 0;
  if (!clips.empty()) show();
}

// Triggers come before parameters, and among several waiting triggers the order of the clips
// decides, not the order in which they were set. The one taken is removed with its duplicates; the
// others wait for a later frame.
std::optional<int> Animator::take_wanted_clip() {
  for (int index = 0; index < count_of(clips); ++index) {
    if (std::erase(triggers_, clips[index].trigger) > 0) return index;
  }
  // A triggered clip plays out before a parameter takes over again.
  if (!clips[current_].trigger.empty() && time_ < clips[current_].length) return {};
  // A parameter that was never set reads as 0, so it matches a clip whose value is 0.
  for (int index = 0; index < count_of(clips); ++index) {
    const Clip& clip = clips[index];
    if (index != current_ && !clip.parameter.empty() && integer(clip.parameter) == clip.value) return index;
  }
  return {};
}

void Animator::enter(int clip) {
  current_ = clip;
  time_ = 0;
  blend_left_ = clips[clip].blend;
  // Starts from what is shown now, so interrupting a blend halfway causes no jump.
  for (Channel& channel : channels_) channel.blend_from = channel.shown;
}

void Animator::advance(float dt) {
  if (clips.empty()) return;
  if (const auto wanted = take_wanted_clip()) enter(*wanted);
  const Clip& clip = clips[current_];
  const float before = time_;
  const float after = time_ += dt * speed;
  // Blends run in plain time, whatever the speed.
  blend_left_ -= dt;
  if (clip.loop && clip.length > 0) time_ = std::fmod(time_, clip.length);
  show();
  // The next clip is first shown on the following advance. The reference to the old clip stays, so
  // the loop below still sends the old clip's cues.
  if (!clip.loop && after >= clip.length && !clip.then.empty()) play(clip.then);
  for (const Cue& cue : clip.cues) {
    // The start counts and the end does not, so a cue exactly on a frame boundary is sent once. A
    // loop also covers the part after the wrap: with length 2, going from 1.9 to 2.1 sends cues at
    // 1.95 and at 0.05.
    const bool passed = before <= cue.time && cue.time < after;
    if (passed || (clip.loop && after >= clip.length && cue.time < after - clip.length)) {
      object().send(cue.send, {}, Receiver::required);
    }
  }
}

// Needs a curve with at least one sample. Times outside the samples hold the first or last value,
// which is how a finished clip keeps its final pose.
Vec3 Animator::value_at(const std::vector<Sample>& curve, float time, const Clip& clip) {
  const auto next = std::ranges::upper_bound(curve, time, {}, &Sample::time);
  if (next == curve.end()) return curve.back().value;
  if (next == curve.begin()) return next->value;
  const auto last = std::prev(next);
  // Never zero, because upper_bound finds a sample strictly later than the time, and the one
  // before it is not later.
  const float span = next->time - last->time;
  const float t = (time - last->time) / span;
  if (!clip.smooth) return lerp(last->value, next->value, t);

  // The curve comes to rest at its ends and wherever it turns back, so it never overshoots a key.
  const auto slope = [&](auto key) {
    if (key == curve.begin() || key + 1 == curve.end()) return Vec3{0};
    const Vec3 in = (key->value - key[-1].value) / std::max(key->time - key[-1].time, 1e-4f);
    const Vec3 out = (key[1].value - key->value) / std::max(key[1].time - key->time, 1e-4f);
    Vec3 mean;
    for (int axis = 0; axis < 3; ++axis) {
      // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5.
      if (in[axis] * out[axis] > 0) mean[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    // Slopes are per second, but t runs from 0 to 1 across the span.
    return mean * span;
  };
  // A cubic Hermite curve: the first line eases between the two values, the second bends it to the
  // slopes at both ends.
  return glm::mix(last->value, next->value, t * t * (3 - 2 * t)) +
         t * (1 - t) * (slope(last) * (1 - t) - slope(next) * t);
}

void Animator::show() {
  const Clip& clip = clips[current_];
  // With a blend of 0.4 and 0.1 left, the new clip is 0.75 of the way in before easing. A clip
  // without a blend never reaches the division.
  const float share = blend_left_ > 0 ? eased(Ease::in_out_sine, 1 - blend_left_ / clip.blend) : 1;
  for (Channel& channel : channels_) {
    if (!channel.object) continue;
    const std::vector<Sample>& curve = channel.curves[current_];
    channel.shown = lerp(channel.blend_from, curve.empty() ? channel.rest : value_at(curve, time_, clip), share);
    if (channel.part == Part::position) channel.object->set_local_position(channel.shown);
    if (channel.part == Part::rotation) channel.object->set_local_euler(channel.shown);
    if (channel.part == Part::scale) channel.object->set_local_scale(channel.shown);
  }
}

}  // namespace engine
