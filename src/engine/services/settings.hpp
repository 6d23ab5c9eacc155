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

/// Something that kept progress from being stored as it should be, for the game to put in words.
struct Trouble {
  enum class Kind {
    none,
    /// The file cannot be written, for `why`.
    not_saved,
    /// The file was damaged: it is kept as `aside`, and the `count` rows that could still be read went into a fresh
    /// one.
    set_aside,
    /// The file is damaged and cannot be mended now, for `why`: play goes on with the `count` rows that could be read,
    /// and the next start tries again.
    not_mended,
    /// The file was deleted or replaced while the game played, and the `count` rows that the game holds are written
    /// again into the one now in its place.
    written_again,
    /// Another copy of the game holds the file alone, to check or mend it, and the game waits until it has finished.
    waiting,
  };
  enum class Why {
    none,
    read_only_folder,
    read_only_file,
    disk_full,
    /// A folder stands where the file should be.
    a_folder,
    no_folder,
    /// Another copy of the game is using the file.
    another_copy,
    /// The file is there, but cannot be read either, so play starts from nothing.
    unreadable,
    /// The file's lock, `file` with ".lock", which keeps the copies of the game apart, cannot be opened, or cannot be
    /// held, for `system_error`. A copy that holds no lock writes nothing.
    lock_not_opened,
    lock_not_held,
    cannot_write,
  };
  Kind kind = Kind::none;
  Why why = Why::none;
  /// The store's folder and its name in it: `file_name`, or the shelf's.
  std::filesystem::path folder;
  std::string file;
  std::string aside;
  /// The name in the folder of what stands in the way, when it is not `file` itself but, say, a mending's fresh file.
  std::string in_the_way;
  size_t count = 0;
  /// What the system said, where it is the reason.
  int system_error = 0;
  /// Rises with each episode: a store found damaged, or saving that fails, at the start or after it had worked.
  int episode = 0;
};
inline constexpr std::string_view file_name = "settings.db";
/// The latest.
const Trouble& trouble();
/// The first episode after that one, if there has been one since. Only the last few are kept.
std::optional<Trouble> trouble_after(int episode);
/// Forgets the keys read and the trouble told, as at the program's start. The runtime calls it once it has closed
/// the settings; a reopening in between keeps both.
void reset();

/// Answers whether a store waits for another copy of the game that holds it alone. Until it has it, the settings read
/// what the file holds, writes wait in memory, and the shelf keeps nothing.
bool is_waiting();

/// Reads settings.db in that folder. Trouble gives one error, after which play goes on; an empty path, like a folder
/// that cannot be written, keeps the settings in memory only. A damaged store is mended: what can still be read of it
/// goes into a fresh one, and the damaged one is kept aside. While another copy of the game holds it alone, it waits
/// for it, and each commit tries again.
void open(const std::filesystem::path& folder);
/// At each frame's end.
void commit();
void close();

}  // namespace engine::settings
