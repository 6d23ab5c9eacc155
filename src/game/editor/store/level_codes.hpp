#pragma once

#include "game/prelude.hpp"

namespace game {

/// A stored list of level codes, joined by "_".
struct CodeList {
  std::string_view key;

  std::string text() const { return settings::get_string(key); }
  bool contains(std::string_view code) const { return text().find(code) != std::string::npos; }
  /// Answers false, and changes nothing, when the code is listed already.
  bool add(std::string_view code) const;
  std::vector<std::string> codes() const;
};

inline constexpr CodeList created_levels{"createulevels"};
inline constexpr CodeList played_levels{"ulevelss"};
/// One entry for each publish; it begins with a "_".
inline constexpr CodeList published_levels{"lastlevel"};

/// The stored keys that belong to one level. Its XML is stored under the code itself.
struct LevelKeys {
  std::string code;

  std::string theme() const { return code + "skyboxnumber"; }
  std::string length_class() const { return code + "lvldistance"; }
  std::string is_published() const { return code + "ispublished"; }
  std::string creator() const { return code + "uname"; }
  std::string play_count() const { return code + "playcount"; }
};

inline constexpr std::string_view network_error_text = "Network Error..Pls check Internet..";
inline constexpr std::string_view no_data_text = "Data not available...pls check the internet...";

/// What a player would send a friend. The game is tied to no share service that could take it.
std::string share_text(std::string_view code);

}  // namespace game
