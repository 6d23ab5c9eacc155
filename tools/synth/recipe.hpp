#pragma once

#include "synth/voice.hpp"

namespace synth {

/// Plays a <sound> element, as docs/data.md describes it. Throws `DataError`.
Samples render(const engine::Element& recipe);

}  // namespace synth
