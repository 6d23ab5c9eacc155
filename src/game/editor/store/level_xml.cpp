/*
 * Turns a user level's text into a document and back. `read` checks the header, then cuts out the
 * outermost `el` elements together with their source text, without judging their attributes;
 * `read_piece` does that for one element at a time. `write` goes the other way and puts a piece's
 * `unread` text back verbatim, so an element that could not be read is not lost on saving. Both
 * directions pass the header through the same range checks.
 */
#include "game/editor/store/level_xml.hpp"

namespace game::level_xml {
namespace {

/// Far beyond any level, and far below where the physics overflows.
constexpr float largest_number = 1e9f;

// Comparisons with NaN are false, so the range test drops NaN as well as infinity; 1e9 itself
// still passes.
std::optional<float> number(const XmlTag& element, std::string_view attribute) {
  const std::optional value = parse<float>(element.attribute(attribute).value_or(""));
  return value && std::abs(*value) <= largest_number ? value : std::nullopt;
}

/// An angle just below a full turn would round up to one, which reads back as 0.
std::string angle_text(float degrees) {
  const std::string text = to_text(wrap_angle(degrees));
  return text == "360" ? "0" : text;
}

}  // namespace

std::string write(int theme, int length_class, const std::vector<Piece>& pieces) {
  // Corrected on the way out too: theme 7 with length class 0 is written as '0_1'.
  std::string text = fmt::format("<levels skyno='{}_{}'>", valid_theme(theme), valid_length_class(length_class));
  for (const Piece& piece : pieces) {
    if (piece.unread) {
      text += *piece.unread;
      continue;
    }
    text += fmt::format("<el name='{}' xx='{}' yy='{}' rotz='{}' />", piece.name, to_text(piece.position.x),
                        to_text(piece.position.y), angle_text(piece.angle));
  }
  return text + "</levels>";
}

std::optional<Document> read(std::string_view text) {
  std::optional<std::vector<XmlTag>> tags = read_xml_tags(text);
  if (!tags) return {};
  const auto root = std::ranges::find(*tags, "levels", &XmlTag::name);
  if (root == tags->end()) return {};
  const std::vector<std::string_view> header = split(root->attribute("skyno").value_or(""), '_');
  const std::optional theme = parse<int>(entry(header, 0)), length_class = parse<int>(entry(header, 1));
  if (!theme || !length_class) return {};

  // A header with two integers is corrected rather than refused: '9_2' opens as theme 0, length
  // class 2.
  Document document{valid_theme(*theme), valid_length_class(*length_class)};
  // Whether each element is a piece or lies in one; a parent comes before its children.
  std::vector<bool> of_a_piece(tags->size());
  for (size_t index = 0; index < tags->size(); ++index) {
    XmlTag& tag = (*tags)[index];
    // The mark is inherited at any depth: in el > b > el, the b is marked although it is no piece,
    // so the inner el counts as inside and is not listed twice.
    const bool is_inside = tag.parent && of_a_piece[*tag.parent];
    of_a_piece[index] = is_inside || tag.name == "el";
    if (is_inside || tag.name != "el") continue;
    // Cut out before the tag is moved from. Later rounds consult `of_a_piece`, not the earlier
    // tags, so moving them is harmless.
    std::string as_it_stands{tag.to > tag.from ? text.substr(tag.from, tag.to - tag.from) : ""};
    document.elements.push_back({std::move(tag), std::move(as_it_stands)});
  }
  return document;
}

// One bad attribute rejects the whole piece. The angle is kept as read; wrapping happens in
// `write`.
std::optional<Piece> read_piece(const XmlTag& element) {
  const std::optional name = element.attribute("name");
  const std::optional x = number(element, "xx"), y = number(element, "yy"), angle = number(element, "rotz");
  if (!name || !x || !y || !angle) return {};
  return Piece{std::string{*name}, {*x, *y}, *angle};
}

Asset<Template> piece_template(std::string_view name) {
  if (name.find_first_of("/\\?") != std::string_view::npos) return {};
  return Template::load(fmt::format("OBJECTS/{}", name));
}

std::string beyond_the_limit(std::string_view what) {
  return fmt::format("{}: a level holds at most {} pieces", what, most_pieces);
}

}  // namespace game::level_xml
