/*
 * Runs the screen after a test ride: it fits the textures, works out the score, pays the cash and
 * answers presses. on_start does the fitting and the scoring once per component, and on_frame then
 * hands each press to clickcontrol, which finds the buttons by object name. The ways back to the
 * editor run through Leveleditretry, which first restores the riding view with Leveleditreplay and
 * then enters edit mode. The fitting flag i and the list of authored sizes are shared by all
 * instances and outlive each of them.
 */
#include "game/editor/legacy/test_ride_end.hpp"

#include <charconv>

#include "game/editor/scene/editor_camera.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/level_play/legacy_track/lifts.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr float reference_width = 1280, reference_height = 720;
constexpr int flip_worth = 10, level_score = 1000;
constexpr int small_bonus = 1000, large_bonus = 3000;
constexpr float away = -1.5f;
constexpr Vec3 setup_away{-1000, 0, 0};
constexpr std::array<std::string_view, 5> score_labels{"Scorelevel", "Totallevelscore", "Timebonus", "Flipsscore",
                                                       "Cash"};

/// The most minutes and seconds left that still earn the large bonus, by length class.
struct BonusLimit {
  int minutes, seconds;
};
// Indexed by length class minus one, so class 1 uses 0:39 and class 3 uses 3:53.
constexpr std::array<BonusLimit, 3> bonus_limits{{{0, 39}, {1, 49}, {3, 53}}};

using T = ScreenTween;
constexpr std::array<ScreenTween, 1> publish_away_right{{{"Fb", T::move_x, away, 1, 1.25f}}};
constexpr std::array<ScreenTween, 2> publish_away_down{
    {{"Moregames", T::move_y, away, 1, 1.25f}, {"Next", T::move_y, away, 1, 1.25f}}};
constexpr std::array<ScreenTween, 3> publish_away_quick{{{"Terms", T::move_x, away, 0.2f, 0.3f},
                                                         {"Selectbutton", T::move_x, away, 0.2f, 0.3f},
                                                         {"Fb", T::move_x, away, 0.2f, 0.3f}}};
constexpr std::array<ScreenTween, 1> create_new_in{{{"Createnew", T::move_y, 0.01f, 1, 1.25f}}};
constexpr std::array<ScreenTween, 2> code_away{
    {{"publishsuccses", T::move_y, -0.5f, 0.5f, 0}, {"lvlcode", T::move_y, -0.5f, 0.5f, 0}}};

/// Authored sizes of the textures fitted so far.
std::vector<std::pair<Ref<ScreenTexture>, Rect>> authored;

/// The number that a text starts with, if it does.
std::optional<int> number_in(const std::string& text) {
  // Text after the digits is ignored, so "250 points" gives 250. Empty text, a leading space or a
  // number too large for int gives nothing.
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return {};
  return value;
}

ScreenText* text_named(std::string_view name) {
  const Object* object = find_object(name);
  return object ? object->get<ScreenText>() : nullptr;
}

void switch_textures_below(std::string_view name, bool on) {
  Object* parent = find_object(name);
  if (!parent) return;
  for (Object& child : parent->children()) {
    if (auto* texture = child.get<ScreenTexture>()) texture->set_enabled(on);
  }
}

void switch_child_textures(Object& parent, bool on) {
  for (Object& child : parent.children()) {
    if (auto* texture = child.get<ScreenTexture>()) texture->set_enabled(on);
  }
}

void set_picture(std::string_view name, const Asset<Picture>& picture) {
  if (ScreenTexture* texture = texture_named(name)) texture->texture = picture;
}

void move_named(std::string_view name, Vec3 place) {
  if (Object* object = find_object(name)) object->set_position(place);
}

void switch_camera(std::string_view name, bool on) {
  if (const Object* object = find_object(name)) {
    if (auto* camera = object->get<Camera>()) camera->set_enabled(on);
  }
}

}  // namespace

static const Register<Levelcomplete> registered;

void Levelcomplete::describe(Reflection<Levelcomplete>& r) {
  using L = Levelcomplete;
  r.field("terms_link", &L::terms_link).field("Publish", &L::Publish).field("NewlevelscoreGui", &L::NewlevelscoreGui);
  r.field("Editlevel", &L::Editlevel).field("Select", &L::Select).field("Deselect", &L::Deselect);
  r.action("Leveleditretry", &L::Leveleditretry).action("Leveleditreplay", &L::Leveleditreplay);
}

