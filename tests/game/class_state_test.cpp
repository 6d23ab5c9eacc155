// Every class-level value of the game is put back before each test, or left out for a reason: a value that a new class
// adds and the table forgets would carry one test's state into the next that runs in the same process.

#include <fstream>
#include <regex>
#include <set>

#include "support/game_test.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Kinds of class-level value that need no entry, by how their type starts.
const std::vector<std::pair<std::string_view, std::string_view>> kinds_left_out{
    {"Ref<", "clearing the scene tree empties it"},
    {"Event<", "each behaviour that listens leaves it as it is disabled"},
};

/// The text without comments, and with string and character literals emptied.
std::string code_of(std::string_view text) {
  std::string code;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at, 2) == "//") {
      at = std::min(text.find('\n', at), text.size()) - 1;
    } else if (text.substr(at, 2) == "/*") {
      at = std::min(text.find("*/", at), text.size()) + 1;
    } else if (text.substr(at, 2) == "R\"") {
      const size_t open = text.find('(', at);
      const std::string close = fmt::format("){}\"", text.substr(at + 2, open - at - 2));
      at = text.find(close, open) + close.size() - 1;
      code += "\"\"";
    } else if (text[at] == '"' || (text[at] == '\'' && (at == 0 || !std::isalnum(text[at - 1])))) {
      // A quote after a digit separates digits.
      const char quote = text[at];
      while (++at < text.size() && text[at] != quote) at += text[at] == '\\';
      code += quote;
      code += quote;
    } else {
      code += text[at];
    }
  }
  return code;
}

