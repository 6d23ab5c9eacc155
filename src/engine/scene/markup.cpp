/*
 * Turns XML with templates, variables, styles, conditions and loops into a plain tree of elements.
 * Parser makes an Element tree of the text as written, which is cached for files; expand_root then
 * walks it with a chain of Scopes and builds a second tree, leaving the first untouched.
 * expand_children is the centre: it acts on let, use, repeat and when, and copies other elements
 * with their braces filled in. A template's result is appended to the same output list, and patch
 * then lays the use element's own content over it.
 */
#include "engine/scene/markup.hpp"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/scene/expression.hpp"

namespace engine::markup {
namespace {

constexpr int deepest_template = 32;

/// Turns XML into elements as they were written, with their lines.
class Parser {
 public:
  Parser(std::string_view xml, std::string_view file) : xml_(xml), file_(file) {}

  Element root() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml_.data(), xml_.size());
    if (!result) origin_at(result.offset).fail(result.description());
    return convert(document.document_element());
  }

 private:
  /// Offsets only grow, so each line break is counted once.
  Origin origin_at(ptrdiff_t offset) {
    for (; counted_ < std::min<size_t>(offset, xml_.size()); ++counted_) line_ += xml_[counted_] == '\n';
    return {file_, line_};
  }

  Element convert(pugi::xml_node node) {
    // The origin is taken before the children are converted, which keeps the offsets growing as
    // origin_at needs.
    Element element{.name = node.name(), .text = node.text().get(), .origin = origin_at(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (element.find(attribute.name())) element.fail(fmt::format("\"{}\" is given twice", attribute.name()));
      element.set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(convert(child));
    }
    return element;
  }

  std::string_view xml_;
  std::string_view file_;
  size_t counted_ = 0;
  int line_ = 1;
};

/// Files as parsed, before their templates and variables are filled in. A reference lasts until the next scene change
/// at least, which is longer than any expansion takes.
const Element& as_written(const resources::File& file) {
  return *resources::cached<Element>(file.path, [&] {
    return std::make_shared<Element>(Parser{file.read(), file.path}.root());
  });
}

/// Variables reach everything inside the element that sets them, the templates used there too.
struct Scope {
  // Points at a scope that belongs to a caller, so a Scope must not outlive the one it was made
  // from.
  const Scope* outer = nullptr;
  std::shared_ptr<const Origin> used_at;
  int depth = 0;
  Element variables;

  Scope inner() const { return {this, used_at, depth}; }
  Origin origin_of(const Element& written) const { return {written.origin.file, written.origin.line, used_at}; }

  const std::string* find(std::string_view name) const {
    const std::string* value = variables.find(name);
    return value || !outer ? value : outer->find(name);
  }

  std::string filled(const std::string& text, const Element& written) const {
    if (text.find('{') == std::string::npos) return text;
    return fill_in(
        text, [this](std::string_view name) { return find(name); }, origin_of(written));
  }

  void define_all(const Element& written) {
    // Set one by one, so a later attribute can use an earlier one: a="2" b="{a*3}" makes b 6.
    for (const auto& attribute : written.attributes) variables.set(attribute.name, filled(attribute.value, written));
  }

  /// A template's attributes are its parameters: each takes the given value, or else its default.
  void bind(const Element& written_template, const Element& given) {
    for (const auto& parameter : written_template.attributes) {
      const std::string* value = given.find(parameter.name);
      // A given value is taken as it stands, while a default is filled in here and may use
      // parameters bound before it.
      variables.set(parameter.name, value ? *value : filled(parameter.value, written_template));
    }
  }
};

/// The variables and styles of styles.xml, which every file sees.
struct Shared {
  Element written;  ///< its own copy, as parsed files are let go of
  Scope scope;
  // These point into written, so its children must not move and a Shared must not be copied once
  // they are set.
  std::map<std::string, const Element*, std::less<>> styles;

