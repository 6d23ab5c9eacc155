#include "engine/services/shelf.hpp"

#include "engine/core/log.hpp"
#include "engine/services/store_opening.hpp"

namespace engine::shelf {
namespace {

struct Shelf {
  std::filesystem::path folder;
  std::optional<settings::SettingsFile> file;
  /// Once a start: a shelf that cannot be opened or mended is read, and its documents stay in memory.
  bool is_opened = false;
  /// Until the file is open. While it waits for another copy of the game, the documents are those the file held then,
  /// and none is put.
  std::unique_ptr<settings::StoreOpening> opening;
  settings::Values documents;
  bool is_failing = false;
} current;

/// Tells the player once, until a write works again, as the settings do.
void complain(const settings::SettingsError& problem) {
  log::error("the shelf cannot be used: {}", problem.what());
  if (std::exchange(current.is_failing, true)) return;
  settings::report({.kind = settings::Trouble::Kind::not_saved,
                    .why = problem.why,
                    .folder = current.folder,
                    .file = std::string{file_name},
                    .system_error = problem.system_error});
}

/// Answers whether the shelf is open, or cannot be.
bool advance_opening() {
  if (!current.opening) return true;
  std::optional<settings::SettingsError> problem;
  settings::Values documents;
  if (!current.opening->advance(current.file, documents, problem)) {
    // What the game holds stands until it is written again.
    if (current.opening->is_first_wait() && !current.opening->is_after_a_loss())
      current.documents = current.opening->read_now();
    return false;
  }
  const bool after_a_loss = current.opening->is_after_a_loss();
  current.opening.reset();
  if (after_a_loss) {
    if (!problem)
      problem = settings::write_again(current.file, current.folder, file_name, current.documents, std::move(documents));
  } else {
    current.documents = std::move(documents);
  }
  if (problem) complain(*problem);
  return true;
}

void open_file() {
  current.is_opened = true;
  current.opening = std::make_unique<settings::StoreOpening>(current.folder, file_name);
  advance_opening();
}

/// Answers whether `use` could be run on the file, or there is none to run it on.
template <class Use>
bool with_file(Use use) {
  if (current.folder.empty()) return true;
  if (!current.is_opened) open_file();
  if (!current.file) return false;
  try {
    use(*current.file);
    current.is_failing = false;
    return true;
  } catch (const settings::SettingsError& problem) {
    complain(problem);
    return false;
  }
}

}  // namespace

std::optional<std::string> get(std::string_view name) {
  with_file([](settings::SettingsFile&) {});
  const auto found = current.documents.find(name);
  const auto* text = found == current.documents.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? std::optional{*text} : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> documents() {
  std::error_code ignored;
  if (!current.is_opened && !current.folder.empty() && !std::filesystem::exists(current.folder / file_name, ignored))
    return {};
  with_file([](settings::SettingsFile&) {});
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& [name, document] : current.documents) {
    if (const auto* text = std::get_if<std::string>(&document)) found.emplace_back(name, *text);
  }
  return found;
}

bool put(const std::string& name, std::string text) {
  const bool is_kept = with_file([&](settings::SettingsFile& file) {
    file.write({{name, text}});
    file.sync();
  });
  if (is_kept) current.documents[name] = std::move(text);
  return is_kept;
}

void open(std::filesystem::path folder) { current = {std::move(folder)}; }
void poll() {
  if (!advance_opening()) return;
  current.opening = settings::reopening_if_lost(current.file, current.folder, file_name, current.documents.size());
  advance_opening();
}
void close() { current = {}; }

}  // namespace engine::shelf
