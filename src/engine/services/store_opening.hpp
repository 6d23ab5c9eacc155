#pragma once

#include <memory>

#include "engine/services/settings_file.hpp"

namespace engine::settings {

/// The opening of a store. While another copy of the game holds the store alone to check or mend it, the opening
/// waits without holding up a frame, and after a second it tells the game so. Answers `is_waiting` while it does.
class StoreOpening {
 public:
  /// `after_a_loss`: the store's file was deleted or replaced while the game played, and once it is open again, all
  /// that the game holds is to be written into it (`write_again`).
  StoreOpening(std::filesystem::path folder, std::string_view name, bool after_a_loss = false);
  ~StoreOpening();
  StoreOpening(const StoreOpening&) = delete;

  /// Tries to open the store into `file`, with its rows in `values`, and reports a mending, a damage that could not be
  /// mended or a lock that cannot be had. Answers false, and leaves both as they were, while it waits; once a frame is
  /// often enough. Otherwise `problem` holds why a file that cannot be written cannot, once its rows have been read.
  bool advance(std::optional<SettingsFile>& file, Values& values, std::optional<SettingsError>& problem);
  /// What the file holds now, read without a hold on its lock, as a copy that waits for it reads it.
  Values read_now() const;
  bool has_waited() const { return tries_ > 0; }
  /// After the first try that waited.
  bool is_first_wait() const { return tries_ == 1; }
  bool is_after_a_loss() const { return after_a_loss_; }

 private:
  std::filesystem::path folder_;
  std::string name_;
  StoreLock lock_;
  bool after_a_loss_;
  /// While it waits, the tries so far.
  int tries_ = 0;
};

/// Once the store's file is no longer the one that `file` opened, because it was deleted or replaced, lets it go, so
/// that `file` is empty, and answers the opening of the store again, after a loss; else nothing. Called once a frame,
/// it looks at the folder every second or so.
std::unique_ptr<StoreOpening> reopening_if_lost(std::optional<SettingsFile>& file, const std::filesystem::path& folder,
                                                std::string_view name, size_t held);
/// Writes every value in `held` into the file of a store opened again after it was lost, and adds to `held` the rows
/// `found` there that it lacks. Reports that, or answers why the file could not be written.
std::optional<SettingsError> write_again(std::optional<SettingsFile>& file, const std::filesystem::path& folder,
                                         std::string_view name, Values& held, Values found);

}  // namespace engine::settings
