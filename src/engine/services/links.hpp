#pragma once

#include <functional>
#include <string>

namespace engine::links {

/// Shows an http or https address in the player's browser. Anything else is refused, an empty one silently.
bool open(const std::string& url);
/// The window, or a script, says how.
void set_opener(std::function<void(const std::string&)> opener);

}  // namespace engine::links
