#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The stored settings: whatever outlives the program. Keys are case-sensitive and are never deleted. Each frame's
/// writes are committed together at its end, so a killed process never keeps half of them.
namespace engine::settings {

using Value = std::variant<int, float, std::string>;

// A missing key, or one of another type, reads as the fallback.
int get_int(std::string_view key, int fallback = 0);
float get_float(std::string_view key, float fallback = 0);
std::string get_string(std::string_view key, std::string_view fallback = "");
std::optional<Value> get(std::string_view key);
bool has(std::string_view key);

/// Every key read since the program started, with the index in `Value` of the type it was read as; none for a key
/// only asked after by `get` or `has`, which take any type.
using KeysRead = std::map<std::string, std::optional<size_t>, std::less<>>;
const KeysRead& keys_read();

void set_int(std::string_view key, int value);
void set_float(std::string_view key, float value);
void set_string(std::string_view key, std::string_view value);

/// Has this frame's commit synced to the disk too.
void save();

/// The latest time that progress was not kept as it should be.
struct Trouble {
  enum class Kind { none, not_saved, damaged };
  Kind kind = Kind::none;
  /// For the player, in plain words with the folder: what happened and why, or what was carried over.
  std::string words;
  /// Rises with each episode: a store found damaged, or saving that fails, at the start or after it had worked.
  int episode = 0;
};
const Trouble& trouble();
/// Forgets the keys read and the trouble told, as at the program's start. The runtime calls it once it has closed
/// the settings; a reopening in between keeps both.
void reset();

/// Reads settings.db in that folder. Trouble gives one error, after which play goes on; an empty path, like a folder
/// that cannot be written, keeps the settings in memory only. A damaged store is set aside, and what can still be read
/// of it goes into a fresh one.
void open(const std::filesystem::path& folder);
void commit();
void close();

}  // namespace engine::settings