/// Splits at the commas that no bracket encloses.
std::vector<std::string> outer_parts(std::string_view text) {
  std::vector<std::string> parts{""};
  int depth = 0;
  for (const char letter : text) {
    depth += (letter == '(' || letter == '[' || letter == '{' || letter == '<') -
             (letter == ')' || letter == ']' || letter == '}' || letter == '>');
    if (letter == ',' && depth == 0) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

struct Declared {
  std::string name;  ///< "Class::value"
  std::string type;
  std::string where;
};

/// The class-level values declared in a file's code: the static data members of its classes. The code is formatted, so
/// a member stands two columns in from its class, and a class ends at "};" in the class's own column.
std::vector<Declared> class_level_values(const std::string& code, const std::string& file) {
  const std::regex opens{R"(^( *)(?:class|struct|union) +(\w+)\b[^;]*\{ *$)"}, closes{R"(^( *)\};)"},
      member{R"(^( *)(?:static +inline|inline +static|static) +(.*)$)"};
  std::vector<std::pair<size_t, std::string>> classes;  // column and name, innermost last
  std::vector<Declared> found;
  std::istringstream lines{code};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (std::regex_search(line, match, opens)) {
      classes.emplace_back(match.length(1), match.str(2));
    } else if (std::regex_search(line, match, closes)) {
      if (!classes.empty() && classes.back().first == static_cast<size_t>(match.length(1))) classes.pop_back();
    } else if (std::regex_search(line, match, member) && !classes.empty() &&
               static_cast<size_t>(match.length(1)) == classes.back().first + 2) {
      // The whole declaration, which may go on over lines, up to its semicolon outside brackets.
      std::string declaration = match.str(2);
      const auto unclosed = [&] {
        int depth = 0;
        for (const char letter : declaration)
          depth += (letter == '(' || letter == '{') - (letter == ')' || letter == '}');
        return depth > 0 || declaration.find(';') == std::string::npos;
      };
      while (unclosed() && std::getline(lines, line)) declaration += " " + line;
      if (declaration.starts_with("constexpr") || declaration.starts_with("const ") ||
          declaration.starts_with("void ") || declaration.starts_with("auto "))
        continue;
      const std::vector<std::string> parts = outer_parts(declaration.substr(0, declaration.rfind(';')));
      // "TYPE name = ..., name2 = ...": the first part holds the type, and a function shows a bracket after its name.
      const std::smatch first = [&] {
        std::smatch named;
        std::regex_search(parts[0], named, std::regex{R"(^(.*?[>\w\s*&])\s*([*&]?)\s*(\w+)\s*(=|\{|\[|\(|$))"});
        return named;
      }();
      if (first.empty() || first.str(4) == "(" || first.str(2) == "&") continue;  // a function, or another's alias
      std::string owner;
      for (const auto& [column, name] : classes) owner += name + "::";
      const std::string type{trimmed(first.str(1))};
      for (size_t part = 0; part < parts.size(); ++part) {
        std::smatch named;
        const std::string& text = part == 0 ? parts[0] : parts[part];
        if (part == 0) {
          named = first;
        } else if (!std::regex_search(text, named, std::regex{R"(^\s*()([*&]?)\s*(\w+))"})) {
          continue;
        }
        found.push_back({owner + named.str(3), type, fmt::format("{}:{}", file, number)});
      }
    }
  }
  return found;
}

/// The classes that derive from a class template with themselves as its argument, as `MuteMusic` from
/// `MuteButton<MuteMusic>`, by template: each has a set of the template's class-level values of its own.
std::map<std::string, std::vector<std::string>> instances_in(const std::string& code) {
  std::map<std::string, std::vector<std::string>> instances;
  const std::regex derives{R"((?:class|struct)\s+(\w+)\b[^;{]*?:[^;{]*?\b(\w+)<\s*\1\s*>)"};
  for (std::sregex_iterator match{code.begin(), code.end(), derives}, end; match != end; ++match)
    instances[match->str(2)].push_back(match->str(1));
  return instances;
}

std::vector<Declared> the_games_class_level_values() {
  std::vector<Declared> declared;
  std::string all_code;
  for (const auto& entry : fs::recursive_directory_iterator{fs::path{TESTS_FOLDER} / "../src/game"}) {
    if (entry.path().extension() != ".hpp" && entry.path().extension() != ".cpp") continue;
    std::ifstream in{entry.path()};
    const std::string code = code_of(std::string{std::istreambuf_iterator<char>{in}, {}});
    for (Declared& value : class_level_values(code, entry.path().filename().string()))
      declared.push_back(std::move(value));
    all_code += code;
  }
  std::vector<Declared> found;
  const auto instances = instances_in(all_code);
  for (const Declared& value : declared) {
    const std::string owner = value.name.substr(0, value.name.rfind("::"));
    const auto of_template = instances.find(owner.substr(owner.rfind(':') + 1));
    if (of_template == instances.end()) {
      found.push_back(value);
      continue;
    }
    for (const std::string& instance : of_template->second)
      found.push_back({instance + value.name.substr(owner.size()), value.type, value.where});
  }
  return found;
}

TEST(ClassState, EveryClassLevelValueIsPutBackBeforeEachTestOrLeftOutForAReason) {
  const std::set<std::string, std::less<>> kept{class_state_kept().begin(), class_state_kept().end()};
  std::set<std::string, std::less<>> declared;
  for (const Declared& value : the_games_class_level_values()) {
    declared.insert(value.name);
    const auto kind = std::ranges::find_if(kinds_left_out, [&](const auto& left_out) {
      return value.type.starts_with(left_out.first) ||
             value.type.find(" " + std::string{left_out.first}) != std::string::npos;
    });
    if (kind != kinds_left_out.end() || kept.contains(value.name) || class_state_left_out().contains(value.name))
      continue;
    ADD_FAILURE() << value.name << " (" << value.type << ", " << value.where
                  << ") is a class-level value that the table in tests/support/class_state.cpp neither puts back "
                     "nor leaves out with its reason";
  }
  // So that the search itself cannot quietly miss what it looks for.
  for (const std::string& name : kept) EXPECT_TRUE(declared.contains(name)) << name << " is kept but was not found";
  for (const auto& [name, why] : class_state_left_out())
    EXPECT_TRUE(declared.contains(name)) << name << " is left out (" << why << ") but was not found";
}

}  // namespace
}  // namespace game
