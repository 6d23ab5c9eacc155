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
  SettingsError(const std::string& what, bool damaged, Trouble::Why why = Trouble::Why::cannot_write,
                std::filesystem::path in_the_way = {})
      : std::runtime_error(what), is_damage(damaged), why(why), in_the_way(std::move(in_the_way)) {}
  /// The file is damaged; with `why`, that it could not be mended now.
  bool is_damage;
  /// What keeps the file from being written or mended.
  Trouble::Why why;
  /// The file that `why` is about, when it is known.
  std::filesystem::path in_the_way;
  /// What the system said, where `why` is the store's lock.
  int system_error = 0;
};

/// Adds an episode for the game to tell the player.
void report(Trouble trouble);

/// What tells a file from another that takes its name later, and from itself once written to.
struct FileIdentity {
  int64_t device = 0, inode = 0, size = 0, modified = 0;
  bool operator==(const FileIdentity&) const = default;
  /// The same file, whatever has been written to it since.
  bool is_same_file(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
  /// Of the file at that path, if there is one.
  static std::optional<FileIdentity> of(const std::filesystem::path& path);
};

/// A hold on a store that every copy of the game takes while the store is open: alone to check and mend it, beside the
/// other copies while playing. A copy that holds none writes nothing. It is released when the process ends, however it
/// ends.
class StoreLock {
 public:
  enum class Hold {
    none,
    /// No other copy holds the store.
    alone,
    /// Other copies play on it.
    beside_others,
  };

  StoreLock() = default;
  /// Opens the store's lock file, without holding it yet.
  explicit StoreLock(const std::filesystem::path& store);
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  /// Takes a hold now, without waiting, and keeps it. Answers none while another copy holds the store alone, to check
  /// or mend it. Throws a `SettingsError` that names the lock file when it cannot be held at all, for only a lock that
  /// is taken means another copy: a copy that cannot hold it cannot know that it is alone.
  Hold hold();
  /// From alone to beside the other copies. Answers false when it holds nothing after it.
  bool share();
  Hold held() const { return held_; }

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  /// Why the file could not be opened.
  int open_error_ = 0;
  Hold held_ = Hold::none;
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

  /// Opens or creates it for writing and reads it into `values`, with the `lock` held, which it keeps until the file
  /// has closed. Alone, it checks the file: one that fails SQLite's own check, or that refuses the write the game
  /// makes, is mended: a fresh file that holds every row that can still be read is made whole beside it, the damaged
  /// one is kept aside, and the fresh one takes its place. Until then the damaged file stays as it was. When that
  /// cannot be done now, or the file is read-only, it throws a damage with the reason, and `values` holds the rows that
  /// were read. A mending cut short by a kill is finished at the next start, but only over the very file that it was
  /// made from, and is told then if it was not before. Beside other copies, a damaged file is left to the copy that
  /// holds it alone, and it throws.
  SettingsFile(std::filesystem::path path, Values& values, StoreLock lock);
  /// Every row that can be read whole, of a file that cannot be written or is damaged; of the file alone, or with
  /// the commits in its log.
  static Values read_only(const std::filesystem::path& path, bool with_its_log = true);
  /// The damage that a check of the file without writing it finds, if any.
  static std::optional<SettingsError> damage_in(const std::filesystem::path& path);

  /// All or nothing. Other keys, which a second copy of the game may have written, are left alone.
  void write(const Values& changes);
  void sync();
  /// Empty when the file was sound.
  const std::optional<SetAside>& set_aside() const { return set_aside_; }
  /// Answers whether the file at its path is still the one that it opened.
  bool is_in_place();
  /// True once in so many calls, one a frame.
  bool is_due_a_look();
  /// Closes it without touching the files that now bear its names, which may be another store's.
  void let_go();

 private:
  SettingsFile() = default;
  /// A bare connection to the file, unchecked: read-only in that manner ("?mode=ro"), or else to write.
  static SettingsFile connected(std::filesystem::path path, const char* read_only_manner = nullptr);
  /// Where the fresh file of a mending is made whole before it takes the file's place.
  std::filesystem::path mending_path() const;
  void connect(const std::string& name, int flags);
  Values open_for_writing();
  /// The damage that a check without writing finds, if any.
  std::optional<SettingsError> damage_seen_reading() const;
  /// The first column of the first row.
  int64_t number_of(const char* sql);
  void prove_sound();
  void prove_writable();
  void insert(const Values& changes);
  Values read();
  Values read_what_reads();
  void read_into(Values& values, const char* sql);
  void mend(const Values& readable);
  void tidy_after_a_cut();
  std::optional<size_t> rows_of_a_whole_mending_of_this_file() const;
  void remove_a_log_set_aside();
  void make_whole(const Values& rows);
  void swap_in();
  void tell_of_a_mending(size_t carried);
  void run(const char* sql);
  void check(int result) const;

  std::filesystem::path path_;
  /// Before the connection, so that it is let go only once the connection has closed.
  StoreLock lock_;
  std::shared_ptr<sqlite3> database_;
  std::optional<SetAside> set_aside_;
  /// Why it was mended, for the line that the log is told.
  std::string why_mended_;
  /// The file as it was opened, and its log as last seen beside it.
  std::optional<FileIdentity> opened_, log_;
  int frames_until_look_ = 0;
};

}  // namespace engine::settings
