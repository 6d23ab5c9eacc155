#include "engine/services/xml_reader.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace engine {
namespace {

/// The start tag that begins at `from`, up to its closing bracket, and whether it closes the element too.
std::pair<std::string_view, bool> start_tag_at(std::string_view text, size_t from) {
  char quote = 0;
  for (size_t at = from; at < text.size(); ++at) {
    const char letter = text[at];
    if (quote) {
      if (letter == quote) quote = 0;
    } else if (letter == '\'' || letter == '"') {
      quote = letter;
    } else if (letter == '>') {
      return {text.substr(from, at + 1 - from), at > from && text[at - 1] == '/'};
    }
  }
  return {};
}

/// Walks without recursion, so no depth of nesting exhausts the stack.
struct Collector final : pugi::xml_tree_walker {
  /// The text as it was, and the copy that the parse took apart in place, where each name still lies.
  std::string_view source;
  const char* parsed = nullptr;
  std::vector<XmlTag> tags;

  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    XmlTag& tag = tags.emplace_back(XmlTag{node.name()});
    for (const pugi::xml_attribute attribute : node.attributes())
      tag.attributes.emplace(attribute.name(), attribute.value());
    const ptrdiff_t name_at = node.name() - parsed;  // just after the opening bracket
    if (name_at < 1 || static_cast<size_t>(name_at) > source.size()) return true;
    if (const auto [start_tag, is_empty] = start_tag_at(source, static_cast<size_t>(name_at - 1)); is_empty) {
      tag.text = start_tag;
    } else if (!node.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; })) {
      std::ostringstream copy;
      node.print(copy, "", pugi::format_raw);
      tag.text = std::move(copy).str();
    }
    return true;
  }
};

}  // namespace

std::optional<std::string_view> XmlTag::attribute(std::string_view key) const {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return {};
  return found->second;
}

std::optional<std::vector<XmlTag>> read_xml_tags(std::string_view text) {
  std::string parsed{text};
  pugi::xml_document document;
  if (!document.load_buffer_inplace(parsed.data(), parsed.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
  Collector collector;
  collector.source = text;
  collector.parsed = parsed.data();
  document.traverse(collector);
  return std::move(collector.tags);
}

}  // namespace engine