std::optional<int> Levelcomplete::time_bonus(int length_class, int rest_seconds) {
  // Guards the table index below. An empty result also tells show_score to leave the bonus text as
  // it stands.
  if (length_class < 1 || length_class > static_cast<int>(bonus_limits.size())) return {};
  // Splits the rest into minutes and seconds, without their sign. In class 2, 100 seconds become 1
  // and 40, within 1:49, and earn 3000. In class 1, 45 seconds exceed the limit of 39 and earn
  // 1000.
  const int minutes = std::abs(rest_seconds / 60), seconds = std::abs(rest_seconds % 60);
  const BonusLimit limit = bonus_limits[static_cast<size_t>(length_class - 1)];
  return minutes <= limit.minutes && seconds <= limit.seconds ? large_bonus : small_bonus;
}

void Levelcomplete::fit_from_authored(ScreenTexture& texture) {
  // Drops entries whose texture is gone, so that the list does not keep growing as screens come
  // and go.
  std::erase_if(authored, [](const auto& entry) { return !entry.first; });
  auto found = std::ranges::find_if(authored, [&](const auto& entry) { return entry.first.get() == &texture; });
  // The inset found on the first call is taken as the authored one, so nothing may resize the
  // texture before that. Later calls start from the stored size instead of the fitted one, which
  // would otherwise be scaled again.
  if (found == authored.end()) found = authored.insert(authored.end(), {Ref<ScreenTexture>{&texture}, texture.inset});
  const Rect& size = found->second;
  // A texture without a width or a height has no shape to keep, and would be fitted to nothing a number.
  if (size.empty()) return;
  // The results come back through ydashval and zval, which have to be read before the next texture
  // is calculated.
  Guitexscale::buttoncalculations(size.width, size.height, reference_width, reference_height);
  const auto width = static_cast<float>(screen::width());
  texture.inset = {0, 0, width / Guitexscale::ydashval, width / Guitexscale::zval};
}

void Levelcomplete::on_start() {
  game_time::set_scale(1);
  TermsAccepted = true;
  publishpopup = find_object("publishsuccses");
  if (!Confirmationpopup) Confirmationpopup = find_object("conformationPage");
  if (!Confirmpopup) Confirmpopup = find_object("Confirmpopup");
  // Leveleditretry switches these textures off when the player leaves for the editor, so they are
  // switched on again here.
  switch_child_textures(object(), true);
  if (i == 0) fit_all();

  const int width = screen::width();
  publishtext = text_named("lvlcode");
  // The division is between integers and rounds down: a width of 1280 gives a text size of 28
  // here, and 36 for the score labels below.
  if (publishtext) publishtext->size = static_cast<float>(width / 45);
  set_picture("Fb", Publish);
  set_picture("LevelscoreGui", NewlevelscoreGui);
  set_picture("Next", Editlevel);
  for (const std::string_view name : score_labels) {
    if (ScreenText* text = text_named(name)) text->size = static_cast<float>(width / 35);
  }
  show_score();
  log::debug("scr{}", to_text(static_cast<float>(screen::height()) / 5));
  triggercheck::savepos = {};
  Leveltarget::isreset = true;
  after(3, &Levelcomplete::adddelay);
}

void Levelcomplete::fit_all() {
  // The flag is static, so a later instance skips the fitting until a way out sets it back to 0.
  i = 1;
  fit_texts(object());
  const auto fit_below = [](Object* parent) {
    if (!parent) return;
    for (Object& child : parent->children()) {
      if (auto* texture = child.get<ScreenTexture>()) fit_from_authored(*texture);
    }
  };
  fit_below(&object());
  fit_below(Confirmpopup.get());
  fit_below(Confirmationpopup.get());
  // The confirmation textures are fitted with the others but start hidden.
  if (Confirmpopup) switch_child_textures(*Confirmpopup, false);
}

void Levelcomplete::show_score() {
  const std::optional<int> bonus = time_bonus(Menu::lvldistance, Leveltarget::roundedRestSeconds);
  ScreenText* bonus_text = text_named("Timebonus");
  if (bonus) {
    timebonus = static_cast<float>(*bonus);
    if (bonus_text) bonus_text->text = to_text(*bonus);
  }
  // The bonus is read back from its label, so for a length class without a bonus the number
  // already in the label counts. If there is no label, the calculated bonus is used, or 0.
  const int shown_bonus = bonus_text ? number_in(bonus_text->text).value_or(0) : bonus.value_or(0);
  // With a bonus of 3000 and a score of 5 the total is 3000 + 50 + 1000 = 4050, which pays 2025 in
  // cash. An odd total would round down when halved.
  const int total = shown_bonus + Motorcycle_Controller::score * flip_worth + level_score;
  if (ScreenText* text = text_named("Flipsscore")) text->text = to_text(Motorcycle_Controller::score * flip_worth);
  if (ScreenText* text = text_named("Totallevelscore")) text->text = to_text(total);
  const int cash = settings::get_int("Cash") + total / 2;
  cashtoassign = static_cast<float>(cash);
  // Adds to the saved cash on every call, so show_score must run once per finished ride. The label
  // below reads the saved value back, so the saving comes first.
  settings::set_int("Cash", cash);
  if (ScreenText* text = text_named("Cash")) text->text = to_text(settings::get_int("Cash"));
}

