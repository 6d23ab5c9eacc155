#pragma once

#include "game/prelude.hpp"

namespace game {

/// The language page: open on the first run, and afterwards it applies the stored choice and hides itself.
class SetLanguage final : public Behaviour {
 public:
  std::vector<std::string> Languages = std::vector<std::string>(16);
  /// The mark beside each language.
  std::vector<Ref<Object>> Ticks;

  static void describe(Reflection<SetLanguage>& r);
  void ChangeLanguage(int LanguageID);

 private:
  void on_create() override;
  /// Answers the language that was applied: 0 for one outside the list.
  int apply(int language_id) const;
};

/// Leaves full screen for a second on the first run, and remembers that it did.
class FullScreenController final : public Behaviour {
 public:
  void ShowFullScreen();

 private:
  void on_create() override;
};

}  // namespace game
