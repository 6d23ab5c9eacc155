#pragma once

#include "engine/services/xml_reader.hpp"
#include "game/prelude.hpp"

// The text form of a user level:
// <levels skyno='THEME_LENGTH'><el name='Ramp2' xx='12.5' yy='-4' rotz='330' />...</levels>
namespace game::level_xml {

inline constexpr int theme_count = 4;
inline constexpr int longest_class = 3;
/// A level holds no more pieces than this. Here one of this many opens in the editor in about a tenth of a second and
/// for a ride in about a second; ten times as many would take the editor a second and a ride tens of seconds.
inline constexpr size_t most_pieces = 2'000;

// A value out of range is the first of its kind.
constexpr int valid_theme(int theme) { return theme >= 0 && theme < theme_count ? theme : 0; }
constexpr int valid_length_class(int length) { return length >= 1 && length <= longest_class ? length : 1; }

struct Piece {
  std::string name;
  Vec2 position;
  float angle = 0;
  /// An element that could not be read, which is written back as it stood in place of the rest.
  std::optional<std::string> unread;
};

/// A piece's element, and its text as it stands in the level, with whatever lies inside it.
struct Element : XmlTag {
  std::string text;
};

struct Document {
  int theme = 0;
  int length_class = 1;
  /// Not looked into yet: a faulty one spoils only itself and those after it. Elements inside one are its own.
  std::vector<Element> elements;
};

std::string write(int theme, int length_class, const std::vector<Piece>& pieces);
/// Nothing when the text is no XML or has no sound header.
std::optional<Document> read(std::string_view text);
/// Nothing when an attribute is missing or a number is not finite, or absurdly large.
std::optional<Piece> read_piece(const XmlTag& element);

/// The template of that name in OBJECTS/, if any. No name reaches anything else.
Asset<Template> piece_template(std::string_view name);

/// What the player is told when the limit stops `what`.
std::string beyond_the_limit(std::string_view what);

}  // namespace game::level_xml
