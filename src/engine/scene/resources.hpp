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

const File* find(std::string_view path, std::string_view extension);
/// The paths of all files with that extension, in order.
std::vector<std::string> list(std::string_view extension);

/// Has `forget` called by each `drop_unused`. It returns whether it let anything go.
void on_drop_unused(bool (*forget)());
/// Lets go of what only the caches still hold, once a scene has replaced the one before, so that what that scene alone
/// used does not stay for the rest of the game. What both use stays loaded.
void drop_unused();

/// What `make` gave for this path, for as long as anything holds it.
template <class T, class Make>
Asset<T> cached(std::string_view path, Make make) {
  static std::map<std::string, Asset<T>, std::less<>> cache;
  static const bool swept =
      (on_drop_unused(
           [] { return std::erase_if(cache, [](const auto& kept) { return kept.second.use_count() == 1; }) > 0; }),
       true);
  (void)swept;
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  Asset<T> made = make();
  if (made) cache.emplace(path, made);
  return made;
}

}  // namespace resources
}  // namespace engine
