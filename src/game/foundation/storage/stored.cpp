/*
 * Keeps a list of flags as separate integer settings beside a count. Entries left over from a
 * longer list lie beyond the count and are not read.
 */
#include "game/foundation/storage/stored.hpp"

namespace game {

std::vector<bool> StoredFlags::get() const {
  constexpr int most_flags = 1024;
  const int count = settings::get_int(count_key());
  std::vector<bool> flags;
  for (int i = 0; i < count && count <= most_flags; ++i) flags.push_back(settings::get_int(flag_key(i)) == 1);
  return flags;
}

StoredFlags& StoredFlags::operator=(const std::vector<bool>& flags) {
  settings::set_int(count_key(), count_of(flags));
  for (int i = 0; i < count_of(flags); ++i) settings::set_int(flag_key(i), flags[i]);
  return *this;
}

}  // namespace game