  Shared() {
    const resources::File* file = resources::find("styles", ".xml");
    if (!file) return;
    written = as_written(*file);
    for (const Element& child : written.children) {
      if (child.name == "let") {
        scope.define_all(child);
      } else if (child.name != "style" || !styles.emplace(child.get<std::string>("name"), &child).second) {
        child.fail("expected <let> or a <style> with a new name");
      }
    }
  }
};

const Shared& shared() {
  static const Shared instance;
  return instance;
}

/// "a=b" holds when both sides are the same text; anything else unless it is empty, "false" or "0".
bool holds(std::string_view condition) {
  if (const auto sides = split(condition, '='); sides.size() == 2) return trimmed(sides[0]) == trimmed(sides[1]);
  return !condition.empty() && condition != "false" && condition != "0";
}

bool is_wanted(const Element& written, const Scope& scope) {
  const std::string* when = written.find("if");
  const std::string* unless = written.find("unless");
  return (!when || holds(scope.filled(*when, written))) && (!unless || !holds(scope.filled(*unless, written)));
}

void copy_attributes(Element& element, const Element& written, const Scope& scope) {
  // Styles go first so that the element's own attributes replace theirs, and of two styles the
  // later one wins. They are filled in with the scope of the element that uses them, and a style
  // may name further styles.
  if (const std::string* names = written.find("style")) {
    const std::string filled = scope.filled(*names, written);
    for (const std::string_view name : words(filled)) {
      const auto style = shared().styles.find(name);
      if (style == shared().styles.end()) element.fail(fmt::format("there is no style \"{}\"", name));
      copy_attributes(element, *style->second, scope);
    }
  }
  for (const auto& [name, value, was_read] : written.attributes) {
    const bool is_directive = name == "style" || name == "if" || name == "unless";
    if (!is_directive && !(written.name == "style" && name == "name")) element.set(name, scope.filled(value, written));
  }
}

Element head_of(const Element& written, const Scope& scope) {
  Element element{
      .name = written.name, .text = scope.filled(written.text, written), .origin = scope.origin_of(written)};
  copy_attributes(element, written, scope);
  return element;
}

void expand_children(const Element& written, const Scope& outer, std::vector<Element>& out);

Element* find_object(Element& root, std::string_view name) {
  for (Element& child : root.children) {
    if (child.name != "object") continue;
    if (child.get<std::string>("name", "") == name) return &child;
    if (Element* found = find_object(child, name)) return found;
  }
  return nullptr;
}

/// Lays `changes` over an element: attributes replace, a component changes the one of its class, <in> reaches an
/// object further down, and anything else is added.
void patch(Element& element, Element changes) {
  for (auto& attribute : changes.attributes) {
    // What was already read, such as a parameter that the template took, is not laid over its root
    // as well.
    if (!attribute.was_read) element.set(attribute.name, std::move(attribute.value));
  }
  for (Element& change : changes.children) {
    const bool is_component = element.name == "object" && change.name != "object";
    // Only the first child with this name can be changed; further ones of the same class stay as
    // they are.
    const auto same = std::ranges::find(element.children, change.name, &Element::name);
    if (change.name == "in") {
      const auto name = change.get<std::string>("object");
      Element* inner = find_object(element, name);
      if (!inner) change.fail(fmt::format("the template has no object \"{}\"", name));
      patch(*inner, std::move(change));
    } else if (is_component && same != element.children.end()) {
      patch(*same, std::move(change));
    } else {
      element.children.push_back(std::move(change));
    }
  }
}

void expand_use(const Element& written, const Scope& scope, std::vector<Element>& out) {
  Element use = head_of(written, scope);
  // Expanded in the caller's scope, before the template's parameters exist, so these children
  // cannot see those.
  expand_children(written, scope, use.children);
  const auto path = use.get<std::string>("template");
  const resources::File* file = resources::find(path, ".xml");
  if (!file) use.fail(fmt::format("there is no template \"{}\"", path));
  // Each use adds one to depth, so a template that leads back to itself ends here at 32 instead of
  // exhausting the stack.
  if (scope.depth == deepest_template) use.fail(fmt::format("the template \"{}\" uses itself", path));

  Scope inner{&scope, std::make_shared<Origin>(use.origin), scope.depth + 1};
  inner.bind(as_written(*file), use);
  const size_t first = out.size();
  expand_children(as_written(*file), inner, out);
  if (out.size() == first + 1) return patch(out.back(), std::move(use));
  // With no single root to lay them on, attributes that nothing read would be lost, so they are
  // errors.
  use.reject_unread();
  if (!use.children.empty()) use.fail("only a template with one root element can be added to");
}

void expand_repeat(const Element& written, const Scope& scope, std::vector<Element>& out) {
  const Element repeat = head_of(written, scope);
  const auto variable = repeat.get<std::string>("var", "i");
  std::vector<std::string> values = repeat.list<std::string>("over");
  if (!repeat.find("over")) {
    const int first = repeat.get("from", 0);
    // From 2 with a count of 3 gives 2 + 3 - 1 = 4, hence 2, 3 and 4; a count of 0 ends before it
    // starts.
    const int last = repeat.find("count") ? first + repeat.get<int>("count") - 1 : repeat.get<int>("to");
    for (int n = first; n <= last; ++n) values.push_back(to_text(n));
  }
  // This also refuses mixed forms, such as from beside over or to beside count, as one of them is
  // never read.
  repeat.reject_unread();
  Scope inner = scope.inner();
  for (int index = 0; std::string & value : values) {
    inner.variables.set(variable, std::move(value));
    // Counts from 0 whatever the values are: over three names, i_index is 0, 1 and 2.
    inner.variables.set(variable + "_index", to_text(index++));
    expand_children(written, inner, out);
  }
}

void expand_children(const Element& written, const Scope& outer, std::vector<Element>& out) {
  // A scope of its own ends each let with its parent element; within that, it reaches only what
  // comes after it.
  Scope scope = outer.inner();
  for (const Element& child : written.children) {
    if (!is_wanted(child, scope)) continue;
    if (child.name == "let") {
      scope.define_all(child);
    } else if (child.name == "use") {
      expand_use(child, scope, out);
    } else if (child.name == "repeat") {
      expand_repeat(child, scope, out);
    } else if (child.name == "when") {
      expand_children(child, scope, out);
    } else {
      out.push_back(head_of(child, scope));
      // The recursion adds to the new element's list and not to out, so out.back() stays valid.
      expand_children(child, scope, out.back().children);
    }
  }
}

/// A file that is loaded by path takes its parameters from the path's query.
Element expand_root(const Element& written, std::string_view query) {
  Scope scope = shared().scope.inner();
  for (const std::string_view setting : split(query, '&')) {
    const size_t sign = std::min(setting.find('='), setting.size());
    // "n=5" sets n to 5, and a setting without a sign, such as "n", sets empty text.
    scope.variables.set(setting.substr(0, sign), std::string{setting.substr(std::min(sign + 1, setting.size()))});
  }
  // bind writes to scope.variables while it reads the given values, so it gets a copy of them.
  scope.bind(written, Element{scope.variables});
  Element root{.name = written.name, .origin = written.origin};
  // Only declared parameters show on the root; other settings from the query can still be used as
  // variables. find cannot give null here, as bind has set each one.
  for (const auto& attribute : written.attributes) root.set(attribute.name, *scope.find(attribute.name));
  expand_children(written, scope, root.children);
  return root;
}

void append_to(pugi::xml_node parent, const Element& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& attribute : element.attributes) {
    node.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
  }
  for (const Element& child : element.children) append_to(node, child);
}

}  // namespace

Asset<Element> load(std::string_view path, std::string_view extension) {
  const resources::File* file = resources::find(path, extension);
  if (!file) return nullptr;
  // Without a question mark, size - 1 + 1 starts the substring at the end and the query is empty.
  const std::string_view query = path.substr(std::min(path.find('?'), path.size() - 1) + 1);
  // The question mark is there even with an empty query, which keeps this entry apart from the one
  // that as_written caches under the bare path.
  return resources::cached<Element>(fmt::format("{}?{}", file->path, query),
                                    [&] { return std::make_shared<Element>(expand_root(as_written(*file), query)); });
}

Element from_text(std::string_view xml) { return expand_root(Parser{xml, "text"}.root(), {}); }

std::string to_xml(const Element& element) {
  pugi::xml_document document;
  append_to(document, element);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace engine::markup