void Levelcomplete::on_frame() {
  if (const auto press = press_in_this_frame()) clickcontrol(*press);
}

void Levelcomplete::clickcontrol(Vec2 pos) {
  // The buttons are tested one by one without else, so a press on overlapping textures triggers
  // each of them, in this order.
  if (is_hit("Terms", pos) && !terms_link.empty()) links::open(terms_link);
  if (is_hit("Next", pos)) back_to_editor();
  if (is_hit("Home", pos)) {
    scenes::load("Menu");
    BodyTriggerCs::Islevelcompleted = false;
    BodyTriggerCs::EditorlevelComplete = false;
    i = 0;
  }
  if (is_hit("Share", pos)) {
    const ScreenText* code = text_named("lvlcode");
    LevelParser::shareMyLevelCode(code ? code->text : std::string{});
  }
  if (is_hit("Createnew", pos)) {
    scenes::load("Menu");
    Menu::Iscreatenew = true;
    Menu::islevelcomplete = false;
    i = 0;
  }
  if (is_hit("Replay", pos)) {
    back_to_editor();
    i = 0;
  }
  if (is_hit("Selectbutton", pos)) toggle_terms();
  // savedtoServer stops a second press from publishing again from the same screen.
  if (is_hit("Fb", pos) && TermsAccepted && !savedtoServer) publish();
}

void Levelcomplete::back_to_editor() {
  play_tweens(code_away, Ease::out_expo);
  Leveleditretry();
  BodyTriggerCs::Islevelcompleted = false;
}

void Levelcomplete::toggle_terms() {
  ScreenTexture* box = texture_named("Selectbutton");
  if (!box) return;
  // The picture in the box is the only record of the tick, recognised by the name "Select". A box
  // without a picture counts as not ticked, so the first press ticks it.
  const bool ticked = box->texture && box->texture->name() == "Select";
  box->texture = ticked ? Deselect : Select;
  TermsAccepted = !ticked;
  // The publish button fades to 0.2 when the terms are declined and to 0.5 when they are accepted.
  const std::array<ScreenTween, 1> dim{{{"Fb", T::fade, ticked ? 0.2f : 0.5f, 0.25f, 0.3f}}};
  play_tweens(dim, ticked ? Ease::out_expo : Ease::in_expo);
}

void Levelcomplete::publish() {
  log::debug("aaaa");
  play_tweens(publish_away_right, Ease::out_expo);
  play_tweens(publish_away_down, Ease::in_expo);
  play_tweens(publish_away_quick, Ease::in_expo);
  play_tweens(create_new_in, Ease::out_expo);
  // Set before the save is requested, so that clickcontrol refuses further presses from here on.
  savedtoServer = true;
  if (LevelParser::mee) LevelParser::mee->saveToServer(false);
}

void Levelcomplete::Leveleditretry() {
  // Has to come first: Leveleditreplay turns test mode on, and the next line turns it off again
  // for editing.
  Leveleditreplay();
  MainView::nowinTestMode = false;
  if (const Object* camera = find_object("Camera")) {
    if (auto* view = camera->get<MainView>()) view->EditMode();
  }
  switch_child_textures(object(), false);
}

// Puts the riding view back: the main camera goes on, the end screen's camera and its movement go
// off, the end screen's objects move out of sight and the riding controls reappear. Objects that
// are not found are skipped one by one.
void Levelcomplete::Leveleditreplay() {
  BodyTriggerCs::EditorlevelComplete = false;
  MainView::nowinTestMode = true;
  if (Object* camera = find_object("Camera")) {
    if (auto* view = camera->get<Camera>()) view->set_enabled(true);
    // Added only when missing, so that repeated replays do not stack several controllers on the
    // camera.
    if (!camera->get<RTCameraController>()) camera->add<RTCameraController>();
  }
  switch_camera("Completecamera", false);
  move_named("Levelcompletesetup", setup_away);
  move_named("Levelcompleteobj", {away, 0, 0});
  if (const Object* complete_camera = find_object("Completecamera")) {
    if (auto* mover = complete_camera->get<Loopmove>()) mover->set_enabled(false);
  }
  if (Object* screen = find_object("Levelcompleteobj")) {
    if (auto* self = screen->get<Levelcomplete>()) screen->destroy_component(*self);
  }
  switch_textures_below("Playarecontrols", true);
}

}  // namespace game
