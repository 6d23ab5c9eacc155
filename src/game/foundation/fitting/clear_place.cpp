#include "game/foundation/fitting/clear_place.hpp"

namespace game {
namespace {

constexpr float faintest = 0.05f;
/// A picture that covers this share of the screen is what the page lies on, not something on it.
constexpr float backdrop_share = 0.5f;
/// And so is a panel of this share, such as the card that holds a whole page: the notice may lie on its empty part.
constexpr float surface_share = 0.2f;
/// The air kept round what is seen, in canvas units.
constexpr float air = 12;
/// The screen beneath has come to rest once it has looked the same for this many frames.
constexpr int rest_frames = 6;
/// A screen that never rests, such as a ride's with its clock, is looked at again after this many frames of change;
/// longer than any page takes to come in.
constexpr int longest_wait_frames = 150;
constexpr float slide_seconds = 0.35f;
/// The room kept under the last base line for the tails of letters, as a share of the text's size.
constexpr float descent_share = 0.35f;

float area_of(const Rect& rect) { return rect.empty() ? 0 : rect.width * rect.height; }

Rect with_air(const Rect& box) {
  const float margin = air * Canvas::pixels_per_unit();
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// Calls `on_object` for every active object of the canvases outside `own`, `on_element` for every screen element
/// and `on_item` for every item of the immediate-mode GUI: all that the screens beneath may show.
template <class OnObject, class OnElement, class OnItem>
void walk_beneath(const Object& own, OnObject&& on_object, OnElement&& on_element, OnItem&& on_item) {
  for (Canvas* canvas : Canvas::running.snapshot()) {
    canvas->object().walk(
        [&](const Object& object) {
          if (!object.is_within(own)) on_object(object);
        },
        Search::active);
  }
  for (const ScreenElement* element : ScreenElement::running.snapshot()) on_element(*element);
  for (const gui::Item& item : gui::items()) on_item(item);
}

/// The box on screen of what `object` shows that a notice must leave in view.
std::optional<Rect> shown_box(const Object& object) {
  const auto* widget = object.get<Widget>();
  if (const auto* control = object.get<Control>(); control && control->enabled() && widget)
    return widget->screen_rect();
  if (const auto* image = object.get<Image>(); image && image->enabled() && image->shown()) {
    return to_screen(object, image->rect());
  }
  // A card or a plate, with whatever it holds.
  if (const auto* panel = object.get<Panel>(); panel && panel->enabled() && panel->colour.a >= faintest && widget) {
    const Rect box = widget->screen_rect();
    if (area_of(box.overlap(screen::rect())) < surface_share * area_of(screen::rect())) return box;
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

/// What is seen on screen outside `own`: buttons, texts, cards and pictures that nothing covers, smaller than a
/// backdrop.
std::vector<Rect> seen_boxes(const Object& own) {
  std::vector<Rect> boxes;
  const Rect screen = screen::rect();
  const auto keep = [&](const Object& object, const Rect& box) {
    const Rect in_view = box.overlap(screen);
    if (in_view.empty() || area_of(in_view) >= backdrop_share * area_of(screen)) return;
    if (object.shown_opacity() < faintest || is_covered(object, in_view.centre())) return;
    boxes.push_back(with_air(in_view));
  };
  walk_beneath(
      own,
      [&](const Object& object) {
        if (const std::optional<Rect> box = shown_box(object)) keep(object, *box);
      },
      [&](const ScreenElement& element) {
        if (element.colour.a < faintest) return;
        if (const auto* texture = dynamic_cast<const ScreenTexture*>(&element); texture && texture->texture) {
          keep(texture->object(), texture->screen_rect());
        } else if (const auto* text = dynamic_cast<const ScreenText*>(&element); text && !text->text.empty()) {
          const Rect box = text_extent(text->text, *text, {});
          const float scale = text->scales ? Canvas::pixels_per_unit() : 1;
          const Vec2 corner = text->screen_point() + box.min() * scale;
          keep(text->object(), {corner.x, corner.y, box.width * scale, box.height * scale});
        }
      },
      [&](const gui::Item& item) {
        const Rect in_view = item.rect.overlap(screen);
        if ((item.picture || !item.text.empty()) && area_of(in_view) < backdrop_share * area_of(screen)) {
          boxes.push_back(with_air(in_view));
        }
      });
  return boxes;
}

/// Folds values into one number, cheaply and so that any change to one of them changes it.
class Look {
 public:
  template <class T>
  void add(const T& value) {
    value_ ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15 + (value_ << 6) + (value_ >> 2);
  }
  void add(const Rect& rect) {
    for (const float side : {rect.x, rect.y, rect.width, rect.height}) add(side);
  }
  void add(Vec3 point) {
    for (const float axis : {point.x, point.y, point.z}) add(axis);
  }
  size_t value() const { return value_; }

 private:
  size_t value_ = 0;
};

}  // namespace

static const Register<ClearPlace> registered;

void ClearPlace::on_enable() {
  taken_ = -1;
  settle(false);
}

void ClearPlace::on_frame() {
  const size_t look = look_beneath();
  still_frames_ = look == last_look_ ? still_frames_ + 1 : 0;
  last_look_ = look;
  if (look == settled_on_) {
    changing_frames_ = 0;
    return;
  }
  // A page that comes in is judged where it comes to rest, so that the notice moves once, if at all.
  if (++changing_frames_ >= longest_wait_frames || still_frames_ >= rest_frames) settle(true);
}

// Only what a notice must leave in view, and without measuring texts or testing what covers what: this runs on every
// frame that the notice shows.
size_t ClearPlace::look_beneath() const {
  Look look;
  look.add(Vec3{screen::size(), 0});
  if (words) look.add(words->text);
  walk_beneath(
      object(),
      [&](const Object& object) {
        const auto* widget = object.get<Widget>();
        const auto* control = object.get<Control>();
        const auto* image = object.get<Image>();
        const auto* panel = object.get<Panel>();
        const auto* text = object.get<Text>();
        if (!widget || !(control || image || panel || text)) return;
        look.add(&object);
        look.add(widget->screen_rect());
        look.add(object.shown_opacity());
        if (control) look.add(control->enabled());
        if (image) look.add(image->enabled() ? image->shown().get() : nullptr);
        if (text) look.add(text->enabled() ? text->text : std::string{});
      },
      [&](const ScreenElement& element) {
        look.add(&element);
        look.add(element.object().position());
        look.add(element.colour.a * element.object().shown_opacity());
        if (const auto* texture = dynamic_cast<const ScreenTexture*>(&element)) {
          look.add(texture->texture.get());
          look.add(texture->inset);
        } else if (const auto* text = dynamic_cast<const ScreenText*>(&element)) {
          look.add(text->text);
        }
      },
      [&](const gui::Item& item) {
        look.add(item.rect);
        look.add(item.picture.get());
        look.add(item.text);
      });
  return look.value();
}

void ClearPlace::fit_words() {
  Widget* own = object().get<Widget>();
  Widget* box = words ? words->object().get<Widget>() : nullptr;
  if (!own || !box) return;
  if (!designed_) designed_ = {own->size, box->size, words->rect().height};
  const float lines = text_extent(words->text, *words, {0, 0, words->rect().width, designed_->text_height}).height;
  const float grow = lines + descent_share * words->size - designed_->text_height;
  // A box that stretches with the notice follows it.
  if (box->stretch == Widget::Stretch::none || box->stretch == Widget::Stretch::x)
    box->resize({designed_->box.x, designed_->box.y + grow});
  own->resize({designed_->own.x, designed_->own.y + grow});
}

void ClearPlace::settle(bool slide) {
  last_look_ = settled_on_ = look_beneath();
  still_frames_ = changing_frames_ = 0;
  fit_words();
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
  if (best >= 0) take(best, slide);
}

void ClearPlace::take(int place, bool slide) {
  const Object& spot = *places[place];
  const Widget& from = spot.require<Widget>();
  Widget& own = object().require<Widget>();
  const Rect seen_at = own.screen_rect();
  // A slide on its way to the old place would carry it back there.
  stop_tweens(object());
  own.anchor = from.anchor;
  own.pivot = from.pivot;
  // A new pivot moves the box about the object's origin, and what is anchored inside it with the box.
  own.resize(own.size);
  object().set_local_position(spot.local_position());
  if (slide) {
    const Vec2 back = (seen_at.min() - own.screen_rect().min()) / Canvas::pixels_per_unit();
    const Vec3 here = object().local_position();
    move_from(object(), {.x = here.x + back.x,
                         .y = here.y + back.y,
                         .time = slide_seconds,
                         .ease = Ease::in_out_cubic,
                         .space = Space::local,
                         .real_time = true});
  }
  log::debug("{} lies at {}", object().name(), spot.name());
  taken_ = place;
}

}  // namespace game
