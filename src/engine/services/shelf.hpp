#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Documents that the device keeps in place of a server, in a table apart from the settings: shelf.db.
namespace engine::shelf {

inline constexpr std::string_view file_name = "shelf.db";

std::optional<std::string> get(std::string_view name);
/// Every document on the shelf, by name. A shelf that has never been used is not made for it.
std::vector<std::pair<std::string, std::string>> documents();
/// Is on the disk when it returns true.
bool put(const std::string& name, std::string text);

/// An empty path keeps the documents in memory only. The file is not touched before the first use.
void open(std::filesystem::path folder);
/// Once a frame: a shelf that waits for another copy of the game tries again, and a file that is deleted or replaced
/// while the game plays gets every document again.
void poll();
void close();

}  // namespace engine::shelf
