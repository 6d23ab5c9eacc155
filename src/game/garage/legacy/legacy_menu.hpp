#pragma once

#include <span>
#include <string_view>

#include "game/level_play/legacy/screen_layout.hpp"

namespace game {

// The garage's pictures and effect.
inline constexpr std::string_view available_picture = "pages/legacy_garage/Available";
inline constexpr std::string_view buy_picture = "pages/legacy_garage/Buy";  ///< its texture is named "BUY"
inline constexpr std::string_view bike_details_pictures = "pages/legacy_garage/Bikes/Bike";
inline constexpr std::string_view upgrade_effect_template = "pages/legacy_garage/HelixHealing";

/// The legacy garage that both legacy menus share: thirteen level buttons and five categories of nine items, priced
/// in the legacy cash, owned by the characters of an unlock string each. Every named screen texture is tested on
/// every tap, whatever page is in view; a button that is slid away is off the screen and so is not hit.
/// The viewed and chosen items are class-level, so what either menu chooses is what the levels wear.
class LegacyGarage : public Behaviour {
 public:
  enum Category { bike, helmet, jersey, pack, pants };
  static constexpr int items = 9;
  static constexpr int levels = 13;

  // The items looked at last.
  static inline int bikenumber = 0, helmetcount = 0, jerseycount = 0, packcount = 0, paintcount = 0;
  // The items chosen, owned.
  static inline int countbike = 0, counthelmet = 0, countjersey = 0, countpack = 0, countpaint = 0;
  /// The legacy level in play, 1 to 13. It is 1 before any menu has started: no scene is named "LEVEL0".
  static inline int Levelnumber = 1;
  /// The theme index and length class of the user level that is being made or played.
  static inline int skyboxnumber = 0;
  static inline int lvldistance = 1;
  /// The legacy menu opens on its level page, once.
  static inline bool islevelcomplete = false;
  /// A new user level was asked for.
  static inline bool Iscreatenew = false;
  /// The daily challenge, the create page or the download page was asked for.
  static inline bool Isdialymode = false, InCrateLvl = false, InDownloadLvl = false;

  std::string Upgradename;
  bool ispurchased = false;
  int checkstatusnumber = 0;
  int costupgrade = 0;
  /// The page slides from the level page to the upgrade page.
  Calls to_upgrade_page;

  // Prices by item number; index 0 belongs to no item.
  std::array<int, 10> helmetcost{0, 500, 200, 400, 600, 1000, 1200, 1500, 2200, 2800};
  std::array<int, 10> trousercost{0, 500, 300, 500, 800, 1200, 1500, 1800, 3000, 4000};
  std::array<int, 10> jacketcost{0, 500, 300, 500, 800, 1200, 1500, 1800, 3000, 4000};
  std::array<int, 10> bikecost{0, 500, 15000, 25000, 40000, 50000, 100000, 120000, 180000, 200000};
  std::array<int, 10> packcost{0, 1000, 15600, 26000, 41600, 53000, 104000, 124000, 186000, 208000};

  static void describe(Reflection<LegacyGarage>& r);

  /// Writes the legacy keys that are missing, with their first values.
  static void Checkgameenums();
  void Checklocks();
  void clickcontrol(Vec2 pos);
  void Checkstatus(int Upgradenumber, int upgradecost, std::string_view nameofupgrade);

  /// The stored unlock string of a category, nine characters long: a short one is padded with '0'.
  static std::string unlock_string(Category category);
  static bool owns(Category category, int item);
  /// A number of 0 (the menu never started) counts as item 1.
  static int worn(int number) { return number < 1 ? 1 : number; }

 protected:
  /// Where the two menus differ.
  struct Rules {
    float locked_level_alpha, locked_item_alpha;
    int lvldistance;
    bool locked_levels_tap;                        ///< a level button reacts whether or not its level is unlocked
    bool level_from_progress;                      ///< the menu starts on the furthest level unlocked
    std::span<const ScreenTween> garage_entrance;  ///< after a level tap
    Ease entrance_ease;
  };
  explicit LegacyGarage(Rules rules) : rules_(rules) {}

 private:
  void on_start() override;
  void on_frame() override;
  void level_tap(int level);
  void item_tap(Category category, int item);
  void buy_tap();
  void upgrade_effect();
  void show_buy(bool can_buy);
  void set_cost(std::string text);
  const std::array<int, 10>& prices(Category category) const;

  Rules rules_;
};

/// The legacy hub's level choice and garage.
class Menu final : public LegacyGarage {
 public:
  Menu();
  static void describe(Reflection<Menu>& r) { r.base<LegacyGarage>().action("choose_level", &Menu::choose_level); }
  /// For a scene that starts a legacy level of its own.
  static void choose_level(int level) { Levelnumber = level; }
};

/// The older form of the legacy menu and garage.
class Menu_OLD final : public LegacyGarage {
 public:
  Menu_OLD();
};

}  // namespace game
