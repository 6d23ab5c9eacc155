/*
 * Keeps each list of codes as one settings string and splits it on demand. Membership is a
 * substring search, so part of a listed code counts as listed too.
 */
#include "game/editor/store/level_codes.hpp"

namespace game {

bool CodeList::add(std::string_view code) const {
  if (contains(code)) return false;
  const std::string before = text();
  // An empty list gets no separator: adding 123456 and then 654321 gives "123456_654321".
  settings::set_string(key, fmt::format("{}{}{}", before, before.size() >= 2 ? "_" : "", code));
  return true;
}

std::vector<std::string> CodeList::codes() const {
  const std::string joined = text();
  if (joined.size() <= 2) return {};
  const std::vector<std::string_view> pieces = split(joined, '_');
  return {pieces.begin(), pieces.end()};
}

std::string share_text(std::string_view code) {
  return fmt::format("I have created my own level, play now. Level code: {}", code);
}

}  // namespace game
