/*
 * Turns a tween's linear progress into the eased share of the way. Each base curve is written
 * once, in its slow-start form, and `out` and `in_out` derive the other directions from it by
 * mirroring. `eased` answers the two ends itself, so a curve only has to be right strictly between
 * 0 and 1.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/text.hpp"

namespace engine {
namespace {

using Curve = float (*)(float);

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float sine(float t) { return 1 - std::cos(t * pi / 2); }
// Starts at 2^-10, about 0.001, instead of 0; the check for the ends in `eased` hides that step.
float expo(float t) { return std::exp2(10 * (t - 1)); }
float pulled_back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float back(float t) { return pulled_back(t, 1.70158f); }
float strong_back(float t) { return pulled_back(t, 2.59491f); }

// The curve turned half way round: `out(quad, 0.25)` is 1 - 0.75 * 0.75 = 0.4375.
float out(Curve curve, float t) { return 1 - curve(1 - t); }
// Both halves are the curve at half size and meet at 0.5: `quad` gives 0.125 at 0.25 and 0.875 at
// 0.75.
float in_out(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

// A sine around 1 that starts a quarter period back, at -1, so the sum leaves from 0. Its swing
// shrinks as `decay` to the power -10t: half way it is 0.03 for a decay of 2 but 0.27 for 1.3.
float elastic(float t, float decay) {
  constexpr float period = 0.3f;
  return 1 + std::pow(decay, -10 * t) * std::sin((t - period / 4) * 2 * pi / period);
}

/// Overshoots once and settles, as a stiff spring does.
float spring(float t) { return 1 - std::cos(t * t * 2.5f * pi) * std::pow(1 - t, 2.2f); }

/// A fall and three rebounds, each half as long as the one before.
float bounce(float t) {
  // In units of the fall's length, the fall and the rebounds last 1 + 1 + 0.5 + 0.25 = 2.75.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  float start = 1, half_span = 0.5f;
  // Finds the rebound that holds `x`. The bound on `half_span` stops at the third, so rounding
  // near the end cannot open a fourth.
  for (; x > start + 2 * half_span && half_span > 0.2f; half_span /= 2) start += 2 * half_span;
  // A parabola that touches 1 at both ends of the rebound: for t = 0.6, `x` is 1.65 and the result
  // 1 - 0.25 + 0.0225 = 0.7725.
  return 1 - half_span * half_span + quad(x - start - half_span);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::linear:             return t;
    case Ease::spring:             return spring(t);
    case Ease::in_quad:            return quad(t);
    case Ease::out_quad:           return out(quad, t);
    case Ease::in_out_quad:        return in_out(quad, t);
    case Ease::in_cubic:           return cubic(t);
    case Ease::out_cubic:          return out(cubic, t);
    case Ease::in_out_cubic:       return in_out(cubic, t);
    case Ease::in_sine:            return sine(t);
    case Ease::out_sine:           return out(sine, t);
    case Ease::in_out_sine:        return in_out(sine, t);
    case Ease::in_expo:            return expo(t);
    case Ease::out_expo:           return out(expo, t);
    case Ease::in_out_expo:        return in_out(expo, t);
    case Ease::in_back:            return back(t);
    case Ease::out_back:           return out(back, t);
    case Ease::in_out_back:        return in_out(strong_back, t);
    case Ease::out_bounce:         return bounce(t);
    case Ease::out_elastic:        return elastic(t, 2);
    case Ease::out_elastic_pellow: return elastic(t, 1.3f);
  }
  // clang-format on
  return t;
}

// Both sides lose case, underscores and a leading "ease" before they are compared, so
// "easeOutQuad" and `out_quad` meet as "outquad".
std::optional<Ease> ease_named(std::string_view name) {
  const auto letters = [](std::string_view text) {
    std::string plain = lower_case(text);
    std::erase(plain, '_');
    return plain.starts_with("ease") ? plain.substr(4) : plain;
  };
  for (const std::string_view known : enum_names<Ease>) {
    if (letters(known) == letters(name)) return enum_named<Ease>(known);
  }
  return {};
}

}  // namespace engine
