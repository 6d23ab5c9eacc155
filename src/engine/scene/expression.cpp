/*
 * Fills the braces in a text with variables and worked-out arithmetic. fill_in tries what stands
 * inside a pair of braces as a variable's name first, and hands it to Arithmetic only when no
 * variable has that name. Arithmetic is a recursive descent parser that computes while it reads:
 * comparison calls sum, sum calls product and product calls factor, so the deeper method binds
 * tighter. These four eat from the front of rest_, and errors go through the Origin with the whole
 * expression quoted.
 */
#include "engine/scene/expression.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/core/random.hpp"

namespace engine {
namespace {

constexpr std::string_view name_letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Variables& variables, const Origin& origin)
      : whole_(text), rest_(text), variables_(variables), origin_(origin) {}

  double value() {
    const double result = comparison();
    // Text left over means the grammar stopped early, as in "1 < 2 < 3", where the second
    // comparison is never read. Infinity and NaN, from 1/0 or sqrt(-1), are refused here too.
    if (!trimmed(rest_).empty() || !std::isfinite(result)) fail("it is not a number");
    // sin(180) comes out near 1e-16, and this makes it a plain 0.
    return std::abs(result) < 1e-9 ? 0 : result;
  }

 private:
  bool take(char sign) {
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double comparison() {
    const double left = sum();
    if (take('<')) return left < sum();
    if (take('>')) return left > sum();
    return left;
  }

  double sum() {
    // Looping instead of recursing groups from the left: 7-2-1 is 5-1, which is 4.
    for (double result = product();;) {
      if (take('+')) {
        result += product();
      } else if (take('-')) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  double product() {
    for (double result = factor();;) {
      if (take('*')) {
        result *= factor();
      } else if (take('/')) {
        result /= factor();
      } else if (take('%')) {
        result = std::fmod(result, factor());
      } else {
        return result;
      }
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('(')) return closed(comparison());
    // The failed take calls above have trimmed rest_, so a number would start at index 0.
    if (rest_.find_first_of("0123456789.") == 0) {
      double number = 0;
      rest_.remove_prefix(std::from_chars(rest_.begin(), rest_.end(), number).ptr - rest_.begin());
      return number;
    }
    const std::string_view name = rest_.substr(0, rest_.find_first_not_of(name_letters));
    rest_.remove_prefix(name.size());
    if (take('(')) {
      // Read in its own statement, since C++ does not fix the order in which a call's arguments
      // are worked out.
      const double first = comparison();
      return closed(call(name, first, take(',') ? comparison() : 0));
    }
    const std::string* text = variables_(name);
    if (!text) fail(fmt::format("there is no variable \"{}\"", name));
    const auto number = parse<float>(*text);
    if (!number) fail(fmt::format("{} is \"{}\", not a number", name, *text));
    return *number;
  }

  double closed(double result) {
    if (!take(')')) fail("a bracket is not closed");
    return result;
  }

  double call(std::string_view function, double a, double b) const {
    constexpr double radians = std::numbers::pi / 180;
    if (function == "sin") return std::sin(a * radians);
    if (function == "cos") return std::cos(a * radians);
    if (function == "tan") return std::tan(a * radians);
    if (function == "abs") return std::abs(a);
    if (function == "floor") return std::floor(a);
    if (function == "sqrt") return std::sqrt(a);
    if (function == "min") return std::min(a, b);
    if (function == "max") return std::max(a, b);
    if (function == "rand") return Random{static_cast<uint32_t>(std::lround(a * 101 + b * 100'003))}.value();
    fail(fmt::format("there is no function \"{}\"", function));
  }

  [[noreturn]] void fail(std::string_view why) const {
    origin_.fail(fmt::format("cannot work out {{{}}}: {}", whole_, why));
  }

  std::string_view whole_;
  std::string_view rest_;
  const Variables& variables_;
  const Origin& origin_;
};

}  // namespace

std::string fill_in(std::string_view text, const Variables& variables, const Origin& origin) {
  std::string result;
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) origin.fail(fmt::format("\"{}\" has an open brace", text));
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::string* variable = variables(inside);
    result += text.substr(0, open);
    // A variable is read as a float, so 0.1 arrives as 0.10000000149; seven digits print it as 0.1
    // again.
    result += variable ? *variable : fmt::format("{:.7g}", Arithmetic{inside, variables, origin}.value());
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace engine
