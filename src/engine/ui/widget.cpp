/*
 * Places UI rectangles in relation to the nearest widget above them, scales the root canvas to the
 * window and sets the children of a grid in rows. A widget derives its rectangle on request from
 * size, stretch and pivot, and its anchor point from the rectangle above. Grid resizes its widget
 * through Widget::resize, which in turn calls lay_out on the widgets below, so that anchored
 * objects follow the new edges.
 */
#include "engine/ui/widget.hpp"

#include "engine/core/lists.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

const Vec2 reference_size{1280, 720};

}  // namespace

static const Register<Widget, Canvas, Grid, Mask> registered;

Rect to_screen(const Object& object, const Rect& rect) {
  const Bounds box = Bounds{{rect.min(), 0}, {rect.max(), 0}}.transformed(object.matrix());
  return Rect::between(box.min, box.max);
}

void Widget::describe(Reflection<Widget>& r) {
  r.field("anchor", &Widget::anchor).field("pivot", &Widget::pivot).field("stretch", &Widget::stretch);
  r.field("size", &Widget::size).state(&Widget::anchored_at_);
}

Rect Widget::outer_rect() const {
  const Widget* outer = object().parent() ? object().parent()->get_above<Widget>() : nullptr;
  return outer ? outer->rect() : Rect{};
}

Rect Widget::rect() const {
  Vec2 extent = size;
  // The flags become 0 or 1 per axis: Stretch::x gives {1, 0}, y gives {0, 1} and both gives {1,
  // 1}.
  if (stretch != Stretch::none) extent += outer_rect().size() * Vec2{stretch != Stretch::y, stretch != Stretch::x};
  const Vec2 corner = -extent * fraction_of(pivot);
  return {corner.x, corner.y, extent.x, extent.y};
}

Rect Widget::screen_rect() const { return to_screen(object(), rect()); }

Vec2 Widget::anchor_point() const { return outer_rect().at(fraction_of(anchor)); }

void Widget::lay_out() {
  // Moves the object only by the anchor's shift, so its offset from the anchor survives. If the
  // anchor goes from x 100 to 150, an object at 120 ends at 170.
  const Vec2 before = std::exchange(anchored_at_, anchor_point());
  object().set_local_position(object().local_position() + Vec3{anchored_at_ - before, 0});
}

void Widget::resize(Vec2 new_size) {
  size = new_size;
  for (Widget* widget : object().all_below<Widget>(Search::all)) widget->lay_out();
}

void Canvas::describe(Reflection<Canvas>& r) { r.field("order", &Canvas::sort_order); }

float Canvas::pixels_per_unit() {
  // The smaller ratio keeps both reference sides visible. A 1600 x 720 window gives min(1.25, 1) =
  // 1, hence a canvas 1600 x 720 units large.
  return std::min(screen::size().x / reference_size.x, screen::size().y / reference_size.y);
}

void Canvas::lay_out() {
  size = screen::size() / pixels_per_unit();
  object().set_position({screen::size() / 2.f, 0});
  object().set_local_scale(Vec3{pixels_per_unit()});
}

void Grid::describe(Reflection<Grid>& r) {
  r.field("cell", &Grid::cell)
      .field("gap", &Grid::gap)
      .field("padding", &Grid::padding)
      .field("columns", &Grid::columns);
}

void Grid::arrange_if_changed() {
  std::vector<Ref<Object>> items;
  for (Object& child : object().children()) {
    if (child.is_switched_on() && !child.is_doomed()) items.emplace_back(child);
  }
  if (items == arranged_) return;
  arranged_ = std::move(items);

  // At least one column, because an empty grid would otherwise divide by zero below. Rows round
  // up: 7 items in 3 columns give (7 + 2) / 3 = 3.
  const int across = std::max(columns > 0 ? columns : count_of(arranged_), 1);
  const int down = (count_of(arranged_) + across - 1) / across;
  Widget& widget = object().require<Widget>();
  widget.resize(Vec2{across, down} * (cell + gap) - gap + 2.f * padding);
  // Read after resize, since the corner depends on the new size.
  const Vec2 top_left = widget.rect().at({0, 1});
  for (int i = 0; i < count_of(arranged_); ++i) {
    const Vec2 inwards = padding + cell / 2.f + Vec2{i % across, i / across} * (cell + gap);
    arranged_[i]->set_local_position({top_left.x + inwards.x, top_left.y - inwards.y, 0});
  }
}

}  // namespace engine
