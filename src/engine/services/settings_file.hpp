#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/services/settings.hpp"

struct sqlite3;

namespace engine::settings {

using Values = std::map<std::string, Value, std::less<>>;

struct SettingsError : std::runtime_error {
  SettingsError(const std::string& what, bool damaged, Trouble::Why why = Trouble::Why::cannot_write)
      : std::runtime_error(what), is_damage(damaged), why(why) {}
  /// The file is damaged; with `why`, that it could not be mended now.
  bool is_damage;
  /// What keeps the file from being written or mended.
  Trouble::Why why;
};

/// Adds an episode for the game to tell the player.
void report(Trouble trouble);

class SettingsFile;
/// Opens the store of that name in the folder into `file`, with its rows in `values`, and reports a mending or a damage
/// that could not be mended. Answers why a file that cannot be written cannot, once its rows have been read.
std::optional<SettingsError> open_store(std::optional<SettingsFile>& file, const std::filesystem::path& folder,
                                        std::string_view name, Values& values);

/// A hold on a store that every copy of the game takes while the store is open: alone to check and mend it, shared
/// while playing. It is released when the process ends, however it ends.
class StoreLock {
 public:
  StoreLock() = default;
  explicit StoreLock(const std::filesystem::path& store);
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  /// Answers whether no other copy holds the store; if so, holds it alone until `share`. Without a lock file, which a
  /// folder that cannot be written may lack, no other copy is seen.
  bool hold_alone();
  /// Holds it beside the other copies, once a copy that holds it alone has let go, or after a while without.
  void share();

 private:
  int descriptor_ = -1;
};

/// The SQLite file behind the settings. All of it throws `SettingsError`.
///
/// While the file is checked and read at the start, a read that ends past its end counts as damage: SQLite would read
/// the missing bytes as zeros.
class SettingsFile {
 public:
  /// Where a damaged file went, and how many of its values could be read and were carried into the fresh one.
  struct SetAside {
    std::filesystem::path aside;
    size_t carried = 0;
  };

  /// Opens or creates it for writing and reads it into `values`. A file that fails SQLite's own check, or that refuses
  /// the write the game makes, is mended: a fresh file that holds every row that can still be read is made whole beside
  /// it, the damaged one is kept aside, and the fresh one takes its place. Until then the damaged file stays as it was.
  /// When that cannot be done now, it throws a damage with the reason, and `values` holds the rows that were read.
  /// A mending cut short by a kill is finished at the next start.
  SettingsFile(std::filesystem::path path, Values& values);
  /// Every row that can be read whole, of a file that cannot be written or is damaged.
  static Values read_only(const std::filesystem::path& path);

  /// All or nothing. Other keys, which a second copy of the game may have written, are left alone.
  void write(const Values& changes);
  void sync();
  /// Empty when the file was sound.
  const std::optional<SetAside>& set_aside() const { return set_aside_; }

 private:
  SettingsFile() = default;
  /// A bare connection to the file, unchecked: read-only in that manner ("?mode=ro"), or else to write.
  static SettingsFile connected(std::filesystem::path path, const char* read_only_manner = nullptr);
  /// Where the fresh file of a mending is made whole before it takes the file's place.
  std::filesystem::path mending_path() const;
  void connect(const std::string& name, int flags);
  Values open_for_writing();
  void prove_sound();
  void prove_writable();
  void insert(const Values& changes);
  Values read();
  Values read_what_reads();
  void read_into(Values& values, const char* sql);
  void mend(const Values& readable);
  std::optional<size_t> rows_of_a_whole_mending() const;
  void make_whole(const Values& rows);
  std::filesystem::path swap_in();
  void run(const char* sql);
  void check(int result) const;

  std::filesystem::path path_;
  std::shared_ptr<sqlite3> database_;
  std::optional<SetAside> set_aside_;
  StoreLock lock_;
};

}  // namespace engine::settings
