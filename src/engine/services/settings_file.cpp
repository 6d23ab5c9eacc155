#include "engine/services/settings_file.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.hpp"

namespace engine::settings {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the game that is writing.
constexpr int patience_ms = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string text_in(sqlite3_stmt* row, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return bytes ? std::string{bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))} : "";
}

void bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void bind(sqlite3_stmt* statement, int place, const std::string& value) {
  sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Why a file cannot be written, in words for the player rather than SQLite's.
std::string plain_words(const fs::path& path, int result, int system_error) {
  std::error_code ignored;
  const fs::path folder = path.parent_path();
  if (fs::is_directory(path, ignored)) return fmt::format("{} is a folder, not a file", path.filename().string());
  if ((result & 0xFF) == SQLITE_FULL || system_error == ENOSPC || system_error == EDQUOT || system_error == EFBIG)
    return "the disk is full";
  if (!fs::is_directory(folder, ignored)) return "the folder cannot be made";
  if (access(folder.c_str(), W_OK) != 0 || (fs::exists(path, ignored) && access(path.c_str(), W_OK) != 0))
    return "the folder is read-only";
  if ((result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED) return "another copy of the game holds it";
  return fmt::format("{} cannot be written", path.filename().string());
}

std::string uri_of(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char letter : path.string()) uri += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
  return uri;
}

}  // namespace

SettingsFile::SettingsFile(fs::path path, Values& values) : path_(std::move(path)) {
  std::error_code ignored;  // opening the file tells what is wrong
  fs::create_directories(path_.parent_path(), ignored);
  try {
    values = open_for_writing();
  } catch (const SettingsError& problem) {
    if (!problem.is_damage) throw;
    database_.reset();
    Values readable = read_only(path_);
    const fs::path aside = move_aside();
    log::error("{} is damaged ({}); it is kept as {}, and the {} values that could still be read go to a fresh file",
               path_.string(), problem.what(), aside.string(), readable.size());
    set_aside_ = SetAside{aside, readable.size()};
    open_for_writing();  // a fresh file, with nothing in it yet
    write(readable);
    values = std::move(readable);
  }
}

void SettingsFile::connect(const std::string& name, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
  database_.reset(opened, sqlite3_close);
  check(result);
  sqlite3_busy_timeout(opened, patience_ms);
}

Values SettingsFile::open_for_writing() {
  connect(path_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Until the file has proved sound, closing it must not fold a journal into it.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  prove_sound();
  run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  Values values = read();
  prove_writable();
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // A commit to the write-ahead log survives a kill without waiting for the disk.
  run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  if (sqlite3_db_readonly(database_.get(), "main")) check(SQLITE_READONLY);
  return values;
}

Values SettingsFile::read_only(const fs::path& path) {
  for (const char* manner : {"?mode=ro", "?immutable=1"}) {
    try {
      SettingsFile file;
      file.connect(uri_of(path) + manner, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      if (Values values = file.read_what_reads(); !values.empty()) return values;
    } catch (const SettingsError&) {
      // The caller has already reported the trouble with this file.
    }
  }
  return {};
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

fs::path SettingsFile::move_aside() {
  database_.reset();
  std::string aside = path_.string() + ".damaged";
  std::error_code problem;
  for (int n = 2; fs::exists(aside, problem); ++n) aside = fmt::format("{}.damaged-{}", path_.string(), n);
  fs::rename(path_, aside, problem);
  if (problem) {
    throw SettingsError{fmt::format("{} is damaged and cannot be moved: {}", path_.string(), problem.message()), true,
                        plain_words(path_, SQLITE_CANTOPEN, problem.value())};
  }
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path_.string() + companion, aside + companion, problem);
  return aside;
}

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

void SettingsFile::run(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void SettingsFile::check(int result) const {
  // SQLite does not always keep the reason that the system gave, which is still at hand now.
  const int system_error = errno;
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // A plain error from our fixed statements, or a refused or mangled value, means that the file holds some other table.
  const int kind = result & 0xFF;
  const bool is_damage = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR ||
                         kind == SQLITE_CONSTRAINT || kind == SQLITE_MISMATCH;
  const int reported = database_ ? sqlite3_system_errno(database_.get()) : 0;
  throw SettingsError{fmt::format("{}: {}", path_.string(), sqlite3_errstr(result)), is_damage,
                      plain_words(path_, result, reported != 0 ? reported : system_error)};
}

}  // namespace engine::settings
