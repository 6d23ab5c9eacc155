/*
 * Helpers shared by the track pieces: they turn axis and ease texts into values, start tweens
 * along one axis, and supply bodies, effects, child lists and the common swing blend.
 */
#include "game/level_play/legacy_track/piece_helpers.hpp"

#include <cctype>

namespace game {

std::optional<Axis> axis_named(std::string_view name) {
  if (name.size() != 1) return std::nullopt;
  // `std::tolower` is undefined for negative values, which a plain char may hold, hence the cast
  // to unsigned char.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
  return enum_named<Axis>(std::string_view{&lower, 1});
}

// The fallback is read from a fresh `Tween`, so it stays equal to what tweens without an ease use.
Ease ease_or_default(std::string_view name) { return ease_named(name).value_or(Tween{}.ease); }

void rotate_axis_to(Object& object, std::string_view axis, float degrees, const Tween& tween) {
  if (const auto named = axis_named(axis)) rotate_to(object, tween.along(*named, degrees));
}

void move_axis_to(Object& object, std::string_view axis, float value, const Tween& tween) {
  if (const auto named = axis_named(axis)) move_to(object, tween.along(*named, value));
}

Body3D& body_on(Object& object) {
  Body3D* body = object.get<Body3D>();
  return body ? *body : object.add<Body3D>();
}

void set_off(const Asset<Template>& effect, const Pose& pose, float seconds) {
  if (effect) spawn(*effect, {.position = pose.position, .rotation = pose.rotation}).destroy_after(seconds);
}

std::vector<Ref<Object>> children_of(const Object& parent) {
  std::vector<Ref<Object>> children;
  for (Object& child : parent.children()) children.emplace_back(child);
  return children;
}

float swing_share(float speed, float factor) {
  const auto t = static_cast<float>(game_time::now());
  // With factor 2, a sine of 0.5 already gives (1 + 1) / 2 = 1, so larger factors make the swing
  // linger at its ends.
  return clamp01((std::sin(t * speed) * factor + 1) * 0.5f);
}

}  // namespace game
