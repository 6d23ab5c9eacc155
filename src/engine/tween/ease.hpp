#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  linear,
  spring,
  in_quad,
  out_quad,
  in_out_quad,
  in_cubic,
  out_cubic,
  in_out_cubic,
  in_sine,
  out_sine,
  in_out_sine,
  in_expo,
  out_expo,
  in_out_expo,
  in_back,
  out_back,
  in_out_back,
  out_bounce,
  out_elastic,
  out_elastic_pellow,  ///< rings on for longer than `out_elastic`
};

/// The share of the way covered at progress `t`: exactly 0 and 1 at the ends, and it may overshoot between.
float eased(Ease ease, float t);
/// Also takes the spelling "easeOutElasticPellow", in any case.
std::optional<Ease> ease_named(std::string_view name);

}  // namespace engine
