/*
 * Drives two legacy pages, one for upgrades and one for the store, by testing screen textures
 * against the press of the frame. On the upgrade page a table of member pointers lets step and
 * show_category treat the five categories alike: step shifts a carousel sideways, and
 * show_category raises one category and lowers the rest. Buying and choosing items happen in
 * LegacyGarage, which works on the same Buy and Cost objects that Resetbutton changes here. The
 * store page swaps two panels and dims the tab of the hidden one.
 */
#include "game/garage/legacy/garage_pages.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/screen_layout.hpp"

namespace game {
namespace {

// Local x of a carousel at each step. UpgradePageNew::step keeps the count from 1 to 3, so the
// entry at index 0 only fills the gap.
constexpr std::array<float, 4> carousel_x{0, 1.39f, 0.39f, -0.613f};  // by step
constexpr float off_screen = 1.5f;

// Holds pointers to members, not to objects: the table is constant and shared, and each use binds
// them to a page with this->*.
struct Category {
  Ref<ScreenTexture> UpgradePageNew::*tab;
  Ref<Object> UpgradePageNew::*carousel;
  Ref<Object> UpgradePageNew::*group;
  int UpgradePageNew::*steps;
  std::string_view next, previous, tab_log;
};

// The row number is the category number that step and show_category take. Bikes must stay first,
// since on_start opens row 0 and show_category treats 0 as the tab that keeps the bike details.
const std::array<Category, 5> categories{{
    {&UpgradePageNew::chooseBike, &UpgradePageNew::allBikesIn, &UpgradePageNew::BikesAndBtns,
     &UpgradePageNew::movingBikes, "nextUpgradeBike", "prevUpgradeBike", "this is choose bike"},
    {&UpgradePageNew::ChooseHelmat, &UpgradePageNew::allHelmatsIn, &UpgradePageNew::HelmatsAndBtns,
     &UpgradePageNew::movingHelmat, "nextUpgradeHelmat", "prevUpgradeHelmat", "this is ChooseHelmat"},
    {&UpgradePageNew::chooseJacket, &UpgradePageNew::allJacketsIn, &UpgradePageNew::JacketsAndBtns,
     &UpgradePageNew::movingJacket, "nextUpgradeJacket", "prevUpgradeJacket", "this is chooseJacket"},
    {&UpgradePageNew::choosePants, &UpgradePageNew::allpantsIn, &UpgradePageNew::PantsAndBtns,
     &UpgradePageNew::movingPant, "nextUpgradePant", "prevUpgradePant", "this is choosePants"},
    {&UpgradePageNew::choosePacks, &UpgradePageNew::allPacksIn, &UpgradePageNew::PacksAndBtns,
     &UpgradePageNew::movingTotalPack, "nextUpgradePacks", "prevUpgradePacks", "this is choosePacks"},
}};

// A null object is skipped, so an unset reference or a name that is not found moves nothing. The
// value is a local position.
void move_along(Object* object, Axis axis, float value, const Tween& timing) {
  if (!object) return;
  Tween tween = timing.along(axis, value);
  tween.space = Space::local;
  move_to(*object, tween);
}

void move_named(std::string_view name, float y, const Tween& timing) {
  if (Object* object = find_object(name)) move_to(*object, timing.along(Axis::y, y));
}

void fade_named(Object* object, float alpha) {
  if (object) fade_with_labels(*object, {.alpha = alpha, .time = 0.5f, .ease = Ease::in_expo});
}

}  // namespace

static const Register<UpgradePageNew, storePageNew> registered;

void UpgradePageNew::describe(Reflection<UpgradePageNew>& r) {
  r.field("allBikesIn", &UpgradePageNew::allBikesIn)
      .field("allHelmatsIn", &UpgradePageNew::allHelmatsIn)
      .field("allJacketsIn", &UpgradePageNew::allJacketsIn)
      .field("allpantsIn", &UpgradePageNew::allpantsIn)
      .field("allPacksIn", &UpgradePageNew::allPacksIn)
      .field("BikesAndBtns", &UpgradePageNew::BikesAndBtns)
      .field("HelmatsAndBtns", &UpgradePageNew::HelmatsAndBtns)
      .field("JacketsAndBtns", &UpgradePageNew::JacketsAndBtns)
      .field("PantsAndBtns", &UpgradePageNew::PantsAndBtns)
      .field("PacksAndBtns", &UpgradePageNew::PacksAndBtns)
      .field("chooseBike", &UpgradePageNew::chooseBike)
      .field("ChooseHelmat", &UpgradePageNew::ChooseHelmat)
      .field("chooseJacket", &UpgradePageNew::chooseJacket)
      .field("choosePants", &UpgradePageNew::choosePants)
      .field("choosePacks", &UpgradePageNew::choosePacks)
      .field("to_level_page", &UpgradePageNew::to_level_page)
      .action("Resetbutton", &UpgradePageNew::Resetbutton);
}

// Opens on the bikes as if untapped, so nothing is logged and Buy and Cost are left as they are.
void UpgradePageNew::on_start() { show_category(0, false); }

void UpgradePageNew::on_frame() {
  if (const auto press = press_in_this_frame()) BtnClicks(*press);
}

// The tests are independent, with no early return, so one press acts on each texture that it hits.
void UpgradePageNew::BtnClicks(Vec2 pos) {
  if (is_hit("backUpgradePage", pos)) {
    to_level_page.run();
    log::debug("this is back btn2222");
    const Tween slow{.time = 0.8f, .delay = 0.15f, .ease = Ease::out_expo};
    const Tween quick{.time = 0.15f, .delay = 0.15f, .ease = Ease::in_expo};
    move_named("Bikedetails", off_screen, slow);
    move_named("upgradePlay", off_screen, slow);
    move_named("Buy", off_screen, quick);
    move_named("Cost", off_screen, quick);
  }
  if (is_hit("upgradePlay", pos)) {
    // Set before the load, so the name is in place when the Loading scene starts.
    loading::levelname = "LEVEL1";
    scenes::load("Loading");
  }
  for (int category = 0; category < static_cast<int>(categories.size()); ++category) {
    if (is_hit(categories[category].next, pos)) step(category, 1);
    if (is_hit(categories[category].previous, pos)) step(category, -1);
  }
  for (int category = 0; category < static_cast<int>(categories.size()); ++category) {
    const ScreenTexture* tab = (this->*categories[category].tab).get();
    if (tab && tab->contains(pos)) show_category(category, true);
  }
  // Level buttons are only logged here; the level itself is chosen in LegacyGarage::level_tap.
  for (int level = 1; level <= LegacyGarage::levels; ++level) {
    if (is_hit(fmt::format("Level{}", level), pos)) log::debug("this is level btn{}", level);
  }
}

void UpgradePageNew::step(int category, int by) {
  const Category& shown = categories[category];
  if (by > 0 && category > 0) log::debug("....................");
  // A reference, so the change lands in the page's own counter. From 1, next gives 2 and x 0.39,
  // then 3 and x -0.613; a further next returns early, as does previous at 1.
  int& steps = this->*shown.steps;
  if ((by > 0 && steps == 3) || (by < 0 && steps == 1)) return;
  steps += by;
  move_along((this->*shown.carousel).get(), Axis::x, carousel_x[steps],
             {.time = 0.8f, .delay = 0.05f, .ease = Ease::out_expo});
  if (by > 0) log::debug("this is nextSelLevel btn 1 : {}", steps);
  if (by < 0) log::debug("this is prevSelLevel btn : {}", steps);
}

void UpgradePageNew::show_category(int chosen, bool tapped) {
  const Tween shift{.time = 0.5f, .delay = 0.05f, .ease = Ease::out_expo};
  // All five are placed on each call, so the category shown before needs no record: it is lowered
  // with the others.
  for (int category = 0; category < static_cast<int>(categories.size()); ++category) {
    const Category& each = categories[category];
    const bool shown = category == chosen;
    const ScreenTexture* tab = (this->*each.tab).get();
    fade_named(tab ? &tab->object() : nullptr, shown ? 1 : 0.35f);
    move_along((this->*each.carousel).get(), Axis::y, shown ? -0.404f : -0.7f, shift);
    move_along((this->*each.group).get(), Axis::y, shown ? -0.17f : -0.6f, shift);
  }
  if (!tapped) return;
  log::debug("{}", categories[chosen].tab_log);
  // The bike tab keeps the details panel and the current price. The other tabs clear both: the
  // panel waits 0.75 and slides off, while the price and the Buy picture are reset at 0.5.
  if (chosen == 0) return;
  move_named("Bikedetails", off_screen, {.time = 0.5f, .delay = 0.75f, .ease = Ease::out_expo});
  after(0.5f, &UpgradePageNew::Resetbutton);
}

// LegacyGarage::buy_tap goes by the name of the Buy picture and the text of the Cost label, so
// changing both here also withdraws an offer made on another tab.
void UpgradePageNew::Resetbutton() {
  if (ScreenTexture* buy = texture_named("Buy")) buy->texture = Picture::load(available_picture);
  if (Object* cost = find_object("Cost")) {
    if (auto* text = cost->get<ScreenText>()) text->text.clear();
  }
}

void storePageNew::describe(Reflection<storePageNew>& r) { r.field("to_main_page", &storePageNew::to_main_page); }

void storePageNew::on_start() {
  fade_named(find_object("buyCoinsFreeBtn"), 0.2f);
  log::debug("...................");
}

void storePageNew::on_frame() {
  if (const auto press = press_in_this_frame()) BtnClicks(*press);
}

void storePageNew::BtnClicks(Vec2 pos) {
  if (is_hit("backStorePage", pos)) {
    to_main_page.run();
    log::debug("this is back btn store page");
  }
  if (is_hit("buyCoinsNewBtn", pos)) {
    log::debug("this is buyCoinsNewBtn store page");
    show_panel("buyCoinsNewBtn", "buyCoinsFreeBtn", "BuyCoinsNew", "FreeCoinsNew");
  }
  if (is_hit("buyCoinsFreeBtn", pos)) {
    log::debug("this is buyCoinsFreeBtn store page");
    show_panel("buyCoinsFreeBtn", "buyCoinsNewBtn", "FreeCoinsNew", "BuyCoinsNew");
  }
}

// Each caller passes its own tab and panel first and the other pair second. In local y, 0.37 is in
// view and -0.4 is out of it.
void storePageNew::show_panel(std::string_view tab, std::string_view other_tab, std::string_view panel,
                              std::string_view other_panel) {
  // The tab of the panel in view is lit and the other dimmed, as the page opens with the first panel and the second
  // tab dimmed.
  fade_named(find_object(tab), 1);
  fade_named(find_object(other_tab), 0.2f);
  const Tween slide{.time = 0.8f, .ease = Ease::out_expo};
  move_along(find_object(other_panel), Axis::y, -0.4f, slide);
  move_along(find_object(panel), Axis::y, 0.37f, slide);
}

}  // namespace game
