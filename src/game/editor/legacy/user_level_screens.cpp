/*
 * Runs the pages for user levels: the page's buttons and series tabs, the field for a level code,
 * and the rows of tiles for created and downloaded levels. Presses reach the click handlers from
 * on_frame, and these switch pages through Menu_Morv and refill lists through the shared slider
 * objects, if they exist. The two scroll classes read a saved string of codes joined by
 * underscores, split it and make a tile for each code they accept.
 */
#include "game/editor/legacy/user_level_screens.hpp"

#include "game/editor/pages/level_board.hpp"
#include "game/editor/pages/level_lists.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/menus/legacy/page_animator.hpp"

namespace game {
namespace {

using T = ScreenTween;

constexpr float group_in_x = 0.1282493f;
// Two groups of tabs take turns at group_in_x. Going forward, Group1 leaves to the left while
// Group2 slides in and fades up; going back reverses this. second_group_start hides Group2 when
// the page starts.
constexpr std::array<ScreenTween, 1> second_group_out{{{"Group1", T::move_x, -1, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> second_group_in{{{"Group2", T::move_x, group_in_x, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> second_group_shown{{{"Group2", T::fade, 1, 0.5f, 0.05f}}};
constexpr std::array<ScreenTween, 1> first_group_away{{{"Group2", T::move_x, 1.19058f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> first_group_in{{{"Group1", T::move_x, group_in_x, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> second_group_hidden{{{"Group2", T::fade, 0, 0.5f, 0.1f}}};
constexpr std::array<ScreenTween, 1> second_group_start{{{"Group2", T::fade, 0, 0.5f, 0.01f}}};

constexpr float tile_spread = 5.3f;
constexpr Vec3 tile_offset{0.01f, 0.01f, 1};
constexpr size_t shortest_code = 3;

std::vector<std::string> split_codes(const std::string& list) {
  std::vector<std::string> pieces;
  size_t from = 0;
  while (true) {
    const size_t to = list.find('_', from);
    // When no underscore is left, the length runs past the end and substr cuts it to the rest of
    // the list. "AB1_CD2" gives two pieces, and an empty list gives one empty piece rather than
    // none.
    pieces.push_back(list.substr(from, to - from));
    if (to == std::string::npos) return pieces;
    from = to + 1;
  }
}

/// A tile of the resource, placed along the row by its number, under the holder. Nothing when the resource is missing.
Object* make_tile(std::string_view resource, size_t index, const Ref<Object>& holder) {
  const Asset<Template> source = Template::load(resource);
  if (!source) {
    log::error("there is no tile \"{}\"", resource);
    return nullptr;
  }
  // Index 0 lies at x 0.01 and index 5 at 5 / 5.3 + 0.01, about 0.95. The name counts from one, so
  // index 5 becomes "tile6".
  const Vec3 place{static_cast<float>(index) / tile_spread + tile_offset.x, tile_offset.y, tile_offset.z};
  Object& tile = spawn(*source, {.parent = holder.get(), .position = place, .rotation = Quat{1, 0, 0, 0}});
  tile.set_name(fmt::format("tile{}", index + 1));
  return &tile;
}

}  // namespace

static const Register<UserlvlBtns, Downloadlvlbtn, createlevelsscroll, downloadlevelsscroll> registered;

void UserlvlBtns::on_start() { play_tweens(second_group_start, Ease::in_expo); }

void UserlvlBtns::on_frame() {
  if (const auto press = press_in_this_frame()) BtnClicksdown(*press);
}

void UserlvlBtns::BtnClicksdown(Vec2 position) {
  // Presses are ignored while another page is open, because the handler runs in every frame with a
  // press.
  if (!Menu_Morv::InUserlvlActive) return;
  Menu_Morv* menu = Menu_Morv::mee.get();
  if (is_hit("uselvlpopupclose", position) && menu) {
    menu->userlvlDown();
    menu->MenuUp();
  }
  if (is_hit("Download", position)) {
    if (menu) {
      menu->DownloadlvlUp();
      menu->userlvlDown();
    }
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->setDownloadedItems();
  }
  if (is_hit("create", position)) {
    if (SlidercreatelvlControlHorizontal::mee) SlidercreatelvlControlHorizontal::mee->setCreatedItems();
    if (menu) {
      menu->CreatelvlUp();
      menu->userlvlDown();
    }
  }
  if (is_hit("nextDownTabs", position)) {
    play_tweens(second_group_out, Ease::out_expo);
    play_tweens(second_group_in, Ease::out_expo);
    play_tweens(second_group_shown, Ease::in_expo);
  }
  if (is_hit("prevDownTabs", position)) {
    play_tweens(first_group_away, Ease::in_expo);
    play_tweens(first_group_in, Ease::out_expo);
    play_tweens(second_group_hidden, Ease::in_expo);
  }
  // Tabs are numbered from 1 and tabSeries from 0. The first tab hit ends the search, and no tab
  // is tested while _boolean is set.
  for (int k = 1; k <= tabs && !_boolean; ++k) {
    if (!is_hit(fmt::format("downTab{}", k), position)) continue;
    log::debug("{}", k == 1 ? std::string{"creatNext Buttons"} : fmt::format("creatNext Buttons in {}", k));
    if (SliderControlVertical::mee) {
      SliderControlVertical::mee->clearTiles();
      SliderControlVertical::mee->createTiles(tabSeries[static_cast<size_t>(k - 1)]);
    }
    break;
  }
  // Set by every press that gets this far, not just one on a tab, so a press on the group arrows
  // also holds the tabs back until _booleanFalse is called after tab_block.
  _boolean = true;
  after(tab_block, &UserlvlBtns::_booleanFalse);
}

std::string Downloadlvlbtn::kept_letters(std::string_view typed) {
  std::string kept;
  for (const char letter : typed) {
    // Lower-case letters are dropped, not converted: "Ab-1 C" becomes "A1 C".
    if ((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') || letter == ' ') kept += letter;
  }
  return kept;
}

void Downloadlvlbtn::on_start() {
  // The code is read from the top left of the field, as on the slot drawn under it.
  username_style.align = Anchor::top_left;
  username_style.bold = true;
  LevelNametext.clear();
  meee = this;
}

void Downloadlvlbtn::on_frame() {
  if (const auto press = press_in_this_frame()) clickcontrol(*press);
}

void Downloadlvlbtn::clickcontrol(Vec2 pos) {
  // An empty field sends no request, and neither does a press before LevelParser::mee is set.
  if (is_hit("Downloadlvlbtn", pos) && !LevelNametext.empty() && LevelParser::mee)
    LevelParser::mee->getLevelDataAt(LevelNametext, false);
  if (is_hit("Downloadlvlback", pos) && Menu_Morv::mee) {
    Menu_Morv::mee->DownloadlvlDown();
    Menu_Morv::mee->userlvlUp();
  }
}

void Downloadlvlbtn::on_gui() {
  if (!Menu_Morv::downloadlvlactive) return;
  const auto width = static_cast<float>(screen::width()), height = static_cast<float>(screen::height());
  const Rect field{width / lvlnametext, height / 4.2f, width / 6, width / 2.3f};
  // The field is given the stored text and its answer replaces it, so filtering here keeps
  // unwanted letters out of both the next drawing and the code sent by clickcontrol.
  LevelNametext =
      kept_letters(gui::text_field(field, LevelNametext, code_limit, username_style, false, "TAP, THEN TYPE"));
  // Set after the field is drawn, so a new screen width shows in the text from the next pass on. A
  // width of 1280 gives size 25.
  username_style.size = static_cast<float>(screen::width() / 50);
}

void createlevelsscroll::describe(Reflection<createlevelsscroll>& r) {
  r.field("createbuttonsholder", &createlevelsscroll::createbuttonsholder);
  r.field("hitareaforbuttons", &createlevelsscroll::hitareaforbuttons);
}

void createlevelsscroll::setCreatedItems() {
  const std::string list = settings::get_string("createulevels");
  log::debug("creating previous level box Items{}", list);
  const std::vector<std::string> pieces = split_codes(list);
  for (size_t j = 0; j < pieces.size(); ++j) {
    // Skips pieces under three characters, among them the single empty piece of an empty list. The
    // place comes from j, so a skipped piece leaves a gap in the row.
    if (pieces[j].size() < shortest_code) continue;
    Object* tile = make_tile("Createlvlgroup", j, createbuttonsholder);
    // make_tile fails only when its resource is missing, which would be the same for the remaining
    // pieces, so the loop ends here.
    if (!tile) return;
    log::debug("made {}", tile->name());
    if (auto* item = tile->get<prevCreated>()) item->levelName = pieces[j];
  }
}

void downloadlevelsscroll::describe(Reflection<downloadlevelsscroll>& r) {
  r.field("downloadbuttonsholder", &downloadlevelsscroll::downloadbuttonsholder);
  r.field("hitareaforbuttons", &downloadlevelsscroll::hitareaforbuttons);
}

void downloadlevelsscroll::setDownloadedItems() {
  const std::string list = settings::get_string("ulevels");
  log::debug("user player pref=={}", list);
  const std::vector<std::string> pieces = split_codes(list);
  for (size_t i = 0; i < pieces.size(); ++i) {
    Object* tile = make_tile("Downloadlevelsicon", i, downloadbuttonsholder);
    if (!tile) return;
    // The tile keeps the code it stands for; a tile without this component is still shown but
    // carries no code.
    if (auto* item = tile->get<prevDonloaded>()) item->levelName = pieces[i];
  }
}

}  // namespace game
