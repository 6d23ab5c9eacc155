/*
 * Keeps a list of named scenes, each with a function that yields its markup, and at most one
 * pending request to enter one. The load functions only record the request; change_if_due later
 * builds the scene and, if that works, swaps it into the tree, announces it and cleans up. An
 * async request also counts frames and reports its progress through an object shared with the
 * caller.
 */
#include "engine/scene/scenes.hpp"

#include "engine/core/lists.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/assembly.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/markup.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine::scenes {
namespace {

constexpr float held_progress = 0.9f;
/// Long enough for a loading screen to be seen.
constexpr int async_frames = 18;

struct Entry {
  std::string name;
  std::function<Asset<Element>()> markup;
};

struct Request {
  // Stays valid while the request waits: entries are appended or replaced in place, and reset
  // drops the request with them.
  int index;
  std::shared_ptr<SceneLoad> async;
  int frames = 0;
};

std::vector<Entry> entries;
std::optional<Request> request;
std::string current_name;
int completed = 0;

int index_of(std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// Replacing in place keeps the scene's build index.
void put(Entry entry) {
  const int index = index_of(entry.name);
  (index < 0 ? entries.emplace_back() : entries[index]) = std::move(entry);
}

bool ask_for(std::string_view name, std::shared_ptr<SceneLoad> async) {
  const int index = index_of(name);
  if (index < 0) {
    log::error("there is no scene \"{}\"", name);
    return false;
  }
  // Reached only for a known name, so a mistaken one leaves an earlier request standing.
  request = Request{index, std::move(async)};
  return true;
}

bool is_ready(Request& pending) {
  if (!pending.async) return true;
  ++pending.frames;
  // At frame 9 of 18 this gives 0.9 * 0.5 = 0.45. The clamp keeps it at 0.9 while a held load goes
  // on counting.
  pending.async->progress = held_progress * clamp01(static_cast<float>(pending.frames) / async_frames);
  // Frame 18 reaches 0.9 but is not ready yet; the scene can be entered from the 19th check on.
  return pending.frames > async_frames && !pending.async->hold;
}

std::unique_ptr<Object> build(const Entry& entry) {
  try {
    return Assembly::build(entry.markup()->children);
  } catch (const std::exception& problem) {
    log::fault("the scene \"{}\" cannot be loaded: {}", entry.name, problem.what());
    return nullptr;
  }
}

}  // namespace

void add_list(std::string_view path) {
  const Asset<Element> list = markup::load(path);
  if (!list) throw DataError(fmt::format("the game's resources are missing: no {}.xml", path));
  for (const Element& scene : list->children) {
    const auto file = scene.get<std::string>("file");
    // Checked while listing, so a missing file shows up here and not when the scene is entered.
    if (!resources::find(file, ".xml")) scene.fail(fmt::format("there is no scene file \"{}\"", file));
    put({scene.get<std::string>("name"), [file] { return markup::load(file); }});
    scene.reject_unread();
  }
}

void add(std::string name, Element markup) {
  put({std::move(name), [shared = std::make_shared<const Element>(std::move(markup))] { return shared; }});
}

std::vector<std::string> names() {
  std::vector<std::string> all;
  for (const Entry& entry : entries) all.push_back(entry.name);
  return all;
}

void load(std::string_view name) { ask_for(name, nullptr); }

void load(int build_index) {
  if (!has_index(entries, build_index)) return log::error("there is no scene with the build index {}", build_index);
  load(entries[build_index].name);
}

void reload() { load(current_name); }

std::shared_ptr<SceneLoad> load_async(std::string_view name) {
  auto async = std::make_shared<SceneLoad>(SceneLoad{std::string{name}});
  return ask_for(name, async) ? async : nullptr;
}

const std::string& active_name() { return current_name; }
int active_index() { return index_of(current_name); }
int loads_completed() { return completed; }

void reset() {
  entries.clear();
  request.reset();
  current_name.clear();
  completed = 0;
}

bool change_if_due() {
  if (!request || !is_ready(*request)) return false;
  // Taken out before building, so a faulty scene is not tried again each frame, and a load asked
  // for while the new scene comes to life is kept for a later call.
  const Request due = *std::exchange(request, {});
  std::unique_ptr<Object> scene = build(entries[due.index]);
  if (!scene) return false;

  // Set before the swap, so the last steps of old objects and the first steps of new ones already
  // see the new name and count.
  current_name = entries[due.index].name;
  ++completed;
  SceneTree::replace_scene(std::move(scene));
  if (due.async) *due.async = {.scene = current_name, .progress = 1, .is_done = true};
  Behaviour::notify_all([](Behaviour& behaviour) { behaviour.on_scene_loaded(); });
  Behaviour::run_due_starts();
  // Destroys what the callbacks and starts have doomed before looking for unused resources, so
  // those objects no longer hold on to any.
  SceneTree::destroy_doomed();
  resources::drop_unused();
  return true;
}

}  // namespace engine::scenes
