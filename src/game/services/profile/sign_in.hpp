#pragma once

#include "game/prelude.hpp"

namespace game {

/// Remembers whether a games-service sign-in has succeeded. There is no such service, so none ever does.
class PlayServicesController final : public Behaviour {
 public:
  static inline Ref<PlayServicesController> instance;

  bool IsCheckedSignIn = false;
  std::array<std::string, 10> AchievementIds;
  std::vector<int> UnlockAchievementsInLvls;
  bool mAuthenticating = false;

  static void describe(Reflection<PlayServicesController>& r);
  /// Only the first call does anything.
  void CheckAutoSignIn();
  void SignIn() { log::debug("signing in"); }
  void SignInCallback(bool success);
  void ShowLeaderBoards() {}
  void ShowAchievements() {}
  void Check_UnlockAchievement(int /*LvlNo*/) {}
  void SubmitScoreToLB(int /*score*/) {}

 private:
  void on_create() override { instance = this; }
};

class emailValidator final : public Behaviour {
 public:
  /// Letters, digits, hyphens and dots on both sides of one at sign, not beginning with a dot, and ending in a
  /// well-known top-level domain or any two letters. It takes time in proportion to the length.
  static bool IsValidEmail(std::string_view email);
};

struct FriendsDetails {
  std::string ID, FirstName, ImageURL;
};

struct RequestData {
  std::string SenderName, SenderID, AskingFor, RequestID;
  bool IsSelected = false;
};

}  // namespace game
