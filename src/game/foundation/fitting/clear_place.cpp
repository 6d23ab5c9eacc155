#include "game/foundation/fitting/clear_place.hpp"

namespace game {
namespace {

constexpr float faintest = 0.05f;
/// A picture that covers this share of the screen is what the page lies on, not something on it.
constexpr float backdrop_share = 0.5f;
/// The air kept round what is seen, in canvas units.
constexpr float air = 12;

float area_of(const Rect& rect) { return rect.empty() ? 0 : rect.width * rect.height; }

Rect with_air(const Rect& box) {
  const float margin = air * Canvas::pixels_per_unit();
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// The box on screen of what `object` shows that a notice must leave in view.
std::optional<Rect> shown_box(const Object& object) {
  const auto* widget = object.get<Widget>();
  if (const auto* control = object.get<Control>(); control && control->enabled() && widget)
    return widget->screen_rect();
  if (const auto* image = object.get<Image>(); image && image->enabled() && image->shown()) {
    return to_screen(object, image->rect());
  }
  if (const auto* text = object.get<Text>(); text && text->enabled() && !text->text.empty()) {
    return to_screen(object, text_extent(text->text, *text, text->rect()));
  }
  return {};
}

/// Whether a canvas above lies over the middle of what `object` shows there.
bool is_covered(const Object& object, Vec2 middle) {
  const Object* hit = ui::object_at(middle);
  return hit && !object.is_within(*hit) && !hit->is_within(object);
}

/// What is seen on screen outside `own`: buttons, texts and pictures that nothing covers, smaller than a backdrop.
std::vector<Rect> seen_boxes(const Object& own) {
  std::vector<Rect> boxes;
  const Rect screen = screen::rect();
  const auto keep = [&](const Object& object, const Rect& box) {
    const Rect in_view = box.overlap(screen);
    if (in_view.empty() || area_of(in_view) >= backdrop_share * area_of(screen)) return;
    if (object.shown_opacity() < faintest || is_covered(object, in_view.centre())) return;
    boxes.push_back(with_air(in_view));
  };
  for (Canvas* canvas : Canvas::running.snapshot()) {
    canvas->object().walk(
        [&](const Object& object) {
          if (object.is_within(own)) return;
          if (const std::optional<Rect> box = shown_box(object)) keep(object, *box);
        },
        Search::active);
  }
  for (ScreenElement* element : ScreenElement::running.snapshot()) {
    if (element->colour.a < faintest) continue;
    if (const auto* texture = dynamic_cast<const ScreenTexture*>(element); texture && texture->texture) {
      keep(texture->object(), texture->screen_rect());
    } else if (const auto* text = dynamic_cast<const ScreenText*>(element); text && !text->text.empty()) {
      const Rect box = text_extent(text->text, *text, {});
      const float scale = text->scales ? Canvas::pixels_per_unit() : 1;
      const Vec2 corner = text->screen_point() + box.min() * scale;
      keep(text->object(), {corner.x, corner.y, box.width * scale, box.height * scale});
    }
  }
  for (const gui::Item& item : gui::items()) {
    const Rect in_view = item.rect.overlap(screen);
    if ((item.picture || !item.text.empty()) && area_of(in_view) < backdrop_share * area_of(screen)) {
      boxes.push_back(with_air(in_view));
    }
  }
  return boxes;
}

}  // namespace

static const Register<ClearPlace> registered;

void ClearPlace::on_enable() {
  taken_ = -1;
  settle();
}

void ClearPlace::settle() {
  const Widget* own = object().get<Widget>();
  if (!own) return;
  const std::vector<Rect> seen = seen_boxes(object());
  // In square pixels; a place that is gone, or no place in a canvas, hides everything.
  const auto hidden_at = [&](int place) {
    Widget* spot = places[place] ? places[place]->get<Widget>() : nullptr;
    if (!spot) return std::numeric_limits<float>::max();
    spot->size = own->size;
    float hidden = 0;
    for (const Rect& box : seen) hidden += area_of(spot->screen_rect().overlap(box));
    return hidden;
  };
  // Where it lies now stays while it hides nothing, so that two notices never chase each other.
  const float hidden_here = taken_ >= 0 ? hidden_at(taken_) : std::numeric_limits<float>::max();
  if (hidden_here == 0) return;
  int best = -1;
  float least = hidden_here;
  for (int place = 0; place < count_of(places) && least > 0; ++place) {
    if (const float hidden = hidden_at(place); hidden < least) {
      best = place;
      least = hidden;
    }
  }
  if (best >= 0) take(best);
}

void ClearPlace::take(int place) {
  const Object& spot = *places[place];
  const Widget& from = spot.require<Widget>();
  Widget& own = object().require<Widget>();
  // A slide on its way to the old place would carry it back there.
  stop_tweens(object());
  own.anchor = from.anchor;
  own.pivot = from.pivot;
  // A new pivot moves the box about the object's origin, and what is anchored inside it with the box.
  own.resize(own.size);
  object().set_local_position(spot.local_position());
  taken_ = place;
  log::debug("{} lies at {}", object().name(), spot.name());
}

}  // namespace game
