/*
 * Keeps a stored flag of whether a sign-in has succeeded, and checks the form of email addresses
 * by their text alone. The automatic check runs once for each controller and asks for a sign-in
 * only when the flag was never set; the callback sets it. The email check is separate and keeps no
 * state.
 */
#include "game/services/profile/sign_in.hpp"

namespace game {
namespace {

constexpr std::string_view signed_in_key = "IsGoogleAuthenticate";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_plain_name(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return is_letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
}

bool is_top_level_domain(std::string_view text) {
  static const std::vector<std::string_view> known =
      words("com edu info gov int mil net org biz name museum coop aero pro tv");
  // Any two letters pass as a country code would, without being looked up; longer endings must be
  // in the list.
  return (text.size() == 2 && std::ranges::all_of(text, is_letter)) || std::ranges::count(known, text) > 0;
}

}  // namespace

static const Register<PlayServicesController, emailValidator> registered;

void PlayServicesController::describe(Reflection<PlayServicesController>& r) {
  r.field("UnlockAchievementsInLvls", &PlayServicesController::UnlockAchievementsInLvls);
  r.action("CheckAutoSignIn", &PlayServicesController::CheckAutoSignIn)
      .action("SignIn", &PlayServicesController::SignIn);
}

void PlayServicesController::CheckAutoSignIn() {
  // The flag is set as it is read, so a second call returns here even if the first led to no
  // sign-in.
  if (std::exchange(IsCheckedSignIn, true)) return;
  log::debug("checking for an earlier sign-in");
  if (settings::get_string(signed_in_key, "false") == "false") {
    log::debug("never signed in");
    return SignIn();
  }
  log::debug("signed in before");
  log::debug("the service authenticates in the background");
}

void PlayServicesController::SignInCallback(bool success) {
  log::debug("the sign-in {}", success ? "succeeded" : "failed");
  // A failure leaves the stored value alone, so an earlier success is not forgotten.
  if (success) settings::set_string(signed_in_key, "true");
}

bool emailValidator::IsValidEmail(std::string_view email) {
  const std::vector<std::string_view> halves = split(email, '@');
  if (halves.size() != 2 || !is_plain_name(halves[0]) || halves[0].starts_with('.')) return false;
  const std::string_view host = halves[1];
  const size_t dot = host.rfind('.');
  // The last dot divides the host: "a.b.uk" gives "a.b" and "uk" and passes. A host without a dot
  // fails, and so does ".com", since the part before its dot is empty.
  return dot != std::string_view::npos && is_plain_name(host.substr(0, dot)) &&
         is_top_level_domain(host.substr(dot + 1));
}

}  // namespace game
