#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"

namespace engine {

/// Loaded once and shared: a picture, a mesh, a sound or a template. Empty when the resource is missing.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Resources are named by their path without extension, in any case. A path may end in "?name=value&other=value",
/// which sets variables for a markup file. Only files that were found by `mount` can be reached.
namespace resources {

struct File {
  std::filesystem::path location;
  std::string path;  ///< as spelled on disk, with its extension

  /// The file's own name, without folders and extension.
  std::string name() const { return location.stem().string(); }
  std::string read() const;
};

/// Adds the files below `folder`; they hide earlier ones of the same path. Throws when there is no such folder.
void mount(const std::filesystem::path& folder);
/// Mounts the game's own resources, which lie beside the program.
void mount_installed();
/// Forgets every mounted file.
void unmount_all();

const File* find(std::string_view path, std::string_view extension);
/// The paths of all files with that extension, in order.
std::vector<std::string> list(std::string_view extension);

/// Has `forget` called by each `drop_unused`. It returns whether it let anything go.
void on_drop_unused(bool (*forget)());
/// Called once a scene has replaced the one before: lets go of what nothing holds and the last `scenes_kept` scenes did
/// not use, so that what a scene alone used does not stay for the rest of the game.
void drop_unused();
/// How many scenes after the one it was last used in an unheld resource stays: enough that going back and forth
/// between a menu and a ride, even by way of scenes in between, loads nothing again.
inline constexpr int64_t scenes_kept = 4;
/// Stamps a use, for `is_stale`.
int64_t scene_count();
/// Whether a cache may let go of something last used in that scene, if nothing else holds it.
bool is_stale(int64_t used_in);
/// Lets go of everything that nothing holds, however recently used, as when the runtime ends.
void drop_all_unused();

/// What `make` gave for this path, for as long as anything holds it or the last few scenes used it.
template <class T, class Make>
Asset<T> cached(std::string_view path, Make make) {
  struct Kept {
    Asset<T> asset;
    int64_t used_in;
  };
  static std::map<std::string, Kept, std::less<>> cache;
  static const bool swept = (on_drop_unused([] {
                               return std::erase_if(cache, [](const auto& item) {
                                        return item.second.asset.use_count() == 1 && is_stale(item.second.used_in);
                                      }) > 0;
                             }),
                             true);
  (void)swept;
  if (const auto found = cache.find(path); found != cache.end()) {
    found->second.used_in = scene_count();
    return found->second.asset;
  }
  Asset<T> made = make();
  if (made) cache.emplace(path, Kept{made, scene_count()});
  return made;
}

}  // namespace resources
}  // namespace engine
