#include "engine/services/store_opening.hpp"

#include "engine/core/log.hpp"

namespace engine::settings {
namespace {

namespace fs = std::filesystem;

/// Tries of an opening that waits for another copy, one a frame, before the game is told: a second's worth.
constexpr int tries_before_telling = 60;

/// Tells that the damaged store cannot be mended now, for the reason that `reason` gives: play goes on with the `count`
/// rows that were read.
void tell_not_mended(const fs::path& folder, std::string_view name, const SettingsError& reason, size_t count) {
  report({.kind = Trouble::Kind::not_mended,
          .why = reason.why,
          .folder = folder,
          .file = std::string{name},
          .in_the_way = reason.in_the_way.filename() == name ? "" : reason.in_the_way.filename().string(),
          .count = count,
          .system_error = reason.system_error});
}

/// Opens the store with the lock held, and reports a mending or a damage that could not be mended. Answers why a file
/// that cannot be written cannot, once its rows have been read.
std::optional<SettingsError> open_store(std::optional<SettingsFile>& file, StoreLock lock, const fs::path& folder,
                                        std::string_view name, Values& values) {
  try {
    file.emplace(folder / name, values, std::move(lock));
    if (const auto& aside = file->set_aside()) {
      report({.kind = Trouble::Kind::set_aside,
              .folder = folder,
              .file = std::string{name},
              .aside = aside->aside.filename(),
              .count = aside->carried});
    }
    return std::nullopt;
  } catch (const SettingsError& problem) {
    if (!problem.is_damage) {
      // Values carried out of a damaged file stay, should the fresh one refuse them.
      if (values.empty()) values = SettingsFile::read_only(folder / name);
      return problem;
    }
    log::error("{} cannot be saved: {}", name, problem.what());
    tell_not_mended(folder, name, problem, values.size());
    return std::nullopt;
  }
}

/// Openings that wait for another copy of the game.
int waiting_openings = 0;

}  // namespace

bool is_waiting() { return waiting_openings > 0; }

std::unique_ptr<StoreOpening> reopening_if_lost(std::optional<SettingsFile>& file, const fs::path& folder,
                                                std::string_view name, size_t held) {
  if (!file || !file->is_due_a_look() || file->is_in_place()) return nullptr;
  log::error("{} is no longer the file that the game opened; the {} values that the game holds are written again",
             (folder / name).string(), held);
  file->let_go();
  file.reset();
  return std::make_unique<StoreOpening>(folder, name, true);
}

std::optional<SettingsError> write_again(std::optional<SettingsFile>& file, const fs::path& folder,
                                         std::string_view name, Values& held, Values found) {
  for (auto& [key, value] : found) held.try_emplace(key, std::move(value));
  if (!file) return std::nullopt;  // told as damaged, and not mended now
  try {
    file->write(held);
  } catch (const SettingsError& problem) {
    return problem;
  }
  report({.kind = Trouble::Kind::written_again, .folder = folder, .file = std::string{name}, .count = held.size()});
  return std::nullopt;
}

StoreOpening::StoreOpening(fs::path folder, std::string_view name, bool after_a_loss)
    : folder_(std::move(folder)), name_(name), lock_(folder_ / name_), after_a_loss_(after_a_loss) {}

StoreOpening::~StoreOpening() {
  if (tries_ > 0) --waiting_openings;
}

bool StoreOpening::advance(std::optional<SettingsFile>& file, Values& values, std::optional<SettingsError>& problem) {
  try {
    if (lock_.hold() == StoreLock::Hold::none) {
      if (tries_++ == 0) ++waiting_openings;
      if (tries_ == tries_before_telling) {
        log::error("{} is held by another copy of the game; waiting for it", (folder_ / name_).string());
        report({.kind = Trouble::Kind::waiting, .folder = folder_, .file = name_});
      }
      return false;
    }
  } catch (const SettingsError& failed) {
    // Without a hold, the file is only read, and a damaged one is left for a start that can hold it.
    values = read_now();
    if (const std::optional<SettingsError> damage = SettingsFile::damage_in(folder_ / name_)) {
      log::error("{} cannot be saved: {}, and it cannot be mended now: {}", name_, damage->what(), failed.what());
      tell_not_mended(folder_, name_, failed, values.size());
      return true;
    }
    problem = failed;
    return true;
  }
  problem = open_store(file, std::move(lock_), folder_, name_, values);
  return true;
}

Values StoreOpening::read_now() const { return SettingsFile::read_only(folder_ / name_); }

}  // namespace engine::settings
