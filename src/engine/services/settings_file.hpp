#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/services/settings.hpp"

struct sqlite3;

namespace engine::settings {

using Values = std::map<std::string, Value, std::less<>>;

struct SettingsError : std::runtime_error {
  SettingsError(const std::string& what, bool damaged) : std::runtime_error(what), is_damage(damaged) {}
  bool is_damage;
};

/// The SQLite file behind the settings. All of it throws `SettingsError`.
class SettingsFile {
 public:
  /// Opens or creates it for writing and reads it into `values`. A damaged file is moved aside and reported.
  SettingsFile(std::filesystem::path path, Values& values);
  /// Whatever can be read of a file that cannot be written.
  static Values read_only(const std::filesystem::path& path);

  /// All or nothing. Other keys, which a second copy of the game may have written, are left alone.
  void write(const Values& changes);
  void sync();

 private:
  SettingsFile() = default;
  void connect(const std::string& name, int flags);
  Values open_for_writing();
  Values read();
  void move_aside();
  void run(const char* sql);
  void check(int result) const;

  std::filesystem::path path_;
  std::shared_ptr<sqlite3> database_;
};

}  // namespace engine::settings
