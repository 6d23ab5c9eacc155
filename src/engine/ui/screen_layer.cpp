/*
 * Paints what lies straight on the screen: scene elements placed by world position, and the
 * immediate-mode items that gui calls ask for. Those calls append to one list in paint order, and
 * the controls among them answer at once from the pointer. begin_frame empties the list before the
 * next round of calls, while the place of the latest press outlives it and decides taps and
 * typing.
 */
#include "engine/ui/screen_layer.hpp"

#include "engine/platform/screen.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/ui.hpp"

namespace engine {
namespace {

/// Rasters come in steps, so that a texture whose size is tweened is not drawn afresh in each frame.
void paint_picture(DrawList& list, const Asset<Picture>& picture, const Rect& rect, Colour colour) {
  constexpr float step = 32;
  if (!picture || rect.empty()) return;
  // A 70 by 20 rectangle asks for a raster fit for 96 by 32, yet is drawn at its true size.
  list.use_picture(picture, raster_size_for(*picture, glm::ceil(rect.size() / step) * step));
  list.rectangle(rect, colour);
}

}  // namespace

static const Register<ScreenTexture, ScreenText> registered;

void ScreenTexture::describe(Reflection<ScreenTexture>& r) {
  r.field("texture", &ScreenTexture::texture)
      .field("inset", &ScreenTexture::inset)
      .field("colour", &ScreenTexture::colour);
}

Rect ScreenTexture::screen_rect() const {
  // On an 800 by 600 screen a scale of 0.1 adds 80 by 60; taking half of that off the corner keeps
  // the middle in place.
  const Vec2 extra = Vec2{object().scale()} * screen::size();
  const Vec2 corner = Vec2{object().position()} * screen::size() + inset.min() - extra / 2.f;
  return {corner.x, corner.y, inset.width + extra.x, inset.height + extra.y};
}

void ScreenTexture::paint(DrawList& list) const {
  const float alpha = clamp01(2 * colour.a * object().shown_opacity());
  if (alpha > 0 && !screen_rect().overlap(screen::rect()).empty())
    paint_picture(list, texture, screen_rect(), colour.with_alpha(alpha));
}

void ScreenText::describe(Reflection<ScreenText>& r) {
  r.field("text", &ScreenText::text).field("offset", &ScreenText::offset).field("scales", &ScreenText::scales);
  r.field("colour", &ScreenText::colour);
  describe_for(r);
}

Vec2 ScreenText::screen_point() const {
  return Vec2{object().position()} * screen::size() + offset * (scales ? Canvas::pixels_per_unit() : 1);
}

void ScreenText::paint(DrawList& list) const {
  const float scale = scales ? Canvas::pixels_per_unit() : 1;
  list.transform = compose({screen_point(), 0}, {}, Vec3{scale});
  paint_text(list, text, *this, colour.with_alpha(colour.a * object().shown_opacity()), {}, scale);
  // Later elements and the gui items paint in screen pixels and count on an identity transform, so
  // it has to be put back.
  list.transform = Mat4{1};
}

namespace gui {
namespace {

const Colour box_colour{0.08f, 0.1f, 0.15f, 0.9f};
const Colour hint_colour = colours::white.with_alpha(0.5f);

std::vector<Item> painted;
/// Where the latest press began, unless a canvas took it.
std::optional<Vec2> pressed_at;

Rect flipped(const Rect& rect) { return {rect.x, screen::size().y - rect.y - rect.height, rect.width, rect.height}; }

// The press is remembered after its release, until the next one, which is what keeps a text field
// focused.
bool was_pressed(const Rect& rect) { return pressed_at && flipped(rect).contains(*pressed_at); }

bool was_tapped(const Rect& rect) {
  return input::pointer_released() && was_pressed(rect) && flipped(rect).contains(input::pointer());
}

}  // namespace

void texture(const Rect& rect, Asset<Picture> picture, Colour colour) {
  painted.push_back({.rect = flipped(rect), .picture = std::move(picture), .colour = colour});
}

void label(const Rect& rect, std::string text, const TextStyle& style, Colour colour) {
  painted.push_back({.rect = flipped(rect), .text = std::move(text), .style = style, .colour = colour});
}

bool button(const Rect& rect, Asset<Picture> picture) {
  painted.push_back({.rect = flipped(rect), .picture = std::move(picture), .takes_taps = true});
  return was_tapped(rect);
}

bool button(const Rect& rect, std::string text, const TextStyle& style) {
  painted.push_back({.rect = flipped(rect), .text = std::move(text), .style = style, .takes_taps = true});
  return was_tapped(rect);
}

std::string text_field(const Rect& rect, std::string text, int limit, const TextStyle& style, bool boxed,
                       std::string_view hint) {
  const bool focused = was_pressed(rect);
  // Raised but not lowered here, since another field may have set it; ui::update clears it.
  screen::state.wants_text_input |= focused;
  if (focused) text = after_typing(std::move(text), limit);
  const bool hinted = !focused && text.empty() && !hint.empty();
  // Called for the item it appends, which the lines below adjust; its answer is not needed. The
  // caret goes into the drawn text and not into the returned one.
  button(rect, focused ? text + "|" : hinted ? std::string{hint} : text, style);
  painted.back().boxed = boxed;
  if (hinted) painted.back().colour = hint_colour;
  return text;
}

void begin_frame() {
  painted.clear();
  // Asks where the press landed, so the input phase must have handled the frame's touches first. A
  // press on a canvas clears the place, which also takes the focus from a text field.
  if (input::pointer_pressed()) pressed_at = ui::press_was_on_ui() ? std::nullopt : std::optional{input::pointer()};
}

void reset() {
  painted.clear();
  pressed_at.reset();
}

const std::vector<Item>& items() { return painted; }

void paint(DrawList& list) {
  for (const Item& item : painted) {
    if (item.takes_taps && item.boxed && !item.picture) {
      list.use_plain();
      list.rectangle(item.rect, box_colour);
    }
    paint_picture(list, item.picture, item.rect, item.colour);
    paint_text(list, item.text, item.style, item.colour, item.rect, 1);
  }
}

}  // namespace gui
}  // namespace engine
