#include <regex>

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

/// Every menu and a ride, listing the keys that the game reads as it goes.
std::string tour() { return resources::File{TESTS_FOLDER "/journeys/every_menu_and_a_ride.txt"}.read(); }

struct Key {
  std::string name;
  /// "int", "float", "string", or "any" for a key whose presence alone is asked after.
  std::string type;
};

/// Every key that the output lists, whatever the part that read it.
std::vector<Key> keys_read_in(const std::string& output) {
  std::map<std::string, std::string> types;
  const std::regex line{"^key: (\\w+) (.*)$", std::regex::multiline};
  for (auto match = std::sregex_iterator{output.begin(), output.end(), line}; match != std::sregex_iterator{};
       ++match) {
    auto& type = types[(*match)[2]];
    if (type.empty() || type == "any") type = (*match)[1];
  }
  std::vector<Key> keys;
  for (const auto& [name, type] : types) keys.push_back({name, type});
  return keys;
}

std::string in_quotes(std::string_view text) { return fmt::format("\"{}\"", text); }

/// A `set` line that stores a bad value under the key.
using BadValue = std::string (*)(const Key&);

struct Case {
  std::string_view name;
  BadValue line;
};

const Case cases[]{
    {"WrongType",
     [](const Key& key) {
       return key.type == "string" ? fmt::format("set int {} 7", in_quotes(key.name))
                                   : fmt::format("set string {} 7", in_quotes(key.name));
     }},
    {"EmptyText", [](const Key& key) { return fmt::format("set string {} \"\"", in_quotes(key.name)); }},
    {"Garbage",
     [](const Key& key) { return fmt::format("set string {} \"}}{{<x y='%s'>;--\\\\ é\"", in_quotes(key.name)); }},
    {"Negative",
     [](const Key& key) {
       return key.type == "float"    ? fmt::format("set float {} -1e9", in_quotes(key.name))
              : key.type == "string" ? fmt::format("set string {} -1", in_quotes(key.name))
                                     : fmt::format("set int {} -2147483648", in_quotes(key.name));
     }},
    {"Huge",
     [](const Key& key) {
       return key.type == "float"    ? fmt::format("set float {} 3e38", in_quotes(key.name))
              : key.type == "string" ? fmt::format("set string {} 99999999999999999999", in_quotes(key.name))
                                     : fmt::format("set int {} 2147483647", in_quotes(key.name));
     }},
};

/// A closing part that prints every key's stored value and does not start the game.
std::string reading_back(const std::vector<Key>& keys) {
  std::string part = "\n#!\n";
  for (const Key& key : keys) part += fmt::format("get {}\n", in_quotes(key.name));
  return part;
}

std::string stored_value(std::string output, const Key& key) {
  output.insert(0, "\n");
  for (const std::string prefix : {fmt::format("get: {} = ", key.name), fmt::format("get: {} missing", key.name)}) {
    if (const size_t found = output.find("\n" + prefix); found != std::string::npos)
      return output.substr(found + 1, output.find('\n', found + 1) - found - 1);
  }
  return "unread";
}

class BadStoredValue : public testing::TestWithParam<Case> {};

// The keys are those that the tour itself reads, so a key that the game comes to read is covered with no change here.
// The tour is played once on sound settings, then again with half of the keys spoilt: every menu still opens, and a
// key that a second sound tour leaves alone is left alone by the spoilt one too.
TEST_P(BadStoredValue, LeavesEveryMenuAndARideOpenAndHarmsNoOtherKey) {
  const ScratchFolder sound_data;
  const Outcome sound = play_journey(tour(), sound_data.path());
  ASSERT_EQ(sound.status, 0) << sound.tail();
  const std::vector<Key> keys = keys_read_in(sound.output);
  ASSERT_GT(keys.size(), 40u) << "the tour reads too few keys for a tour of every menu";
  const std::string played_once = play_journey(reading_back(keys), sound_data.path()).output;
  const std::string played_twice = play_journey(tour() + reading_back(keys), sound_data.path()).output;

  // A family of keys, such as one count for each world and a copy of the last one played, is spoilt together.
  std::vector<std::string> families;
  for (const Key& key : keys) families.push_back(key.name.substr(0, key.name.rfind('_')));
  std::ranges::sort(families);
  families.erase(std::ranges::unique(families).begin(), families.end());
  const auto half_of = [&](const Key& key) {
    return (std::ranges::lower_bound(families, key.name.substr(0, key.name.rfind('_'))) - families.begin()) % 2;
  };
  for (const int spoilt_half : {0, 1}) {
    std::string spoiling = "\n#!\n";
    for (const Key& key : keys) {
      if (half_of(key) == spoilt_half) spoiling += GetParam().line(key) + "\n";
    }
    const ScratchFolder data;
    const Outcome spoilt = play_journey(tour() + spoiling + tour() + reading_back(keys), data.path());
    ASSERT_EQ(spoilt.status, 0) << spoilt.tail() << "\nwith these stored:" << spoiling;
    for (const Key& key : keys) {
      const std::string before = stored_value(played_once, key);
      if (half_of(key) == spoilt_half || stored_value(played_twice, key) != before) continue;
      EXPECT_EQ(stored_value(spoilt.output, key), before) << "with these stored:" << spoiling;
    }
  }
}

void PrintTo(const Case& spoiling, std::ostream* output) { *output << spoiling.name; }

INSTANTIATE_TEST_SUITE_P(All, BadStoredValue, testing::ValuesIn(cases),
                         [](const auto& test) { return std::string{test.param.name}; });

}  // namespace
}  // namespace game
