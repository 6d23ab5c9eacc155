/*
 * Holds the strings under which values are stored, in two separate sets, with thin typed wrappers
 * over the settings store. Single values pass straight through, while int arrays are encoded as
 * text and land in the same store as strings. The store is given just the key text, so a constant
 * can be renamed freely, but a changed string no longer reaches values stored under the old one.
 */
#pragma once

#include "game/prelude.hpp"

namespace game {

/// The current game's stored keys, and typed access to them. Nothing here asks for a save.
class PlayerPrefManager {
 public:
  static constexpr std::string_view levelsUnlocked = "levelsUnlocked_QX";
  static constexpr std::string_view levels_Wa_Unlocked = "levelsUnlocked_WA";
  static constexpr std::string_view levels_Wb_Unlocked = "levelsUnlocked_WB";
  // Ten ints each: 1 is locked.
  static constexpr std::string_view bikesUnlocked = "bikesUnlocked_QX";
  static constexpr std::string_view shirtsUnlocked = "shirtsUnlocked_QX";
  static constexpr std::string_view pantsUnlocked = "pantsUnlocked_QX";
  static constexpr std::string_view helmetsUnlocked = "helmetsUnlocked_QX";
  static constexpr std::string_view totalPacksUnlocked = "totalPacksUnlocked_QX";

  static constexpr std::string_view totalCoinsHave = "totalCoins_QX";
  static constexpr std::string_view musicKEY = "musicKey_QX";
  static constexpr std::string_view soundsKey = "soundsKey_QX";
  // Not every key ends in _QX, and some strings differ from their constant's name. Pass the
  // constant itself; a key put together from a name and a suffix may miss the entry.
  static constexpr std::string_view authenticationAsked = "authenticationAsked";
  static constexpr std::string_view rated = "rated_QX";
  static constexpr std::string_view liked = "liked_QX";
  static constexpr std::string_view shared = "shared_QX";
  static constexpr std::string_view levelCash = "levelCashWin_QX";
  static constexpr std::string_view bikesAlreadyUnlocked = "bikesAlreadyUnlocked_QX";
  static constexpr std::string_view dailyCTime = "dailyCTime_QX";
  static constexpr std::string_view dailyCoins = "RDailyCoins";
  static constexpr std::string_view totalScore = "totalScore_QX";
  static constexpr std::string_view Last_UserName = "lastusername";
  static constexpr std::string_view Editor_levelsplayed = "Editor_levelsplayed";

  // Tells an absent key from one whose stored value happens to equal the default, which the
  // getters for single values cannot do.
  static bool hasKey(std::string_view key) { return settings::has(key); }
  static int getIntVal(std::string_view key, int defaultVal) { return settings::get_int(key, defaultVal); }
  static void setIntVal(std::string_view key, int val) { settings::set_int(key, val); }
  // The result is a string of its own, so it may outlive the views passed in.
  static std::string getStrVal(std::string_view key, std::string_view defaultVal) {
    return settings::get_string(key, defaultVal);
  }
  static void setStrVal(std::string_view key, std::string_view val) { settings::set_string(key, val); }

  /// A missing key gives `defSize` times `defVal`; a corrupt one logs an error and gives an empty array.
  static std::vector<int> getIntArrayVal(std::string_view key, int defVal, int defSize);
  /// Stored as Base64: a type byte, then four little-endian bytes for each int.
  static void setIntArrayVal(std::string_view key, const std::vector<int>& values);
};

/// The legacy game's stored keys.
class gameEnum final : public Behaviour {
 public:
  static constexpr std::string_view Score = "Score";
  // A different entry from levelsUnlocked_QX in the class above: writing one leaves the other as
  // it was.
  static constexpr std::string_view LevelsUnlocked = "LevelsUnlocked";
  // Nine characters each: '1' is owned.
  static constexpr std::string_view Bikesunlocked = "100000000asdf";
  // The five strings of this group share their first nine characters and differ only in the tail,
  // so the tail is what keeps them apart as keys.
  static constexpr std::string_view Jerseyunlocked = "100000000aaaa";
  static constexpr std::string_view Helmetsunlocked = "100000000asasas";
  static constexpr std::string_view Packsunlocked = "100000000asasdasd";
  static constexpr std::string_view Trouserunlocked = "100000000asdasdfasdfa";

  static constexpr std::string_view Earnedcash = "Cash";
  static constexpr std::string_view Booster = "Booster";
  static constexpr std::string_view Pro = "Pro";
  static constexpr std::string_view Super = "Super";
  static constexpr std::string_view Mega = "Mega";
  static constexpr std::string_view Likeus = "Likeus";
  static constexpr std::string_view Download = "Download";
  static constexpr std::string_view Share = "Share";
};

}  // namespace game
