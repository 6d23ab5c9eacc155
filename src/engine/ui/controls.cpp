/*
 * Turns touches, the wheel and typed text into the values of buttons, toggles, sliders, lists and
 * text fields. Touch handlers take in presses and drags, and `update` brings handles, content and
 * labels in line with the stored state. Toggle, slider and text field run `changed` only when the
 * value really differs, so setting the same value again is silent. `ScrollList` drives a `Slider`
 * as its bar and remembers what it last wrote, to notice moves made by others.
 */
#include "engine/ui/controls.hpp"

#include "engine/platform/screen.hpp"
#include "engine/ui/ui.hpp"

namespace engine {
namespace {

constexpr float fling_decay = 0.92f;  // a frame
// One notch glides 8 / (1 - 0.92) = 100 units in all, unless the list reaches its end.
constexpr float wheel_speed = 8;      // units a frame, for one notch

}  // namespace

static const Register<Button, Toggle, Slider, ScrollList, TextField> registered;

void Control::describe(Reflection<Control>& r) {
  r.field("chosen_mark", &Control::chosen_mark);
  r.field("interactable", &Control::interactable).action("set_interactable", &Control::set_interactable);
}

Event<Button&> Button::tapped;

void Button::describe(Reflection<Button>& r) {
  r.base<Control>().field("tap", &Button::tap).field("press", &Button::press).field("release", &Button::release);
  r.field("hold", &Button::hold).field("sinks", &Button::sinks);
}

std::vector<std::string> Button::bindings() const {
  std::vector<std::string> all;
  for (const Calls* calls : {&tap, &press, &release, &hold})
    std::ranges::move(calls->descriptions(), std::back_inserter(all));
  return all;
}

void Button::touch_began(const Touch&) {
  // Counts fingers, so `press` runs for the first one down and `release` for the last one up.
  if (fingers_++ == 0) press.run();
}

void Button::touch_ended(bool on_control) {
  if (--fingers_ > 0) return;
  release.run();
  // Only the place of the last finger decides whether it was a tap.
  if (!on_control) return;
  tapped.raise(*this);
  on_tap();
}

void Toggle::describe(Reflection<Toggle>& r) {
  r.base<Control>().field("on", &Toggle::on_).field("on_mark", &Toggle::on_mark).field("off_mark", &Toggle::off_mark);
  r.field("changed", &Toggle::changed);
}

void Toggle::set_on(bool on) {
  if (std::exchange(on_, on) == on) return;
  // The marks change first, so whatever `changed` runs already sees them right.
  show_marks();
  changed.run(on);
}

void Toggle::show_marks() const {
  if (on_mark) on_mark->set_active(on_);
  if (off_mark) off_mark->set_active(!on_);
}

void Slider::describe(Reflection<Slider>& r) {
  r.base<Control>().field("value", &Slider::value_).field("range", &Slider::range).field("vertical", &Slider::vertical);
  r.field("handle", &Slider::handle).field("filling", &Slider::filling).field("changed", &Slider::changed);
}

void Slider::set_value(float value) {
  // Clamped before the comparison, so a drag beyond the end reports the end just once. `range.x`
  // must not exceed `range.y`, as `std::clamp` demands.
  value = std::clamp(value, range.x, range.y);
  if (std::exchange(value_, value) != value) changed.run(value);
}

// The way of the handle's centre, in the slider's own space: a 20 wide handle on a 200 wide slider
// goes from -90 to 90 around the centre. A vertical track has its low end at the greater y, so its
// value grows towards smaller y.
std::pair<Vec2, Vec2> Slider::track() const {
  const Rect rect = object().require<Widget>().rect();
  const Vec2 half = (rect.size() - (handle ? handle->rect().size() : Vec2{})) / 2.f;
  const Vec2 reach = vertical ? Vec2{0, -half.y} : Vec2{half.x, 0};
  return {rect.centre() - reach, rect.centre() + reach};
}

void Slider::touch_held(const Touch& touch) {
  const auto [low, high] = track();
  const Vec2 place{object().to_local({touch.position, 0})};
  // Projects the touch onto the track, so straying sideways does not matter. A track without
  // length would divide by zero.
  if (low != high)
    set_value(lerp(range.x, range.y, glm::dot(place - low, high - low) / glm::dot(high - low, high - low)));
}

void Slider::update() {
  const auto [low, high] = track();
  const float share = range.y > range.x ? (value_ - range.x) / (range.y - range.x) : 0;
  if (handle) handle->object().set_local_position({lerp(low, high, share), 0});
  if (filling) filling->fill = share;
}

void ScrollList::describe(Reflection<ScrollList>& r) {
  r.base<Control>().field("content", &ScrollList::content).field("bar", &ScrollList::bar);
  r.field("vertical", &ScrollList::vertical);
}

void ScrollList::touch_began(const Touch&) {
  dragged_ = true;
  speed_ = 0;
}

void ScrollList::touch_held(const Touch& touch) {
  // Only sets the speed; `update` moves the list, and the last speed before the release becomes
  // the fling. Scrolling on moves content towards greater y but smaller x, hence the two signs.
  speed_ = (vertical ? touch.delta.y : -touch.delta.x) / Canvas::pixels_per_unit();
}

// From here on, the list follows a move of its content by anyone else, even before its first frame.
void ScrollList::on_enable() {
  Control::on_enable();
  if (content) placed_ = vertical ? content->object().local_position().y : content->object().local_position().x;
}

// Gathers the wheel, then a moved bar, then content moved by others, and only then clamps and
// writes the place. A later source overrides an earlier one and stops the fling.
void ScrollList::update() {
  const Rect view = object().require<Widget>().rect(), inner = content->rect();
  // How far the content can scroll, 0 when it fits the view.
  const float room = std::max(0.f, vertical ? inner.height - view.height : inner.width - view.width);
  if (input::wheel() != 0 && interactable) {
    const Object* under = ui::object_at(input::pointer());
    if (under && under->is_within(object())) speed_ -= input::wheel() * wheel_speed;
  }
  // A value other than the one written last frame means that someone moved the bar. Its range has
  // to be 0 to 1, as its value is taken as a share of `room`.
  if (bar && bar->value() != bar_value_) scrolled_ = bar->value() * room, speed_ = 0;
  Vec3 place = content->object().local_position();
  float& along = vertical ? place.y : place.x;
  // The content's place at which its leading edge meets the view's: with upper edges at 100 and
  // 300 it is -200, and a scroll of 50 puts the content at -150.
  const float unscrolled = vertical ? view.max().y - inner.max().y : view.x - inner.x;
  if (placed_ && along != *placed_) scrolled_ = vertical ? along - unscrolled : unscrolled - along, speed_ = 0;
  scrolled_ = std::clamp(scrolled_ + speed_, 0.f, room);
  // Under a finger the speed stays as the touch set it; after the release it fades.
  speed_ = dragged_ ? speed_ : speed_ * fling_decay;
  if (bar) {
    bar->set_value(bar_value_ = room > 0 ? scrolled_ / room : 0);
    // A bar over a list that fits its view would offer a scroll that goes nowhere.
    bar->object().set_active(room > 0);
  }

  along = vertical ? unscrolled + scrolled_ : unscrolled - scrolled_;
  content->object().set_local_position(place);
  placed_ = along;
}

void TextField::describe(Reflection<TextField>& r) {
  r.base<Control>().field("text", &TextField::text).field("label", &TextField::label);
  r.field("placeholder", &TextField::placeholder).field("limit", &TextField::limit);
  r.field("digits_only", &TextField::digits_only).field("changed", &TextField::changed);
  r.field("submitted", &TextField::submitted);
}

void TextField::update() {
  // A press anywhere else takes the focus away, before any typing of this frame is read.
  if (focused_ && input::pointer_pressed()) focused_ = ui::control_at(input::pointer()) == this;
  if (focused_) {
    screen::state.wants_text_input = true;
    if (std::exchange(text, after_typing(text, limit, digits_only)) != text) changed.run(text);
    // Comes after the typing, so letters from the same frame are part of what is submitted.
    if (input::key_pressed(Key::enter)) focused_ = false, submitted.run(text);
  }
  // The caret is only in the label and does not get into `text`.
  if (label) label->text = focused_ ? text + "|" : text;
  if (placeholder) placeholder->set_active(text.empty() && !focused_);
}

std::string after_typing(std::string text, int limit, bool digits_only) {
  // Takes away a whole character, however many bytes it has, and before this frame's letters are
  // added.
  if (input::key_pressed(Key::backspace) && !text.empty())
    text.resize(utf8_prefix(text, decode_utf8(text).size() - 1).size());
  for (const char letter : input::typed()) {
    // Goes byte by byte; with `digits_only`, characters of several bytes drop out entirely, since
    // none of their bytes is a digit.
    if (!digits_only || (letter >= '0' && letter <= '9')) text += letter;
  }
  // The limit counts characters, not bytes, and cuts what was typed beyond it.
  text.resize(utf8_prefix(text, static_cast<size_t>(limit)).size());
  return text;
}

}  // namespace engine
