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
  /// Where the element stands in the text that was read, from its opening bracket to just past its end, so that
  /// `text.substr(from, to - from)` is the element byte for byte, whatever it holds. Both are 0 when that is unknown.
  size_t from = 0, to = 0;
  /// The place in the list of the element that this one lies in; none for the root.
  std::optional<size_t> parent;

  std::optional<std::string_view> attribute(std::string_view key) const;
};

/// Every element in document order, or nothing when the text is not well formed. Unlike markup it is safe for text
/// from outside: it works out no expression, expands no entity of the document's own and opens no file.
std::optional<std::vector<XmlTag>> read_xml_tags(std::string_view text);

}  // namespace engine
