#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Documents that the device keeps in place of a server, in a table apart from the settings: shelf.db.
namespace engine::shelf {

std::optional<std::string> get(std::string_view name);
/// Of every document on the shelf. A shelf that has never been used is not made for it.
std::vector<std::string> names();
/// Is on the disk when it returns true.
bool put(const std::string& name, std::string text);

/// An empty path keeps the documents in memory only. The file is not touched before the first use.
void open(std::filesystem::path folder);
void close();

}  // namespace engine::shelf
