#include "engine/services/settings_file.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"

namespace engine::settings {
namespace {

namespace fs = std::filesystem;
using Why = Trouble::Why;

/// How long to wait for a second copy of the game that is writing.
constexpr int patience_ms = 2000;
/// How often a store looks whether its file is still in place, in frames.
constexpr int frames_between_looks = 60;
/// Marks a fresh file whose every row went in; one without it was cut short before it was whole.
constexpr int whole_mark = 0x5ca77ed;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// ---- Reads that end past the end of the file ----------------------------------------------------------------------

/// While above zero, a read of a database file that ends past the file's end fails as damage on this thread.
thread_local int wholeness_checks = 0;
/// Such reads since the outermost check began. SQLite reports them as I/O errors, some without the code given.
thread_local int cuts_seen = 0;

struct WholeReads {
  WholeReads() {
    if (wholeness_checks++ == 0) cuts_seen = 0;
  }
  ~WholeReads() { --wholeness_checks; }
  WholeReads(const WholeReads&) = delete;
};

/// A file of the system's own kind, with the reads watched.
struct WatchedFile {
  sqlite3_file base;
  bool is_database;
  /// Which SQLite keeps until the file closes.
  const char* name;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* system_vfs = nullptr;

sqlite3_file* real_of(sqlite3_file* file) { return reinterpret_cast<WatchedFile*>(file)->real(); }

int watched_read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = real_of(file);
  const int result = real->pMethods->xRead(real, bytes, amount, offset);
  if (result != SQLITE_IOERR_SHORT_READ || wholeness_checks == 0 || !reinterpret_cast<WatchedFile*>(file)->is_database)
    return result;
  // An empty file is a new one, whose header SQLite reads as zeros. SQLite gives a file of one byte as empty too.
  sqlite3_int64 size = 0;
  real->pMethods->xFileSize(real, &size);
  const char* name = reinterpret_cast<WatchedFile*>(file)->name;
  struct stat status {};
  if (size == 0 && (!name || stat(name, &status) != 0 || status.st_size == 0)) return result;
  ++cuts_seen;
  return SQLITE_IOERR_CORRUPTFS;
}

const sqlite3_io_methods watched_methods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return real_of(file)->pMethods->xClose(real_of(file)); },
    .xRead = watched_read,
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
          return real_of(file)->pMethods->xWrite(real_of(file), bytes, amount, offset);
        },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return real_of(file)->pMethods->xTruncate(real_of(file), size); },
    .xSync = [](sqlite3_file* file, int flags) { return real_of(file)->pMethods->xSync(real_of(file), flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return real_of(file)->pMethods->xFileSize(real_of(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return real_of(file)->pMethods->xLock(real_of(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return real_of(file)->pMethods->xUnlock(real_of(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return real_of(file)->pMethods->xCheckReservedLock(real_of(file), held); },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return real_of(file)->pMethods->xFileControl(real_of(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return real_of(file)->pMethods->xSectorSize(real_of(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return real_of(file)->pMethods->xDeviceCharacteristics(real_of(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
          return real_of(file)->pMethods->xShmMap(real_of(file), region, size, extend, mapped);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return real_of(file)->pMethods->xShmLock(real_of(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { real_of(file)->pMethods->xShmBarrier(real_of(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return real_of(file)->pMethods->xShmUnmap(real_of(file), remove); },
    .xFetch =
        [](sqlite3_file*, sqlite3_int64, int, void** mapped) {
          // Mapped pages would bypass the watch on reads.
          *mapped = nullptr;
          return SQLITE_OK;
        },
    .xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
};

int watched_open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* flags_out) {
  auto* watched = reinterpret_cast<WatchedFile*>(file);
  watched->is_database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  watched->name = name;
  const int result = system_vfs->xOpen(system_vfs, name, watched->real(), flags, flags_out);
  watched->base.pMethods = watched->real()->pMethods ? &watched_methods : nullptr;
  return result;
}

/// The system's files, with the reads watched; the name to open a database with.
const char* watched_vfs() {
  static sqlite3_vfs vfs = [] {
    system_vfs = sqlite3_vfs_find(nullptr);
    sqlite3_vfs made = *system_vfs;
    made.szOsFile = static_cast<int>(sizeof(WatchedFile)) + system_vfs->szOsFile;
    made.zName = "watched";
    made.pNext = nullptr;
    made.xOpen = watched_open;
    return made;
  }();
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
}

// ---- Values --------------------------------------------------------------------------------------------------------

std::string text_in(sqlite3_stmt* row, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return bytes ? std::string{bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))} : "";
}

void bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void bind(sqlite3_stmt* statement, int place, const std::string& value) {
  sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// ---- The folder ----------------------------------------------------------------------------------------------------

/// Why a file cannot be written, rather than SQLite's words.
Why why_of(const fs::path& path, int result, int system_error) {
  std::error_code ignored;
  const fs::path folder = path.parent_path();
  if (fs::is_directory(path, ignored)) return Why::a_folder;
  if ((result & 0xFF) == SQLITE_FULL || system_error == ENOSPC || system_error == EDQUOT || system_error == EFBIG)
    return Why::disk_full;
  if (!fs::is_directory(folder, ignored)) return Why::no_folder;
  if (access(folder.c_str(), W_OK) != 0) return Why::read_only_folder;
  if (fs::exists(path, ignored) && access(path.c_str(), R_OK) != 0) return Why::unreadable;
  if (fs::exists(path, ignored) && access(path.c_str(), W_OK) != 0) return Why::read_only_file;
  if ((result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED) return Why::another_copy;
  return Why::cannot_write;
}

std::string uri_of(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char letter : path.string()) uri += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
  return uri;
}

fs::path with_ending(const fs::path& path, std::string_view ending) { return path.string() + std::string{ending}; }

/// Throws what the system said of a step that changes the folder.
void check_step(const fs::path& path, std::string_view step, int system_error) {
  if (system_error == 0) return;
  throw SettingsError{fmt::format("{}: cannot {}: {}", path.string(), step, std::strerror(system_error)), true,
                      why_of(path, SQLITE_CANTOPEN, system_error), path};
}

/// Removes the file if it is there.
void remove_step(const fs::path& path, std::string_view step) {
  check_step(path, step, unlink(path.c_str()) != 0 && errno != ENOENT ? errno : 0);
}

/// So that a rename or a new file in it survives a power cut.
void sync_folder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int failed = descriptor < 0 || fsync(descriptor) != 0 ? errno : 0;
  if (failed == EINVAL) failed = 0;  // a file system that keeps no folder apart from its files
  if (descriptor >= 0) ::close(descriptor);
  check_step(folder, "sync the folder", failed);
}

bool same_file(const fs::path& one, const fs::path& other) {
  const std::optional<FileIdentity> first = FileIdentity::of(one), second = FileIdentity::of(other);
  return first && second && first->is_same_file(*second);
}

/// The names that a damaged file and its log are kept under, in turn: `.damaged`, `.damaged-2` and on, up to the first
/// that is free. Answers the name that `accept` takes, or else that free one.
template <class Accept>
fs::path aside_name(const fs::path& path, Accept accept) {
  std::error_code ignored;
  fs::path aside = with_ending(path, ".damaged");
  for (int n = 2; fs::exists(aside, ignored) && !accept(aside); ++n)
    aside = fmt::format("{}.damaged-{}", path.string(), n);
  return aside;
}

/// Files only: a folder of that name is not the game's to remove.
void remove_with_journal(const fs::path& path) {
  for (const std::string_view ending : {"", "-journal"}) unlink(with_ending(path, ending).c_str());
}

}  // namespace

std::optional<FileIdentity> FileIdentity::of(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  constexpr int64_t nanoseconds = 1'000'000'000;
  return FileIdentity{static_cast<int64_t>(status.st_dev), static_cast<int64_t>(status.st_ino), status.st_size,
                      status.st_mtim.tv_sec * nanoseconds + status.st_mtim.tv_nsec};
}

// ---- The lock ------------------------------------------------------------------------------------------------------

StoreLock::StoreLock(const fs::path& store) : path_(with_ending(store, ".lock")) {
  std::error_code ignored;  // the lock file tells what is wrong
  fs::create_directories(store.parent_path(), ignored);
  descriptor_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  open_error_ = descriptor_ < 0 ? errno : 0;
  // In a read-only folder, a lock file that is there still serves.
  if (descriptor_ < 0) descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : path_(std::move(other.path_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      open_error_(other.open_error_),
      held_(std::exchange(other.held_, Hold::none)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  std::swap(path_, other.path_);
  std::swap(descriptor_, other.descriptor_);
  std::swap(open_error_, other.open_error_);
  std::swap(held_, other.held_);
  return *this;
}

StoreLock::~StoreLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

StoreLock::Hold StoreLock::hold() {
  if (held_ != Hold::none) return held_;
  if (descriptor_ < 0) {
    std::error_code ignored;
    const fs::path folder = path_.parent_path();
    // A folder that cannot be written, and so has no lock file, keeps every copy from saving anyway: that is the
    // reason to tell.
    const bool is_missing = !fs::exists(fs::symlink_status(path_, ignored));
    const Why why = !fs::is_directory(folder, ignored)                                          ? Why::no_folder
                    : open_error_ == ENOSPC || open_error_ == EDQUOT                            ? Why::disk_full
                    : is_missing && (open_error_ == EROFS || access(folder.c_str(), W_OK) != 0) ? Why::read_only_folder
                                                                                                : Why::lock_not_opened;
    SettingsError failed{fmt::format("{}: cannot be opened: {}", path_.string(), std::strerror(open_error_)), false,
                         why};
    failed.system_error = open_error_;
    throw failed;
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return held_ = Hold::alone;
  int error = errno;
  if (error == EWOULDBLOCK) {
    if (flock(descriptor_, LOCK_SH | LOCK_NB) == 0) return held_ = Hold::beside_others;
    error = errno;
    if (error == EWOULDBLOCK) return Hold::none;
  }
  SettingsError failed{fmt::format("{}: cannot be locked: {}", path_.string(), std::strerror(error)), false,
                       Why::lock_not_held};
  failed.system_error = error;
  throw failed;
}

bool StoreLock::share() {
  if (held_ != Hold::alone) return held_ != Hold::none;
  // The system turns one hold into the other; should another copy take it alone in between, this one holds nothing.
  held_ = flock(descriptor_, LOCK_SH | LOCK_NB) == 0 ? Hold::beside_others : Hold::none;
  return held_ != Hold::none;
}

// ---- The file ------------------------------------------------------------------------------------------------------

SettingsFile::SettingsFile(fs::path path, Values& values, StoreLock lock)
    : path_(std::move(path)), lock_(std::move(lock)) {
  if (lock_.held() == StoreLock::Hold::none)
    throw SettingsError{fmt::format("{}: its lock is not held", path_.string()), false, Why::another_copy};
  const bool alone = lock_.held() == StoreLock::Hold::alone;
  if (alone) {
    try {
      tidy_after_a_cut();
    } catch (const SettingsError&) {
      // The log that could not be taken away is another file's, and is left out of what is read.
      values = read_only(path_, false);
      throw;
    }
  }
  try {
    values = open_for_writing();
  } catch (const SettingsError& problem) {
    database_.reset();
    if (!problem.is_damage) {
      // What cannot be written may still be damaged, which is told, and then why it cannot be mended now.
      const std::optional<SettingsError> damage = damage_seen_reading();
      if (!damage) throw;
      values = read_only(path_);
      throw SettingsError{fmt::format("{}, and it cannot be mended now: {}", damage->what(), problem.what()), true,
                          problem.why, problem.in_the_way};
    }
    values = read_only(path_);
    if (!alone) {
      throw SettingsError{fmt::format("{}, and another copy of the game is using it", problem.what()), true,
                          Why::another_copy};
    }
    // A file that the game may not write is left as it is.
    if (access(path_.c_str(), W_OK) != 0) {
      throw SettingsError{fmt::format("{}, and it cannot be mended now: it is read-only", problem.what()), true,
                          why_of(path_, SQLITE_READONLY, errno), path_};
    }
    try {
      mend(values);
    } catch (const SettingsError& failure) {
      throw SettingsError{fmt::format("{}, and it cannot be mended now: {}", problem.what(), failure.what()), true,
                          failure.why, failure.in_the_way};
    }
    why_mended_ = problem.what();
    open_for_writing();
  }
  if (!lock_.share())
    throw SettingsError{fmt::format("{}: another copy of the game took its lock", path_.string()), false,
                        Why::another_copy};
}

SettingsFile SettingsFile::connected(fs::path path, const char* read_only_manner) {
  SettingsFile file;
  file.path_ = std::move(path);
  if (read_only_manner) {
    file.connect(uri_of(file.path_) + read_only_manner, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  } else {
    file.connect(file.path_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  }
  return file;
}

fs::path SettingsFile::mending_path() const { return with_ending(path_, ".mending"); }

void SettingsFile::connect(const std::string& name, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags, watched_vfs());
  database_.reset(opened, sqlite3_close);
  if (opened) sqlite3_extended_result_codes(opened, 1);
  check(result);
  sqlite3_busy_timeout(opened, patience_ms);
}

Values SettingsFile::open_for_writing() {
  const WholeReads whole;
  connect(path_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Until the file has proved sound, closing it must not fold a journal into it.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  prove_sound();
  run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  Values values = read();
  prove_writable();
  // A store that an older version mended bears the mark without the table of what it mends, and was told of then.
  if (number_of("PRAGMA user_version") == whole_mark &&
      number_of("SELECT count(*) FROM sqlite_schema WHERE name = 'mends'"))
    tell_of_a_mending(values.size());
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // A commit to the write-ahead log survives a kill without waiting for the disk.
  run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  if (sqlite3_db_readonly(database_.get(), "main")) check(SQLITE_READONLY);
  opened_ = FileIdentity::of(path_);
  is_in_place();  // notes its log
  return values;
}

Values SettingsFile::read_only(const fs::path& path, bool with_its_log) {
  const WholeReads whole;
  for (const char* manner : {with_its_log ? "?mode=ro" : "?immutable=1", "?immutable=1"}) {
    try {
      if (Values values = connected(path, manner).read_what_reads(); !values.empty()) return values;
    } catch (const SettingsError&) {
      // The caller has already reported the trouble with this file.
    }
  }
  return {};
}

std::optional<SettingsError> SettingsFile::damage_in(const fs::path& path) {
  SettingsFile file;
  file.path_ = path;
  return file.damage_seen_reading();
}

std::optional<SettingsError> SettingsFile::damage_seen_reading() const {
  const WholeReads whole;
  std::error_code ignored;
  if (!fs::is_regular_file(path_, ignored) || fs::file_size(path_, ignored) == 0) return std::nullopt;
  // Without its log, when the log's index cannot be made: the log's commits are checked as they are read.
  for (const char* manner : {"?mode=ro", "?immutable=1"}) {
    try {
      connected(path_, manner).prove_sound();
      return std::nullopt;
    } catch (const SettingsError& problem) {
      if (problem.is_damage) return problem;
    }
  }
  return std::nullopt;
}

void SettingsFile::prove_sound() {
  // As the game reads it: with the commits that the write-ahead log holds. Of the file alone: a check of every
  // database of the connection, the temporary one too, could leave the next checkpoint refused as locked.
  sqlite3_stmt* row = nullptr;
  check(sqlite3_prepare_v2(database_.get(), "PRAGMA main.integrity_check", -1, &row, nullptr));
  const Statement owned{row, sqlite3_finalize};
  const int result = sqlite3_step(row);
  check(result == SQLITE_ROW ? SQLITE_OK : result);
  if (const std::string verdict = text_in(row, 0); verdict != "ok")
    throw SettingsError{fmt::format("{}: {}", path_.string(), verdict.substr(0, verdict.find('\n'))), true};
}

void SettingsFile::prove_writable() {
  // The game's own write, taken back: a table that refuses it, or drops it, cannot keep the settings.
  const std::string key = " written at start", text = "and taken back";
  run("BEGIN");
  try {
    insert({{key, text}});
    sqlite3_stmt* row = nullptr;
    check(sqlite3_prepare_v2(database_.get(), "SELECT value FROM settings WHERE key = ?", -1, &row, nullptr));
    const Statement owned{row, sqlite3_finalize};
    bind(row, 1, key);
    const int result = sqlite3_step(row);
    check(result == SQLITE_ROW ? SQLITE_OK : result);
    if (result != SQLITE_ROW || text_in(row, 0) != text)
      throw SettingsError{fmt::format("{}: a write does not keep its value", path_.string()), true};
  } catch (const SettingsError& problem) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (problem.is_damage) throw;
    return;  // a disk that refuses shows when the game writes
  }
  run("ROLLBACK");
}

Values SettingsFile::read() {
  Values values;
  read_into(values, "SELECT key, value FROM settings");
  return values;
}

Values SettingsFile::read_what_reads() {
  // Lets the pages that a cut file still has be read.
  sqlite3_exec(database_.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
  Values values;
  // From the first row up to a damaged page, and from the last row back to it.
  for (const char* sql : {"SELECT key, value FROM settings", "SELECT key, value FROM settings ORDER BY key DESC"}) {
    try {
      read_into(values, sql);
    } catch (const SettingsError&) {
      // What was read before it stays.
    }
  }
  return values;
}

void SettingsFile::read_into(Values& values, const char* sql) {
  sqlite3_stmt* row = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &row, nullptr));
  const Statement owned{row, sqlite3_finalize};
  int result;
  while ((result = sqlite3_step(row)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(row, 1);
    values[text_in(row, 0)] = type == SQLITE_INTEGER ? Value{sqlite3_column_int(row, 1)}
                              : type == SQLITE_FLOAT ? Value{static_cast<float>(sqlite3_column_double(row, 1))}
                                                     : Value{text_in(row, 1)};
  }
  check(result);
}

// ---- Mending -------------------------------------------------------------------------------------------------------

void SettingsFile::mend(const Values& readable) {
  make_whole(readable);
  try {
    swap_in();
  } catch (const SettingsError&) {
    // Still there when it could not take the damaged file's place.
    remove_with_journal(mending_path());
    throw;
  }
}

void SettingsFile::make_whole(const Values& rows) {
  const fs::path fresh = mending_path();
  remove_with_journal(fresh);
  try {
    SettingsFile made = connected(fresh);
    // Every row, the file that it mends and the mark that it is whole, in one commit that is on the disk when it
    // returns.
    made.run(
        "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "CREATE TABLE mends (device, inode, size, modified)");
    made.insert(rows);
    if (const std::optional<FileIdentity> damaged = FileIdentity::of(path_)) {
      made.run(fmt::format("INSERT INTO mends VALUES ({}, {}, {}, {})", damaged->device, damaged->inode, damaged->size,
                           damaged->modified)
                   .c_str());
    }
    made.run(fmt::format("PRAGMA user_version = {}; COMMIT", whole_mark).c_str());
    made.database_.reset();
    sync_folder(fresh.parent_path());
  } catch (const SettingsError&) {
    // The connection has closed with `made`.
    remove_with_journal(fresh);
    throw;
  }
}

void SettingsFile::tidy_after_a_cut() {
  std::error_code ignored;
  if (fs::exists(mending_path(), ignored)) {
    if (const std::optional<size_t> carried = rows_of_a_whole_mending_of_this_file()) {
      try {
        swap_in();
        why_mended_ = fmt::format("{} was being mended when the game stopped", path_.string());
      } catch (const SettingsError& problem) {
        // The damaged file is still in its place, and is read and mended again.
        log::error("{}", problem.what());
      }
    } else {
      // Cut short before it was whole, or made from a file that another has since replaced: what is in place stays,
      // and no name of a damaged file is left on it.
      remove_with_journal(mending_path());
      if (const fs::path aside = aside_name(path_, [&](const fs::path& name) { return same_file(name, path_); });
          same_file(aside, path_)) {
        fs::remove(aside, ignored);
      }
    }
  }
  remove_a_log_set_aside();
}

std::optional<size_t> SettingsFile::rows_of_a_whole_mending_of_this_file() const {
  const WholeReads whole;
  const std::optional<FileIdentity> in_place = FileIdentity::of(path_);
  try {
    SettingsFile made = connected(mending_path(), "?mode=ro");
    made.prove_sound();
    sqlite3_stmt* row = nullptr;
    made.check(
        sqlite3_prepare_v2(made.database_.get(),
                           "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM settings),"
                           " device, inode, size, modified FROM mends",
                           -1, &row, nullptr));
    const Statement owned{row, sqlite3_finalize};
    if (sqlite3_step(row) != SQLITE_ROW || sqlite3_column_int(row, 0) != whole_mark) return std::nullopt;
    const FileIdentity made_from{sqlite3_column_int64(row, 2), sqlite3_column_int64(row, 3),
                                 sqlite3_column_int64(row, 4), sqlite3_column_int64(row, 5)};
    if (!in_place || *in_place != made_from) return std::nullopt;
    return static_cast<size_t>(sqlite3_column_int64(row, 1));
  } catch (const SettingsError&) {
    return std::nullopt;
  }
}

void SettingsFile::remove_a_log_set_aside() {
  // A log that a damaged file, now set aside, shares with the file in its place would be read into it.
  const fs::path log = with_ending(path_, "-wal");
  const fs::path aside =
      aside_name(path_, [&](const fs::path& name) { return same_file(with_ending(name, "-wal"), log); });
  if (!same_file(with_ending(aside, "-wal"), log)) return;
  remove_step(log, "remove the log of the damaged file");
  remove_step(with_ending(path_, "-shm"), "remove the index of the damaged file's log");
}

void SettingsFile::swap_in() {
  database_.reset();
  const fs::path fresh = mending_path();
  std::error_code problem;
  // The damaged file and its log keep their place while they get a second name, which a mending cut short may have
  // given them already. Names given here are taken back should the fresh file not take its place.
  const fs::path aside = aside_name(path_, [&](const fs::path& name) { return same_file(name, path_); });
  const fs::path log = with_ending(path_, "-wal"), aside_log = with_ending(aside, "-wal");
  std::vector<fs::path> given;
  try {
    if (fs::exists(path_, problem)) {
      if (!fs::exists(aside, problem)) {
        check_step(path_, "keep it aside", link(path_.c_str(), aside.c_str()) ? errno : 0);
        given.push_back(aside);
      }
      if (fs::exists(log, problem) && !fs::exists(aside_log, problem)) {
        check_step(path_, "keep its log aside", link(log.c_str(), aside_log.c_str()) ? errno : 0);
        given.push_back(aside_log);
      }
      sync_folder(path_.parent_path());
    }
    check_step(path_, "put the mended file in its place", rename(fresh.c_str(), path_.c_str()) ? errno : 0);
  } catch (const SettingsError&) {
    for (const fs::path& name : given) fs::remove(name, problem);
    throw;
  }
  // Only now that the damaged file has left its place may its log go.
  remove_a_log_set_aside();
  sync_folder(path_.parent_path());
}

int64_t SettingsFile::number_of(const char* sql) {
  sqlite3_stmt* row = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &row, nullptr));
  const Statement owned{row, sqlite3_finalize};
  const int result = sqlite3_step(row);
  check(result == SQLITE_ROW ? SQLITE_OK : result);
  return sqlite3_column_int64(row, 0);
}

void SettingsFile::tell_of_a_mending(size_t carried) {
  std::optional<FileIdentity> made_from;
  sqlite3_stmt* row = nullptr;
  check(sqlite3_prepare_v2(database_.get(), "SELECT device, inode FROM mends", -1, &row, nullptr));
  {
    const Statement owned{row, sqlite3_finalize};
    if (sqlite3_step(row) == SQLITE_ROW)
      made_from = FileIdentity{sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1)};
  }
  const fs::path aside = aside_name(path_, [&](const fs::path& name) {
    const std::optional<FileIdentity> found = FileIdentity::of(name);
    return made_from && found && found->is_same_file(*made_from);
  });
  set_aside_ = SetAside{aside, carried};
  // Told before the mark goes, so that a kill in between has it told again rather than never.
  log::error("{}; it is kept as {}, and the {} values that could still be read are in a fresh file",
             why_mended_.empty() ? fmt::format("{} was mended when the game stopped", path_.string()) : why_mended_,
             aside.string(), carried);
  run("BEGIN IMMEDIATE; DROP TABLE mends; PRAGMA user_version = 0; COMMIT");
}

// ---- Writing -------------------------------------------------------------------------------------------------------

void SettingsFile::insert(const Values& changes) {
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(database_.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)", -1, &insert, nullptr));
  const Statement owned{insert, sqlite3_finalize};
  for (const auto& [key, value] : changes) {
    bind(insert, 1, key);
    std::visit([&](const auto& typed) { bind(insert, 2, typed); }, value);
    check(sqlite3_step(insert));
    sqlite3_reset(insert);
  }
}

void SettingsFile::write(const Values& changes) {
  if (changes.empty()) return;
  run("BEGIN IMMEDIATE");
  try {
    insert(changes);
    run("COMMIT");
  } catch (const SettingsError&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SettingsFile::sync() { run("PRAGMA wal_checkpoint(PASSIVE)"); }

bool SettingsFile::is_in_place() {
  const std::optional<FileIdentity> now = FileIdentity::of(path_);
  if (!now || !opened_ || !now->is_same_file(*opened_)) return false;
  // While the file is its own, so is the log beside it.
  if (std::optional<FileIdentity> log = FileIdentity::of(with_ending(path_, "-wal"))) log_ = log;
  return true;
}

bool SettingsFile::is_due_a_look() {
  if (--frames_until_look_ > 0) return false;
  frames_until_look_ = frames_between_looks;
  return true;
}

void SettingsFile::let_go() {
  // Closing would fold the log into the file it belongs to, and then remove the log and its index by name.
  if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
  // Its own log, left behind by name, would be read into whatever file takes that name next.
  const fs::path log = with_ending(path_, "-wal");
  if (const std::optional<FileIdentity> there = FileIdentity::of(log); there && log_ && there->is_same_file(*log_)) {
    for (const fs::path& companion : {log, with_ending(path_, "-shm")}) unlink(companion.c_str());
  }
}

void SettingsFile::run(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void SettingsFile::check(int result) const {
  // SQLite does not always keep the reason that the system gave, which is still at hand now.
  const int system_error = errno;
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // A plain error from our fixed statements, or a refused or mangled value, means that the file holds some other table.
  const int kind = result & 0xFF;
  const bool is_cut = kind == SQLITE_IOERR && wholeness_checks > 0 && cuts_seen > 0;
  const bool is_damage = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR ||
                         kind == SQLITE_CONSTRAINT || kind == SQLITE_MISMATCH || is_cut;
  const int reported = database_ ? sqlite3_system_errno(database_.get()) : 0;
  const std::string what = is_cut ? "the file is cut short" : sqlite3_errstr(result);
  throw SettingsError{fmt::format("{}: {}", path_.string(), what), is_damage,
                      why_of(path_, result, reported != 0 ? reported : system_error), path_};
}

}  // namespace engine::settings
