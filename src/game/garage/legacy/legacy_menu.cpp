/*
 * Runs the legacy garage: it resets the shared legacy state on start, shows what is locked, and
 * turns presses into level choices, item previews and purchases. clickcontrol sends a hit to
 * level_tap, item_tap or buy_tap. An item tap records the viewed number, then either makes an
 * owned item the chosen one or puts its price on the Cost label; buy_tap reads that label back,
 * and Checkstatus takes the cash and stores the unlock. Ownership lives in settings as one string
 * per category, while the viewed and chosen numbers are static members that the outfit and bike
 * previews read.
 */
#include "game/garage/legacy/legacy_menu.hpp"

#include <charconv>

#include "game/editor/pages/level_lists.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/legacy/outfit_preview.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/menus/legacy/page_animator.hpp"
#include "game/riding/legacy/bike_triggers.hpp"

namespace game {
namespace {

// One character per item, '1' for owned, so item 1 of each category is owned from the first start.
constexpr std::string_view first_unlocks = "100000000";
// Doubles as a state: buy_tap knows a refused purchase by this text in the Cost label.
constexpr std::string_view no_cash = "NO CASH";
constexpr std::string_view buyable_name = "BUY";
constexpr float lock_fade_time = 0.5f, lock_fade_delay = 0.5f;

// prefix begins the name of an item's button, key is the settings key of the unlock string, and
// purchase is the name that item_tap stores and Checkstatus looks up.
struct CategoryInfo {
  std::string_view prefix, key, purchase;
};

// Indexed by LegacyGarage::Category, so the rows must keep the order of that enum. The words
// differ within a row: pants have the buttons Paint1 to Paint9 and the purchase name Trouser.
constexpr std::array<CategoryInfo, 5> categories{{
    {"Bike", gameEnum::Bikesunlocked, "Bike"},
    {"Helmet", gameEnum::Helmetsunlocked, "Helmet"},
    {"Jacket", gameEnum::Jerseyunlocked, "Jersey"},
    {"Pack", gameEnum::Packsunlocked, "Pack"},
    {"Paint", gameEnum::Trouserunlocked, "Trouser"},
}};

// The order of the lock fades, and of the buttons of one item number on a tap.
constexpr std::array fade_order{LegacyGarage::bike, LegacyGarage::helmet, LegacyGarage::pack, LegacyGarage::jersey,
                                LegacyGarage::pants};
constexpr std::array tap_order{LegacyGarage::bike, LegacyGarage::helmet, LegacyGarage::jersey, LegacyGarage::pack,
                               LegacyGarage::pants};

std::string item_button(LegacyGarage::Category category, int item) {
  return fmt::format("{}{}", categories[category].prefix, item);
}

void fade(std::string_view name, float alpha) {
  if (Object* button = find_object(name)) {
    fade_to(*button, {.alpha = alpha, .time = lock_fade_time, .delay = lock_fade_delay, .ease = Ease::out_expo});
  }
}

void show_picture(std::string_view texture_name, std::string_view path) {
  if (ScreenTexture* texture = texture_named(texture_name)) texture->texture = Picture::load(path);
}

ScreenText* text_named(std::string_view name) {
  Object* object = find_object(name);
  return object ? object->get<ScreenText>() : nullptr;
}

/// A price label that does not read as a whole number buys nothing.
int price_of(std::string_view text) {
  // The whole text has to be consumed: "400" gives 400, while an empty text, "400 " with a
  // trailing space and a number too large for an int give 0.
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

using T = ScreenTween;
constexpr std::array<ScreenTween, 4> garage_entrance{{
    {"Buy", T::move_y, 0.4f, 0.5f, 0},
    {"Cost", T::move_y, 0.46f, 0.5f, 0},
    {"Bikedetails", T::move_y, 0.65f, 0.5f, 0.05f},
    {"upgradePlay", T::move_y, 0.3746055f, 0.8f, 0.05f},
}};
constexpr std::array<ScreenTween, 3> older_garage_entrance{{
    {"Buy", T::move_y, 0.4f, 0.5f, 0},
    {"Cost", T::move_y, 0.46f, 0.5f, 0},
    {"Bikedetails", T::move_y, 0.65f, 0.5f, 0.75f},
}};

// Null where the scene has no rider or the rider has no Helmetchange. Callers test for that and
// carry on with the preview or purchase.
Helmetchange* outfit() {
  Object* rider = find_object("Helmetobj");
  return rider ? rider->get<Helmetchange>() : nullptr;
}

/// The first level is always open, whatever is stored.
int levels_unlocked() { return std::max(1, settings::get_int(gameEnum::LevelsUnlocked, 1)); }

}  // namespace

static const Register<Menu, Menu_OLD> registered;

Menu::Menu()
    : LegacyGarage({.locked_level_alpha = 0.15f,
                    .locked_item_alpha = 0.2f,
                    .lvldistance = 1,
                    .locked_levels_tap = false,
                    .level_from_progress = true,
                    .garage_entrance = garage_entrance,
                    .entrance_ease = Ease::out_expo}) {}
Menu_OLD::Menu_OLD()
    : LegacyGarage({.locked_level_alpha = 0.3f,
                    .locked_item_alpha = 0.3f,
                    .lvldistance = 0,
                    .locked_levels_tap = true,
                    .level_from_progress = false,
                    .garage_entrance = older_garage_entrance,
                    .entrance_ease = Ease::in_expo}) {}

void LegacyGarage::describe(Reflection<LegacyGarage>& r) {
  r.field("to_upgrade_page", &LegacyGarage::to_upgrade_page)
      .field("Upgradename", &LegacyGarage::Upgradename)
      .field("checkstatusnumber", &LegacyGarage::checkstatusnumber)
      .action("Checklocks", &LegacyGarage::Checklocks);
}

// The flags and item numbers reset here are static and outlive the scene, so each start sets them
// anew. The chosen items go back to 1 as well; what is owned stays in settings.
void LegacyGarage::on_start() {
  MainView::nowinTestMode = false;
  prevCreated::lvledit = false;
  BodyTriggerCs::EditorlevelComplete = false;
  BodyTriggerCs::Islevelcompleted = false;
  triggercheck::savepos = {};
  Leveltarget::isreset = true;
  InCrateLvl = InDownloadLvl = Isdialymode = Iscreatenew = false;
  skyboxnumber = -1;
  lvldistance = rules_.lvldistance;
  if (auto* music = object().get<AudioSource>()) music->play();
  Levelnumber = 1;
  bikenumber = helmetcount = jerseycount = packcount = paintcount = 1;
  countbike = counthelmet = countjersey = countpack = countpaint = 1;

  const float font_size = static_cast<float>(screen::width() / 30);
  for (const std::string_view name : {"Cost", "Earnedcash"}) {
    if (ScreenText* label = text_named(name)) {
      label->scales = false;
      label->size = font_size;
    }
  }
  set_cost("");
  if (ScreenText* cash = text_named("Earnedcash")) cash->text = to_text(settings::get_int(gameEnum::Earnedcash));
  show_buy(false);
  // Read before the key is made, so a first start has no level yet.
  const int unlocked = std::max(0, settings::get_int(gameEnum::LevelsUnlocked));
  if (rules_.level_from_progress && unlocked <= levels + 1) Levelnumber = unlocked;
  Checkgameenums();
  Checklocks();
}

void LegacyGarage::on_frame() {
  if (const auto press = press_in_this_frame()) clickcontrol(*press);
}

void LegacyGarage::Checkgameenums() {
  // A key of another type is as good as missing: it reads as nothing.
  const auto create_int = [](std::string_view key, int value) {
    // The fallback is a string, so a missing key fails the int test just as a key of another type
    // does, and is written. A key that already holds an int is left alone, which keeps the
    // player's progress.
    if (!std::holds_alternative<int>(settings::get(key).value_or(""))) settings::set_int(key, value);
  };
  const auto create_string = [](std::string_view key, std::string_view value) {
    if (!std::holds_alternative<std::string>(settings::get(key).value_or(0))) settings::set_string(key, value);
  };
  create_int(gameEnum::Score, 0);
  create_int(gameEnum::LevelsUnlocked, 1);
  for (const std::string_view key : {gameEnum::Bikesunlocked, gameEnum::Helmetsunlocked, gameEnum::Packsunlocked,
                                     gameEnum::Jerseyunlocked, gameEnum::Trouserunlocked}) {
    create_string(key, first_unlocks);
  }
  create_int(gameEnum::Earnedcash, 0);
  for (const std::string_view key : {gameEnum::Likeus, gameEnum::Share, gameEnum::Download, gameEnum::Booster,
                                     gameEnum::Pro, gameEnum::Super, gameEnum::Mega}) {
    create_string(key, "false");
  }
}

std::string LegacyGarage::unlock_string(Category category) {
  std::string unlocks = settings::get_string(categories[category].key);
  // Pads the returned copy only; the stored string changes when Checkstatus writes one back. "11"
  // becomes "110000000".
  if (unlocks.size() < items) unlocks.resize(items, '0');
  return unlocks;
}

// item must be 1 to 9. The padding makes item - 1 a valid index even when the stored string is
// short.
bool LegacyGarage::owns(Category category, int item) { return unlock_string(category)[item - 1] == '1'; }

// Reads progress and ownership from settings, so it has to run after they are written. A button
// that the scene lacks is skipped by fade.
void LegacyGarage::Checklocks() {
  const int unlocked = levels_unlocked();
  for (int level = 1; level <= levels; ++level) {
    fade(fmt::format("Level{}", level), level <= unlocked ? 1 : rules_.locked_level_alpha);
  }
  for (int item = 1; item <= items; ++item) {
    for (const Category category : fade_order) {
      fade(item_button(category, item), owns(category, item) ? 1 : rules_.locked_item_alpha);
    }
  }
}

// A hit does not end the search, so buttons that overlap each react to the same press.
void LegacyGarage::clickcontrol(Vec2 pos) {
  const int unlocked = levels_unlocked();
  for (int level = 1; level <= levels; ++level) {
    if (!is_hit(fmt::format("Level{}", level), pos)) continue;
    if (rules_.locked_levels_tap) log::debug("this is level btn{}", level);
    // Menu ignores a locked level, while Menu_OLD opens the garage for it too.
    if (rules_.locked_levels_tap || level <= unlocked) level_tap(level);
  }
  for (int item = 1; item <= items; ++item) {
    for (const Category category : tap_order) {
      if (is_hit(item_button(category, item), pos)) item_tap(category, item);
    }
  }
  // Buy is tested once: a tap buys at most once, and a refused purchase would only be refused again.
  if (is_hit("Buy", pos)) buy_tap();
}

void LegacyGarage::level_tap(int level) {
  to_upgrade_page.run();
  Levelnumber = level;
  play_tweens(rules_.garage_entrance, rules_.entrance_ease);
}

// Previews the item whether or not it is owned. ispurchased is cleared so that buy_tap accepts an
// offer again after an earlier purchase.
void LegacyGarage::item_tap(Category category, int item) {
  ispurchased = false;
  Upgradename = categories[category].purchase;
  const bool owned = owns(category, item);
  Helmetchange* rider = outfit();
  switch (category) {
    case bike:
      bikenumber = item;
      biketexturechange::isbikeclicked = true;
      show_picture("Bikedetails", fmt::format("{}{}details", bike_details_pictures, item));
      upgrade_effect();
      break;
    case helmet:
      helmetcount = item;
      if (rider) rider->Viewhelmettexture();
      log::debug("times{}", item);
      break;
    case jersey:
      jerseycount = item;
      if (rider) rider->Viewjersytexture();
      break;
    case pack:
      log::debug("{}", unlock_string(pack));
      // The viewed bike follows the pack's number, and the flag tells the bike preview to change
      // along with the rider.
      packcount = bikenumber = item;
      biketexturechange::isbikeclicked = true;
      if (rider) rider->Viewpacktexture();
      upgrade_effect();
      break;
    case pants:
      paintcount = item;
      if (rider) rider->Viewpainttexture();
      break;
  }
  if (owned) {
    // Stands in the order of Category, which indexes it.
    const std::array<int*, 5> chosen{&countbike, &counthelmet, &countjersey, &countpack, &countpaint};
    *chosen[category] = item;
    // An owned pack also makes its bike the chosen one. The chosen helmet, jersey and pants keep
    // their numbers, and Helmetchange::Wearchosen settles between them and the pack.
    if (category == pack) countbike = item;
    set_cost("");
    show_buy(false);
  } else {
    // Remembers the item for buy_tap. Helmet 3 puts helmetcost[3], 400, on the label as "400".
    checkstatusnumber = item;
    set_cost(to_text(prices(category)[item]));
    show_buy(true);
  }
}

void LegacyGarage::buy_tap() {
  const ScreenTexture* button = texture_named("Buy");
  const bool buyable = button && button->texture && button->texture->name() == buyable_name;
  // Item 1 is owned from the start, so offers begin at 2, and 0 means that nothing is on offer.
  // The picture's name tells whether Buy shows an offer at the moment.
  if (checkstatusnumber < 2 || ispurchased || !buyable) return;
  const ScreenText* label = text_named("Cost");
  const std::string cost_text = label ? label->text : "";
  // After a refusal the label holds no price, so the last costupgrade is kept and another tap
  // tries the same price again.
  if (cost_text != no_cash) costupgrade = price_of(cost_text);
  if (costupgrade > 0) Checkstatus(checkstatusnumber, costupgrade, Upgradename);
}

// Cash equal to the cost is enough. With 20000 in cash, bike 2 at 15000 leaves 5000 and turns
// "100000000" into "110000000". Upgradenumber must be 1 to 9, as it indexes that string. From
// buy_tap, nameofupgrade is a view of the Upgradename member, so that member must not change
// before the loop ends.
void LegacyGarage::Checkstatus(int Upgradenumber, int upgradecost, std::string_view nameofupgrade) {
  const int cash = settings::get_int(gameEnum::Earnedcash);
  if (cash < upgradecost) {
    set_cost(std::string{no_cash});
    return;
  }
  ispurchased = true;
  log::debug("num and cost{} {}name {}", Upgradenumber, upgradecost, Upgradename);
  settings::set_int(gameEnum::Earnedcash, cash - upgradecost);
  Menu_Morv::coinsformenu = to_text(settings::get_int(gameEnum::Earnedcash));
  if (ScreenText* label = text_named("Earnedcash")) label->text = Menu_Morv::coinsformenu;
  Helmetchange* rider = outfit();
  for (const Category category : tap_order) {
    // The purchase names differ from each other, so at most one category gets past this test.
    if (categories[category].purchase != nameofupgrade) continue;
    std::string unlocks = unlock_string(category);
    unlocks[Upgradenumber - 1] = '1';
    settings::set_string(categories[category].key, unlocks);
    switch (category) {
      case bike:
        countbike = Upgradenumber;
        biketexturechange::isbikeclicked = true;
        log::debug("In bike");
        break;
      case helmet:
        counthelmet = Upgradenumber;
        if (rider) rider->Changehelmettexture();
        log::debug("In Helmet");
        break;
      case jersey:
        countjersey = Upgradenumber;
        if (rider) rider->Changejersytexture();
        log::debug("In Jersey");
        break;
      case pack:
        countpack = Upgradenumber;
        if (rider) rider->Changepacktexture();
        log::debug("In Pack");
        break;
      case pants:
        countpaint = Upgradenumber;
        if (rider) rider->Changepainttexture();
        log::debug("{} {}num {}", unlocks, unlocks, Upgradenumber);
        log::debug("In Trouser");
        break;
    }
  }
  set_cost("");
  show_buy(false);
  // Comes after the unlock is stored, so that the bought item's button fades to full.
  Checklocks();
  // Nothing is on offer now: buy_tap refuses until a tap on an item not yet owned sets a number
  // again.
  checkstatusnumber = 0;
}

// The bike body drops within 0.5 and rises again from 0.75. biketexturechange waits 0.75 after it
// sees the tap before it swaps the texture, so the change falls around the low point; alter these
// times together.
void LegacyGarage::upgrade_effect() {
  const Object* place = find_object("Bikeparticlepos");
  if (const Asset<Template> effect = Template::load(upgrade_effect_template); effect && place) {
    spawn(*effect, {.position = place->position(), .rotation = place->rotation()}).destroy_after(2);
  }
  if (Object* body = find_object("BikeBody")) {
    move_to(*body, Tween{.time = 0.5f, .ease = Ease::in_expo}.along(Axis::y, -1.16f));
    move_to(*body, Tween{.time = 0.5f, .delay = 0.75f, .ease = Ease::out_elastic}.along(Axis::y, 0.0636f));
  }
}

// The picture is also the state that buy_tap tests by name, so switching it opens or closes the
// sale.
void LegacyGarage::show_buy(bool can_buy) { show_picture("Buy", can_buy ? buy_picture : available_picture); }

void LegacyGarage::set_cost(std::string text) {
  if (ScreenText* label = text_named("Cost")) label->text = std::move(text);
}

// The tables stand in the order of Category, not in that of the members' declaration. The result
// refers to a member of this garage and is indexed by item number, from 1.
const std::array<int, 10>& LegacyGarage::prices(Category category) const {
  const std::array<const std::array<int, 10>*, 5> tables{&bikecost, &helmetcost, &jacketcost, &packcost, &trousercost};
  return *tables[category];
}

}  // namespace game
