/*
 * Keeps named settings in memory and writes the changed ones to a file. Setters update the values
 * and mark their keys as unwritten; commit moves a pending opening along, looks for a lost file,
 * then writes the marked keys and syncs if save asked for it. While an opening waits, getters and
 * setters work on memory alone, and advance_opening later reconciles that with the file. Failures
 * become numbered troubles that callers can poll.
 */
#include "engine/services/settings.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/services/store_opening.hpp"

namespace engine::settings {
namespace {

/// Frames between tries while the disk refuses.
constexpr int retry_interval = 120;

struct Store {
  std::filesystem::path folder;
  Values values;
  std::optional<SettingsFile> file;
  /// Until the file is open: while it waits for another copy of the game, `values` hold what the file held then.
  std::unique_ptr<StoreOpening> opening;
  Values read_while_waiting;
  // Keys changed in memory since the last write that worked.
  std::set<std::string> unwritten;
  bool wants_sync = false;
  bool is_failing = false;
  // Counted in calls of commit, not in time.
  int frames_until_retry = 0;
} store;

KeysRead read;

// Keeps the first type a key was read as. A key first seen through has() or get() has none, and
// the next typed read fills it in.
void note_read(std::string_view key, std::optional<size_t> type) {
  const auto found = read.find(key);
  if (found == read.end()) {
    read.emplace(std::string{key}, type);
  } else if (!found->second) {
    found->second = type;
  }
}

template <class T, class Fallback>
T get_as(std::string_view key, Fallback fallback) {
  // The type's place in the Value variant; the assertion below fails to compile if the two orders
  // drift apart.
  constexpr size_t type = std::is_same_v<T, int> ? 0 : std::is_same_v<T, float> ? 1 : 2;
  static_assert(std::is_same_v<std::variant_alternative_t<type, Value>, T>);
  note_read(key, type);
  const auto found = store.values.find(key);
  // A value of another type counts as missing: get_int on a stored float gives the fallback.
  const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{fallback};
}

void set(std::string_view key, Value value) {
  const auto [entry, is_new] = store.values.try_emplace(std::string{key}, value);
  // Setting an equal value marks nothing, so it causes no write. A new key is marked in any case.
  if (!is_new && entry->second == value) return;
  entry->second = std::move(value);
  store.unwritten.insert(entry->first);
}

/// The last few episodes, oldest first.
constexpr size_t episodes_kept = 8;
std::deque<Trouble> told;
const Trouble nothing_told;

/// Once until a write works again.
void complain(const SettingsError& problem) {
  if (std::exchange(store.is_failing, true)) return;
  log::error("progress cannot be saved: {}", problem.what());
  report({.kind = Trouble::Kind::not_saved,
          .why = problem.why,
          .folder = store.folder,
          .file = std::string{file_name},
          .system_error = problem.system_error});
}

}  // namespace

int get_int(std::string_view key, int fallback) { return get_as<int>(key, fallback); }
float get_float(std::string_view key, float fallback) { return get_as<float>(key, fallback); }
std::string get_string(std::string_view key, std::string_view fallback) { return get_as<std::string>(key, fallback); }

std::optional<Value> get(std::string_view key) {
  note_read(key, std::nullopt);
  const auto found = store.values.find(key);
  return found == store.values.end() ? std::nullopt : std::optional{found->second};
}

bool has(std::string_view key) {
  note_read(key, std::nullopt);
  return store.values.contains(key);
}

const KeysRead& keys_read() { return read; }

void set_int(std::string_view key, int value) { set(key, value); }
void set_float(std::string_view key, float value) { set(key, value); }
void set_string(std::string_view key, std::string_view value) { set(key, std::string{value}); }

void save() { store.wants_sync = true; }

void report(Trouble trouble) {
  // Numbering goes on from the newest, whatever was dropped: after a ninth trouble the queue holds
  // episodes 2 to 9.
  trouble.episode = told.empty() ? 1 : told.back().episode + 1;
  told.push_back(std::move(trouble));
  if (told.size() > episodes_kept) told.pop_front();
}

const Trouble& trouble() { return told.empty() ? nothing_told : told.back(); }

std::optional<Trouble> trouble_after(int episode) {
  // Gives the oldest one kept, so a caller passing the last episode it saw steps through them in
  // turn. With 2 to 9 kept, 3 gives 4 and 0 gives 2.
  const auto later = std::ranges::find_if(told, [&](const Trouble& trouble) { return trouble.episode > episode; });
  return later == told.end() ? std::nullopt : std::optional{*later};
}

void reset() {
  // Only the records of reads and troubles go; the store stays as it is.
  read.clear();
  told.clear();
}

/// Answers whether the store is open, or cannot be.
bool advance_opening() {
  if (!store.opening) return true;
  Values values;
  std::optional<SettingsError> problem;
  if (!store.opening->advance(store.file, values, problem)) {
    // What the game holds stands until it is written again.
    if (store.opening->is_first_wait() && !store.opening->is_after_a_loss())
      store.values = store.read_while_waiting = store.opening->read_now();
    return false;
  }
  // Asked before the opening is destroyed on the next line.
  const bool waited = store.opening->has_waited(), after_a_loss = store.opening->is_after_a_loss();
  store.opening.reset();
  if (after_a_loss) {
    // After a loss memory leads, so all values are handed over, not just the unwritten ones. If
    // this fails, the marks stay for a later try.
    if (!problem) problem = write_again(store.file, store.folder, file_name, store.values, std::move(values));
    if (!problem) store.unwritten.clear();
    if (problem) complain(*problem);
    return true;
  }
  if (waited) {
    // A write made while waiting stands over what it was made on; over what another copy has changed meanwhile, it
    // would undo that copy's work.
    std::erase_if(store.unwritten, [&](const std::string& key) {
      // Say a key was 3 when the wait began and the game set it to 5. If the file still has 3, the
      // 5 stands; if it now has 4, the 4 stays and the 5 is dropped. Missing both times counts as
      // unchanged.
      const auto now = values.find(key), then = store.read_while_waiting.find(key);
      const bool stands = now == values.end() ? then == store.read_while_waiting.end()
                                              : then != store.read_while_waiting.end() && then->second == now->second;
      if (stands) {
        values.insert_or_assign(key, store.values.at(key));
      } else {
        log::error("{} was changed by another copy of the game while this one waited; its change here is dropped", key);
      }
      // Keys that stand stay marked, so the next write carries them into the file.
      return !stands;
    });
    store.read_while_waiting.clear();
  }
  store.values = std::move(values);
  if (problem) complain(*problem);
  return true;
}

void open(const std::filesystem::path& folder) {
  // Gives the previous store a last commit; an empty folder then leaves the settings in memory
  // only.
  close();
  if (folder.empty()) return;
  store.folder = folder;
  store.opening = std::make_unique<StoreOpening>(folder, file_name);
  advance_opening();
}

void commit() {
  if (!advance_opening()) return;
  // Usually nothing was lost and this is null, which the next line takes as open.
  store.opening = reopening_if_lost(store.file, store.folder, file_name, store.values.size());
  if (!advance_opening()) return;
  if (!store.file || (store.unwritten.empty() && !store.wants_sync)) return;
  // A save skips the pause. Otherwise, after a failure, 120 commits return here and the 121st
  // tries again.
  if (!store.wants_sync && store.frames_until_retry-- > 0) return;
  try {
    Values changes;
    for (const std::string& key : store.unwritten) changes.emplace(key, store.values.at(key));
    store.file->write(changes);
    // Reached only if the write did not throw, so after a failed write every key is still marked.
    store.unwritten.clear();
    if (store.wants_sync) store.file->sync();
    store.frames_until_retry = 0;
    store.is_failing = false;
  } catch (const SettingsError& problem) {
    complain(problem);
    store.frames_until_retry = retry_interval;
  }
  store.wants_sync = false;
}

void close() {
  // Makes the commit ignore a retry pause, as it is the last chance to write.
  save();
  commit();
  if (store.opening && !store.unwritten.empty())
    log::error("another copy of the game still holds {}; what changed since the start is not saved", file_name);
  store = {};
}

}  // namespace engine::settings
