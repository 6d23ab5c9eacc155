#pragma once

#include <string>
#include <vector>

#include "engine/scene/reflection.hpp"

namespace engine {

/// A field of actions that a scene binds, run in order: `tap="Menu.Close; Garage.Open(2)@Pages/Garage"`, or one child
/// element each: `<tap call="Garage.Open(2)" on="Pages/Garage"/>`.
///
/// Without a place, a call goes to the nearest object with that class. The place "live" means whichever instance is
/// active when the call is made, if any. Any object answers `Object.show`, `hide`, `toggle` and `destroy`, and any
/// class `enable` and `disable`. The argument "?" passes on the control's value.
class Calls {
 public:
  void run(const Argument& value = {}) const;
  bool empty() const { return calls_.empty(); }
  /// Each as "Class.Method" or "Class.Method(argument)".
  std::vector<std::string> descriptions() const;
  /// Binds a call from code.
  void add(std::string description, std::function<void()> call);
  void clear() { calls_.clear(); }

  void read(const Reading& reading, std::string_view text);
  void read_element(const Reading& reading);
  void remap(const Copies& copies);

 private:
  struct Call {
    std::string description;
    Ref<Object> object;
    std::optional<Argument> argument;  // nothing: the control's value
    std::function<void(Object*, const Argument&)> run;
  };

  void bind(const Reading& reading, std::string_view call, std::string_view place);

  std::vector<Call> calls_;
};

}  // namespace engine
