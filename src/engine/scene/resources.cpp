/*
 * Indexes resource files by lower-case path and coordinates when caches drop their contents.
 * Mounting fills the index that `find` and `list` read. Caches register a callback and stamp uses
 * with the scene count; each drop call sweeps the callbacks, and those of `cached` consult
 * `is_stale`.
 */
#include "engine/scene/resources.hpp"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

std::map<std::string, File> files;  // by lower-case path
std::vector<bool (*)()> forgetters;
int64_t scenes = 0;
bool is_everything_stale = false;

void sweep() {
  // What one cache lets go of may have held things in another.
  for (bool dropped = true; dropped;) {
    dropped = false;
    // `|=` does not short-circuit, so each cache is asked on every pass; the last pass is one that
    // drops nothing.
    for (const auto forget : forgetters) dropped |= forget();
  }
}

}  // namespace

std::string File::read() const {
  std::ifstream stream{location, std::ios::binary};
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", location.string()));
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void mount(const fs::path& folder) {
  if (!fs::is_directory(folder)) {
    throw std::runtime_error(fmt::format("the game's resources are missing: no folder {}", folder.string()));
  }
  for (const auto& item : fs::recursive_directory_iterator{folder}) {
    if (!item.is_regular_file()) continue;
    const std::string path = item.path().lexically_relative(folder).generic_string();
    files[lower_case(path)] = {item.path(), path};
  }
}

void mount_installed() {
  const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "skarvo";
  mount(share / "resources");
  // Mounted second, so a file here replaces one of the same path in the first folder.
  mount(share / "generated");
}

void unmount_all() { files.clear(); }

const File* find(std::string_view path, std::string_view extension) {
  // "Menu?x=1" with ".xml" looks up "menu.xml". The extension is not lower-cased here, so it must
  // be passed in lower case.
  const auto found = files.find(lower_case(path.substr(0, path.find('?'))).append(extension));
  return found == files.end() ? nullptr : &found->second;
}

std::vector<std::string> list(std::string_view extension) {
  std::vector<std::string> paths;
  for (const auto& [key, file] : files) {
    if (key.ends_with(extension)) paths.push_back(file.path.substr(0, file.path.size() - extension.size()));
  }
  return paths;
}

void on_drop_unused(bool (*forget)()) { forgetters.push_back(forget); }

int64_t scene_count() { return scenes; }

// With `scenes_kept` at 4, something last used at count 3 survives at 7 and may go at 8.
bool is_stale(int64_t used_in) { return is_everything_stale || scenes - used_in > scenes_kept; }

void drop_unused() {
  ++scenes;
  sweep();
}

void drop_all_unused() {
  is_everything_stale = true;
  sweep();
  is_everything_stale = false;
}

}  // namespace engine::resources
