#include "engine/services/xml_reader.hpp"

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr size_t nowhere = std::string_view::npos;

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

/// Just past a document type that begins at `from`, with the declarations in its brackets and their quotes.
size_t past_document_type(std::string_view text, size_t from) {
  char quote = 0;
  int depth = 0;
  for (size_t at = from; at < text.size(); ++at) {
    const char letter = text[at];
    if (quote) {
      if (letter == quote) quote = 0;
    } else if (text.substr(at).starts_with("<!--")) {
      const size_t end = text.find("-->", at + 4);
      if (end == nowhere) return text.size();
      at = end + 2;
    } else if (letter == '\'' || letter == '"') {
      quote = letter;
    } else if (letter == '[') {
      ++depth;
    } else if (letter == ']') {
      --depth;
    } else if (letter == '>' && depth <= 0) {
      return at + 1;
    }
  }
  return text.size();
}

/// Where each element begins and ends in a well-formed text, in document order, in one pass and without recursion.
std::vector<std::pair<size_t, size_t>> extents_in(std::string_view text) {
  std::vector<std::pair<size_t, size_t>> extents;
  std::vector<size_t> open;
  const auto past = [&](size_t at, std::string_view end) {
    const size_t found = text.find(end, at);
    return found == nowhere ? text.size() : found + end.size();
  };
  for (size_t at = text.find('<'); at != nowhere; at = text.find('<', at)) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = past(at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      at = past(at + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      at = past(at + 2, "?>");
    } else if (rest.starts_with("<!")) {
      at = past_document_type(text, at);
    } else if (rest.starts_with("</")) {
      at = past(at, ">");
      if (open.empty()) break;
      extents[open.back()].second = at;
      open.pop_back();
    } else {
      const auto [start_tag, is_empty] = start_tag_at(text, at);
      if (start_tag.empty()) break;
      extents.emplace_back(at, is_empty ? at + start_tag.size() : nowhere);
      if (!is_empty) open.push_back(extents.size() - 1);
      at += start_tag.size();
    }
  }
  return extents;
}

/// Walks without recursion, so no depth of nesting exhausts the stack.
struct Collector final : pugi::xml_tree_walker {
  /// The copy of the text that the parse took apart in place, where each name still lies.
  const char* parsed = nullptr;
  std::vector<XmlTag> tags;
  /// The place in `tags` of the elements on the way down to the current one.
  std::vector<size_t> around;

  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    // Elements come in document order, a child just after its parent or after its elder siblings' children.
    around.resize(static_cast<size_t>(depth()));
    XmlTag& tag = tags.emplace_back(XmlTag{node.name()});
    if (!around.empty()) tag.parent = around.back();
    around.push_back(tags.size() - 1);
    for (const pugi::xml_attribute attribute : node.attributes())
      tag.attributes.emplace(attribute.name(), attribute.value());
    tag.from = static_cast<size_t>(node.name() - parsed) - 1;  // the name lies just after the opening bracket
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
  collector.parsed = parsed.data();
  document.traverse(collector);
  // The parse and the pass over the text must agree on every element, or no extent is given.
  const std::vector<std::pair<size_t, size_t>> extents = extents_in(text);
  const bool agree = extents.size() == collector.tags.size() &&
                     std::ranges::equal(extents, collector.tags, [&](const auto& extent, const XmlTag& tag) {
                       return extent.first == tag.from && extent.second <= text.size();
                     });
  for (size_t index = 0; index < collector.tags.size(); ++index) {
    XmlTag& tag = collector.tags[index];
    if (agree) {
      tag.to = extents[index].second;
    } else {
      tag.from = 0;
    }
  }
  return std::move(collector.tags);
}

}  // namespace engine
