#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlTag {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  /// The element as it stands in the document: the very text of an empty one, a faithful copy of one with only text
  /// in it, and nothing for one with elements in it.
  std::string text;

  std::optional<std::string_view> attribute(std::string_view key) const;
};

/// Every element in document order, or nothing when the text is not well formed. Unlike markup it is safe for text
/// from outside: it works out no expression, expands no entity of the document's own and opens no file.
std::optional<std::vector<XmlTag>> read_xml_tags(std::string_view text);

}  // namespace engine
