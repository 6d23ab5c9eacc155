/*
 * Reads a script line by line and carries out each as a command on the session. `Words` splits a
 * line and hands out its arguments in order, the table in `commands` pairs each name with its
 * action, and `run_line` prepares the session as the command's kind asks before running it.
 * Actions take their own arguments from the shared `Words`, so whatever they leave over is an
 * error. Any failure is thrown, and `run_script` adds the line's number and text to it.
 */
#include "drive/script.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <sstream>

#include "drive/gestures.hpp"
#include "drive/rider/test_rider.hpp"
#include "drive/view.hpp"
#include "engine/engine.hpp"
#include "engine/platform/key_names.hpp"

namespace drive {
namespace {

// The failure message of `until` spells this number out, so change both together.
constexpr float patience_seconds = 30;

/// The words after a command's name.
class Words {
 public:
  // A `#` where a word would begin ends the line; inside a word or in quotes it is kept. So `set
  // string name "Ann Lee" # note` gives four words, the last with its space.
  explicit Words(const std::string& line) {
    std::istringstream stream{line};
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words_.push_back(word);
  }

  bool empty() const { return next_ == words_.size(); }
  template <class T = std::string>
  T take() {
    // The position moves on only after the word has parsed, so the message can still name the word
    // at fault.
    if (empty()) throw Failure{"an argument is missing"};
    const auto value = parse<T>(words_[next_]);
    if (!value) throw Failure{fmt::format("cannot make sense of \"{}\"", words_[next_])};
    return ++next_, *value;
  }
  // Uses the word up only if it matches; otherwise it stays for the next reader.
  bool take_if(std::string_view word) { return !empty() && words_[next_] == word && ++next_; }
  // The braces matter: they fix the order of the two reads, x before y, which call arguments in
  // parentheses would not.
  Vec2 take_place() { return flipped({take<float>(), take<float>()}); }
  // The result points into this object's own words, so it must not outlive it.
  std::span<const std::string> take_all() { return std::span{words_}.subspan(std::exchange(next_, words_.size())); }
  // Words are joined by single spaces, so wider gaps survive only inside quotes.
  std::string take_text() { return fmt::format("{}", fmt::join(take_all(), " ")); }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

bool any_contains(const std::vector<std::string>& lines, const std::string& part) {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The equals sign keeps a stored text "missing" apart from a key that is not there. A script
// therefore writes `expect stored coins = 5` or `expect stored coins missing`.
std::string stored_text(const std::string& key) {
  const std::optional<settings::Value> value = settings::get(key);
  if (!value) return "missing";
  if (const auto* text = std::get_if<std::string>(&*value)) return "= " + *text;
  return "= " +
         (std::holds_alternative<int>(*value) ? to_text(std::get<int>(*value)) : to_text(std::get<float>(*value)));
}

/// What `until` waits for and `expect` demands.
std::function<bool()> take_condition(Session& session, Words& words) {
  // The rest of the line is a condition in its own right, so a second `no` cancels the first.
  if (words.take_if("no")) return std::not_fn(take_condition(session, words));
  const std::string kind = words.take();
  const std::string key = kind == "stored" ? words.take() : "";
  // Takes all that is left, which may be nothing. An empty part is found in any line, so `text`
  // and `log` then hold as soon as there is a line at all.
  const std::string part = words.take_text();
  // The conditions copy their texts, because `until` tests them again frame after frame; only
  // `log` keeps a reference, to the session.
  if (kind == "stored") return [key, part] { return stored_text(key) == part; };
  if (kind == "scene") return [part] { return scenes::active_name() == part; };
  if (kind == "text") return [part] { return any_contains(visible_texts(), part); };
  if (kind == "object") return [part] { return find_object(part) != nullptr; };
  if (kind == "clear") return [part] { return lies_clear(part); };
  if (kind == "log") return [part, &session] { return any_contains(session.recent_lines(), part); };
  throw Failure{fmt::format("there is no condition \"{}\"", kind)};
}

// A string takes the rest of the line and may be empty, while a number takes one word and leaves
// any others to be reported by `run_line`.
void set(Session&, Words& words) {
  const std::string type = words.take(), key = words.take();
  if (type == "int") {
    settings::set_int(key, words.take<int>());
  } else if (type == "float") {
    settings::set_float(key, words.take<float>());
  } else if (type == "string") {
    settings::set_string(key, words.take_text());
  } else {
    throw Failure{"a stored value is an int, a float or a string"};
  }
}

void shot(Session& session, Words& words) {
  const std::string path = words.take();
  const std::vector<uint8_t> png = encode_png(session.draw().read_pixels());
  std::ofstream file{path, std::ios::binary};
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Flushing here brings out a failed write while it can still be reported; a file that never
  // opened fails the same test.
  if (!file.flush()) throw Failure{fmt::format("cannot write {}", path)};
}

void list_controls(Session& session, Words&) {
  for (const VisibleControl& control : visible_controls()) {
    // Flipped as `take_place` flips its input, so the printed corner is in the terms in which a
    // script gives places.
    const Size corner{glm::round(flipped(control.rect.at({0, 1})))}, size{glm::round(control.rect.size())};
    session.print("control", trimmed(fmt::format("{} {} {} {} {} {}", corner.x, corner.y, size.x, size.y, control.name,
                                                 fmt::join(control.calls, " "))));
  }
}

void where(Session& session, Words& words) {
  const std::string name = words.take_text();
  const Object* object = find_object(name);
  if (!object) throw Failure{fmt::format("no active object is named \"{}\"", name)};
  session.print("where",
                fmt::format("{} at {} turned {}", name, to_text(object->position()), to_text(object->euler())));
}

void feed_key(Words& words, bool down) {
  // A name that stands for no key feeds nothing and is not an error.
  if (const auto key = key_named(words.take_text())) input::feed::key(*key, down);
}

// Options may come in any order, and a repeated one overrides the earlier. The first unknown word
// ends the list and is left for `run_line` to reject.
RideOptions take_ride_options(Words& words) {
  RideOptions options;
  for (;;) {
    if (words.take_if("throttle")) {
      options.throttle_only = true;
    } else if (words.take_if("trace")) {
      options.trace = true;
    } else if (words.take_if("framing")) {
      options.framing = true;
    } else if (words.take_if("late")) {
      // A negative delay counts as none.
      options.late = std::max(words.take<float>(), 0.f);
    } else if (words.take_if("to")) {
      options.stop_at = words.take<float>();
    } else {
      return options;
    }
  }
}

struct Command {
  // Tells `run_line` what must happen first: nothing, starting the session, or starting it and
  // noting that input was given.
  enum class Kind { before_start, looks, acts };

  Kind kind;
  std::function<void(Session&, Words&)> run;
};

// Built once, at the first call, and shared from then on.
const std::map<std::string, Command>& commands() {
  using enum Command::Kind;
  // clang-format off
  static const std::map<std::string, Command> table{
      {"set", {before_start, set}},
      {"get", {before_start, [](Session& s, Words& w) {
         const std::string key = w.take();
         s.print("get", key + " " + stored_text(key));
       }}},
      {"wait", {looks, [](Session& s, Words& w) {
         s.run_frames(round_to_int(w.take<float>() * game_time::frames_per_second));
       }}},
      {"until", {looks, [](Session& s, Words& w) {
         if (!s.run_until(take_condition(s, w), patience_seconds)) throw Failure{"it did not happen in 30 s"};
       }}},
      {"expect", {looks, [](Session& s, Words& w) {
         if (!take_condition(s, w)()) throw Failure{"it is not so"};
       }}},
      {"scene", {looks, [](Session& s, Words&) { s.print("scene", scenes::active_name()); }}},
      {"texts", {looks, [](Session& s, Words&) {
         for (const std::string& text : visible_texts()) s.print("text", text);
       }}},
      {"controls", {looks, list_controls}},
      {"keys", {looks, [](Session& s, Words&) {
         constexpr std::array types{"int", "float", "string"};
         // A key whose type is not known is listed as "any".
         for (const auto& [key, type] : settings::keys_read()) s.print("key", fmt::format("{} {}", type ? types[*type] : "any", key));
       }}},
      {"where", {looks, where}},
      {"shot", {looks, shot}},
      {"skip", {looks, [](Session& s, Words& w) { s.skip_clock(std::chrono::seconds{w.take<int>()}); }}},
      {"tap", {acts, [](Session& s, Words& w) { tap(s, locate(w.take_all())); }}},
      {"drag", {acts, [](Session& s, Words& w) {
         const Vec2 from = w.take_place(), to = w.take_place();
         drag(s, from, to, w.take<int>());
       }}},
      {"press", {acts, [](Session&, Words& w) {
         // The finger is read in a statement of its own, since the order in which a call's
         // arguments are evaluated is not fixed and both come from the same words.
         const int finger = w.take<int>();
         input::feed::press(finger, locate(w.take_all()));
       }}},
      {"move", {acts, [](Session&, Words& w) {
         const int finger = w.take<int>();
         input::feed::move(finger, w.take_place());
       }}},
      {"release", {acts, [](Session&, Words& w) { input::feed::release(w.take<int>()); }}},
      {"key", {acts, [](Session& s, Words& w) {
         const auto key = key_named(w.take_text());
         // An unknown key still lets two frames pass.
         key ? tap(s, *key) : s.run_frames(2);
       }}},
      {"hold", {acts, [](Session&, Words& w) { feed_key(w, true); }}},
      {"let", {acts, [](Session&, Words& w) { feed_key(w, false); }}},
      {"type", {acts, [](Session& s, Words& w) {
         input::feed::text(w.take_text());
         s.run_frames();
       }}},
      {"focus", {acts, [](Session& s, Words& w) { s.set_focus(w.take<bool>()); }}},
      {"resize", {acts, [](Session& s, Words& w) {
         s.resize(parse_window_size(w.take()));
         s.run_frames();
       }}},
      {"ride", {acts, [](Session& s, Words& w) { ride(s, take_ride_options(w)); }}},
      {"monkey", {acts, [](Session& s, Words& w) { monkey(s, w.take<int>()); }}},
  };
  // clang-format on
  return table;
}

// Takes the words by value, as running the command uses them up. A blank line or a bare comment
// has none and does nothing.
void run_line(Session& session, Words words) {
  if (words.empty()) return;
  const std::string name = words.take();
  const auto command = commands().find(name);
  if (command == commands().end()) throw Failure{fmt::format("there is no command \"{}\"", name)};
  // Commands that may come before the start leave the session alone, so `set` can put values in
  // place before the first scene loads.
  if (command->second.kind != Command::Kind::before_start) session.start();
  if (command->second.kind == Command::Kind::acts) session.note_input();
  command->second.run(session, words);
  // This comes after the command has run, so `scene now` prints the scene and then fails.
  if (!words.empty()) throw Failure{fmt::format("\"{}\" is one word too many", words.take())};
}

}  // namespace

// Lines count from 1, blank ones and comments included, so the number matches what an editor
// shows. The first failure ends the script.
void run_script(Session& session, std::istream& script) {
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      run_line(session, Words{line});
    } catch (const std::exception& problem) {
      throw Failure{fmt::format("line {} ({}): {}", number, trimmed(line), problem.what())};
    }
  }
}

}  // namespace drive
