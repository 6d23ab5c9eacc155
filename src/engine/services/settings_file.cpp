#include "engine/services/settings_file.hpp"

#include <sqlite3.h>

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
    move_aside();
    values = open_for_writing();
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
  run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  Values values = read();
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
      return file.read();
    } catch (const SettingsError&) {
      // The caller has already reported the trouble with this file.
    }
  }
  return {};
}

Values SettingsFile::read() {
  sqlite3_stmt* row = nullptr;
  check(sqlite3_prepare_v2(database_.get(), "SELECT key, value FROM settings", -1, &row, nullptr));
  const Statement owned{row, sqlite3_finalize};
  Values values;
  int result;
  while ((result = sqlite3_step(row)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(row, 1);
    values[text_in(row, 0)] = type == SQLITE_INTEGER ? Value{sqlite3_column_int(row, 1)}
                              : type == SQLITE_FLOAT ? Value{static_cast<float>(sqlite3_column_double(row, 1))}
                                                     : Value{text_in(row, 1)};
  }
  check(result);
  return values;
}

void SettingsFile::move_aside() {
  database_.reset();
  std::string aside = path_.string() + ".damaged";
  std::error_code problem;
  for (int n = 2; fs::exists(aside, problem); ++n) aside = fmt::format("{}.damaged-{}", path_.string(), n);
  fs::rename(path_, aside, problem);
  if (problem)
    throw SettingsError{fmt::format("{} is damaged and cannot be moved: {}", path_.string(), problem.message()), true};
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path_.string() + companion, aside + companion, problem);
  log::error("the stored settings are damaged; they are kept as {} and the game starts afresh", aside);
}

void SettingsFile::write(const Values& changes) {
  if (changes.empty()) return;
  run("BEGIN IMMEDIATE");
  try {
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(database_.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)", -1, &insert, nullptr));
    const Statement owned{insert, sqlite3_finalize};
    for (const auto& [key, value] : changes) {
      bind(insert, 1, key);
      std::visit([&](const auto& typed) { bind(insert, 2, typed); }, value);
      check(sqlite3_step(insert));
      sqlite3_reset(insert);
    }
    run("COMMIT");
  } catch (const SettingsError&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SettingsFile::sync() { run("PRAGMA wal_checkpoint(PASSIVE)"); }

void SettingsFile::run(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void SettingsFile::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // A plain error from our fixed statements means that the file holds some other table.
  const bool is_damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SettingsError{fmt::format("{}: {}", path_.string(), sqlite3_errstr(result)), is_damage};
}

}  // namespace engine::settings
