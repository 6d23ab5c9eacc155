/*
 * Turns boxes, pictures and text into points and triangles on a DrawList. The paint methods start
 * from Graphic::rect, in their object's own units, and leave placing, tint and clipping to what
 * the list was set to beforehand. Panel builds its shape from nested rings with equal point
 * counts, Image crops its box and its picture coordinates together, and Text hands its style and
 * box to paint_text.
 */
#include "engine/ui/graphics.hpp"

#include "engine/core/geometry.hpp"

namespace engine {
namespace {

/// The part of a unit square's edge that a hand has swept clockwise from the top.
std::vector<Vec2> swept_edge(float share) {
  std::vector<Vec2> edge;
  const auto add = [&](float degrees) {
    const Vec2 direction = direction_at(90 - degrees);
    edge.push_back(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Steps of 45 degrees touch the corners and edge middles of the square, so the sides stay
  // straight. The strict bound leaves the end angle to the last call: a share of 0.3 gives 0, 45,
  // 90 and 108 degrees.
  for (float degrees = 0; degrees < share * 360; degrees += 45) add(degrees);
  add(share * 360);
  return edge;
}

}  // namespace

static const Register<Panel, Image, Text> registered;

void Graphic::describe(Reflection<Graphic>& r) {
  r.field("colour", &Graphic::colour).field("blocks", &Graphic::blocks_taps).field("fill", &Graphic::fill);
}

// Without a widget, or with an empty one, this is the natural size centred on the object's origin.
Rect Graphic::rect() const {
  const Widget* widget = object().get<Widget>();
  return widget && !widget->rect().empty() ? widget->rect()
                                           : Rect::between(-natural_size() / 2.f, natural_size() / 2.f);
}

void Panel::describe(Reflection<Panel>& r) {
  r.base<Graphic>().field("bottom", &Panel::bottom).field("right", &Panel::right).field("slant", &Panel::slant);
  r.field("radius", &Panel::radius).field("border", &Panel::border).field("border_colour", &Panel::border_colour);
  r.field("soft", &Panel::soft).field("grow", &Panel::grow).field("offset", &Panel::offset);
}

std::vector<Vec2> Panel::outline(const Rect& box, float inset) const {
  const Vec2 half = glm::max(box.size() / 2.f - inset, 0.f);
  const float full_radius = std::min({radius + soft / 2, box.width / 2, box.height / 2});
  const float rounding = std::clamp(full_radius - inset, 0.f, std::min(half.x, half.y));
  // Taken from the full radius and not from the inset, so that all rings of a panel have the same
  // number of points and can be joined index by index. A full radius of 10 gives 5 steps, hence 24
  // points.
  const int steps = full_radius <= 0 ? 0 : std::clamp(static_cast<int>(std::sqrt(full_radius) * 1.8f), 2, 16);
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = (half - rounding) * glm::sign(direction_at(45 + 90 * static_cast<float>(corner)));
    for (int step = 0; step <= steps; ++step) {
      const float turn =
          static_cast<float>(corner) + (steps == 0 ? 0.5f : static_cast<float>(step) / static_cast<float>(steps));
      const Vec2 point = centre + direction_at(90 * turn) * (steps == 0 ? 0 : rounding);
      points.push_back(box.centre() + Vec2{point.x + point.y * slant, point.y});
    }
  }
  return points;
}

void Panel::paint(DrawList& list) const {
  const Rect whole = Rect::between(rect().min() - grow + offset, rect().max() + grow + offset);
  // The fill cuts the box but not the span of the blend, so a bar at 0.25 shows the first quarter
  // of its gradient, not all of it squeezed.
  const Rect box{whole.x, whole.y, whole.width * clamp01(fill), whole.height};
  if (box.empty() || (colour.a <= 0 && !bottom && !right && border <= 0)) return;
  const auto body_colour = [&](Vec2 point) {
    const Vec2 place = (point - whole.min()) / whole.size();
    return right ? lerp(colour, *right, place.x) : lerp(bottom.value_or(colour), colour, place.y);
  };

  // Rings from the inside out; each is joined to the one before, and the last fades to nothing.
  list.use_plain();
  std::optional<uint32_t> inner;
  const auto ring = [&](float inset, const auto& colour_at) {
    const std::vector<Vec2> points = outline(box, inset);
    const auto count = static_cast<uint32_t>(points.size()), first = static_cast<uint32_t>(list.points().size());
    for (const Vec2 point : points) list.point(point, colour_at(point));
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t next = (i + 1) % count;
      if (inner) list.quad(*inner + i, first + i, first + next, *inner + next);
      if (!inner && i > 0 && next > 0) list.triangle(first, first + i, first + next);
    }
    inner = first;
  };
  // Straight upright edges need no smoothing, and would leave a seam at the window's edge.
  const bool is_square = slant == 0 && radius == 0 && object().rotation() == Quat{};
  // Half the width of the faded edge, in units: at 2 pixels per unit, 1.2 pixels are 0.6 units and
  // this is 0.3.
  const float feather = std::max(soft, is_square ? 0 : 1.2f / Canvas::pixels_per_unit()) / 2;
  ring(border + feather, body_colour);
  if (border > 0) {
    // With a border of 3 and a feather of 0.5 the insets run 3.5, 2.5, 0.5 and -0.5. The maximum
    // keeps this ring from passing the next one when the border is thin.
    ring(std::max(border - feather, feather), [&](Vec2) { return border_colour; });
    ring(feather, [&](Vec2) { return border_colour; });
  }
  if (feather > 0) ring(-feather, [](Vec2) { return colours::clear; });
}

void Image::describe(Reflection<Image>& r) {
  r.base<Graphic>().field("sprite", &Image::sprite).field("fit", &Image::fit).field("fill_mode", &Image::fill_mode);
  r.state(&Image::override_sprite);
}

void Image::paint(DrawList& list) const {
  if (!shown() || fill <= 0) return;
  Rect box = rect(), uv{0, 0, 1, 1};
  const Vec2 scales = box.size() / shown()->size();
  // For a 200 by 100 box and a 100 by 100 picture, contain narrows the box to 100 by 100, while
  // cover keeps the box and shows the middle half of the picture's height.
  if (fit == Fit::contain) {
    const Vec2 half = shown()->size() * std::min(scales.x, scales.y) / 2.f;
    box = Rect::between(box.centre() - half, box.centre() + half);
  } else if (fit == Fit::cover) {
    const Vec2 half = scales / std::max(scales.x, scales.y) / 2.f;
    uv = Rect::between(0.5f - half, 0.5f + half);
  }
  list.use_picture(shown(), raster_size_for(*shown(), box.size() * Canvas::pixels_per_unit()));

  if (fill_mode != FillMode::radial || fill >= 1) {
    // Box and picture coordinates are cut by the same part, so a fill uncovers the picture without
    // squeezing it.
    const Vec2 part = fill_mode == FillMode::vertical ? Vec2{1, clamp01(fill)} : Vec2{clamp01(fill), 1};
    return list.rectangle(Rect::between(box.min(), box.at(part)), colour, Rect::between(uv.min(), uv.at(part)));
  }
  const uint32_t middle = list.point(box.centre(), colour, uv.centre());
  for (const Vec2 place : swept_edge(fill)) {
    const uint32_t at = list.point(box.at(place), colour, uv.at(place));
    if (at > middle + 1) list.triangle(middle, at - 1, at);
  }
}

void Text::describe(Reflection<Text>& r) {
  r.base<Graphic>().field("text", &Text::text).action("set_text", &Text::set_text);
  describe_for(r);
}

void Text::paint(DrawList& list) const { paint_text(list, text, *this, colour, rect(), Canvas::pixels_per_unit()); }

}  // namespace engine
