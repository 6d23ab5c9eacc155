#include "engine/services/xml_reader.hpp"

#include <pugixml.hpp>

namespace engine {
namespace {

/// Walks without recursion, so no depth of nesting exhausts the stack.
struct Collector final : pugi::xml_tree_walker {
  std::vector<XmlTag> tags;

  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    XmlTag& tag = tags.emplace_back(XmlTag{node.name()});
    for (const pugi::xml_attribute attribute : node.attributes())
      tag.attributes.emplace(attribute.name(), attribute.value());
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
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
  Collector collector;
  document.traverse(collector);
  return std::move(collector.tags);
}

}  // namespace engine
