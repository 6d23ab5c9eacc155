/*
 * Packs a list of ints into one Base64 string setting and unpacks it again. A missing key gets the
 * caller's default list, while a malformed value gets an empty one.
 */
#include "game/foundation/storage/player_prefs.hpp"

namespace game {
namespace {

constexpr uint8_t int_array_type = 1;
constexpr size_t bytes_per_int = 4;

}  // namespace

static const Register<gameEnum> registered;

std::vector<int> PlayerPrefManager::getIntArrayVal(std::string_view key, int defVal, int defSize) {
  if (!hasKey(key)) return std::vector<int>(std::max(defSize, 0), defVal);
  const auto bytes = decode_base64(settings::get_string(key));
  // A whole array leaves remainder 1, for the type byte: ten ints make 41 bytes. An empty result
  // leaves 0 and stops here, so front() below has a byte to read.
  if (!bytes || bytes->size() % bytes_per_int != 1) {
    log::error("Corrupt preference file for {}", key);
    return {};
  }
  if (bytes->front() != int_array_type) {
    log::error("{} is not an int array", key);
    return {};
  }
  std::vector<int> values(bytes->size() / bytes_per_int);
  for (size_t i = 0; i + 1 < bytes->size(); ++i)
    values[i / bytes_per_int] |= (*bytes)[i + 1] << 8 * (i % bytes_per_int);
  return values;
}

void PlayerPrefManager::setIntArrayVal(std::string_view key, const std::vector<int>& values) {
  std::vector<uint8_t> bytes{int_array_type};
  for (const int value : values) {
    for (size_t i = 0; i < bytes_per_int; ++i) bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
  }
  settings::set_string(key, encode_base64(bytes));
}

}  // namespace game
