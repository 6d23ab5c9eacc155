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
  SettingsError(const std::string& what, bool damaged, std::string why = "")
      : std::runtime_error(what), is_damage(damaged), plain_words(std::move(why)) {}
  bool is_damage;
  /// What keeps the file from being written, in words for the player, such as "the disk is full".
  std::string plain_words;
};

/// The SQLite file behind the settings. All of it throws `SettingsError`.
class SettingsFile {
 public:
  /// Where a damaged file went, and how many of its values could be read and were carried into the fresh one.
  struct SetAside {
    std::filesystem::path aside;
    size_t carried = 0;
  };

  /// Opens or creates it for writing and reads it into `values`. A file that fails SQLite's own check, or that refuses
  /// the write the game makes, is moved aside, and what can still be read of it is carried into a fresh one.
  SettingsFile(std::filesystem::path path, Values& values);
  /// Every row that can be read, of a file that cannot be written or is damaged.
  static Values read_only(const std::filesystem::path& path);

  /// All or nothing. Other keys, which a second copy of the game may have written, are left alone.
  void write(const Values& changes);
  void sync();
  /// Empty when the file was sound.
  const std::optional<SetAside>& set_aside() const { return set_aside_; }

 private:
  SettingsFile() = default;
  void connect(const std::string& name, int flags);
  Values open_for_writing();
  void prove_sound();
  void prove_writable();
  void insert(const Values& changes);
  Values read();
  Values read_what_reads();
  void read_into(Values& values, const char* sql);
  std::filesystem::path move_aside();
  void run(const char* sql);
  void check(int result) const;

  std::filesystem::path path_;
  std::shared_ptr<sqlite3> database_;
  std::optional<SetAside> set_aside_;
};

}  // namespace engine::settings
