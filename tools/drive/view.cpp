/*
 * Reads the live scene to answer which texts can be read, which controls can be tapped and where a
 * named target lies. The scene walk and the immediate gui items feed one list of VisibleControl,
 * and `describe` stamps each scene entry with the verdict of `obstacle_at` on its centre. `locate`
 * and `lies_clear` then rely on that verdict instead of testing again. Nothing is kept between
 * calls, so an answer holds only until the scene next changes.
 */
#include "drive/view.hpp"

#include "engine/engine.hpp"

namespace drive {
namespace {

// An object's opacity and a text's own alpha are each held against this limit separately; they are
// not multiplied together first.
constexpr float faintest = 0.05f;

bool is_shown(const Object& object) { return object.is_active() && object.shown_opacity() >= faintest; }

// Cuts the rectangle down by each masking ancestor before testing it against the screen, so a row
// scrolled out of a masked list counts as unseen. The walk starts at the parent: an object's own
// mask does not cut the object itself. An ancestor with a Mask must also have a Widget.
bool is_in_view(const Object& object, Rect rect) {
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (above->get<Mask>()) rect = rect.overlap(above->require<Widget>().screen_rect());
  }
  return is_shown(object) && !rect.overlap(screen::rect()).empty();
}

// Gives the screen point from the first running camera that draws the object's layer and has it on
// screen. The test on z drops points behind the camera, which can still project to places inside
// the screen.
std::optional<Vec2> seen_by_a_camera(const Object& object) {
  for (const Camera* camera : Camera::running.snapshot()) {
    const Vec3 point = camera->world_to_screen(object.position());
    if (camera->sees(object.layer()) && point.z > 0 && screen::rect().contains(point)) return Vec2{point};
  }
  return {};
}

bool is_legible(const Text& text) {
  // A text without an area gets a small box about its origin, because an empty rectangle would
  // fail the overlap test in `is_in_view` however readable the text is.
  const Rect box = text.rect().empty() ? Rect{-1, -1, 2, 2} : text.rect();
  return text.enabled() && text.colour.a >= faintest && is_in_view(text.object(), to_screen(text.object(), box));
}

// Answers an empty string when a tap at the point would reach `wanted`. With a null `wanted`,
// whatever the scene has at that point counts as covering it.
std::string obstacle_at(Vec2 point, const Object* wanted) {
  if (!screen::rect().contains(point)) return "off screen";
  const Control* control = ui::control_at(point);
  const Object* hit = control ? &control->object() : ui::object_at(point);
  // A hit is fine when `wanted` sits inside it, as a label does in its button. The reverse, a hit
  // inside `wanted`, is fine only if no control was hit, since a nested control would take the tap
  // for itself.
  if (hit && !(wanted && (wanted->is_within(*hit) || (!control && hit->is_within(*wanted)))))
    return "covered by " + hit->path();
  return control && !control->interactable ? "not interactable" : "";
}

/// A control is a widget or a screen texture.
std::optional<Rect> rect_of(const Object& object) {
  if (const auto* texture = object.get<ScreenTexture>()) return texture->screen_rect();
  if (const auto* widget = object.get<Widget>()) return widget->screen_rect();
  return {};
}

// The obstacle is tested at the centre because that is the very point `locate` hands back for
// tapping.
VisibleControl describe(Object& object, const Rect& rect, std::vector<std::string> calls) {
  VisibleControl control{rect, object.name(), std::move(calls), {}, obstacle_at(rect.centre(), &object)};
  for (const Text* text : object.all_below<Text>()) control.labels.push_back(text->text);
  for (const ScreenText* text : object.all_below<ScreenText>()) control.labels.push_back(text->text);
  return control;
}

std::vector<VisibleControl> objects_named(const std::string& name) {
  std::vector<VisibleControl> found;
  const auto consider = [&](Object& object) {
    if (object.name() != name || !is_shown(object)) return;
    if (const auto rect = rect_of(object)) return found.push_back(describe(object, *rect, {}));
    // An object without a rectangle becomes a rectangle of no size at its point. If no camera sees
    // it the point is (-1, -1), which `obstacle_at` reports as off screen, so the object is still
    // listed with a reason.
    const Vec2 point =
        object.get_above<Canvas>() ? Vec2{object.position()} : seen_by_a_camera(object).value_or(Vec2{-1});
    found.push_back(describe(object, Rect::between(point, point), {}));
  };
  SceneTree::root().walk(consider, Search::active);
  return found;
}

std::vector<VisibleControl> candidates(const std::string& kind, const std::string& wanted) {
  if (kind == "object") return objects_named(wanted);
  if (kind != "call" && kind != "text") throw Failure{"a target is X Y, call Class.Method, text LABEL or object NAME"};
  // A call may be given without its arguments: "Shop.Open" matches "Shop.Open" and "Shop.Open(3)"
  // but not "Shop.OpenAll", because the bracket must follow at once. Labels must match whole,
  // ignoring case.
  const auto matches = [&](const std::string& given) {
    return kind == "call" ? given == wanted || given.starts_with(wanted + "(")
                          : lower_case(given) == lower_case(wanted);
  };
  std::vector<VisibleControl> controls = visible_controls();
  std::erase_if(controls, [&](const VisibleControl& one) {
    return std::ranges::none_of(kind == "call" ? one.calls : one.labels, matches);
  });
  return controls;
}

}  // namespace

Vec2 flipped(Vec2 point) { return {point.x, screen::size().y - point.y}; }

std::vector<std::string> visible_texts() {
  std::vector<std::string> texts;
  for (const Component* component : find_components<Component>()) {
    const Object& object = component->object();
    // This comes before the general check below because `is_legible` does its own tests of
    // enabling, opacity and masks.
    if (const auto* text = dynamic_cast<const Text*>(component); text && is_legible(*text)) texts.push_back(text->text);
    if (!component->enabled() || !is_shown(object)) continue;
    if (const auto* text = dynamic_cast<const WorldText*>(component); text && seen_by_a_camera(object))
      texts.push_back(text->text);
    if (const auto* text = dynamic_cast<const ScreenText*>(component);
        text && screen::rect().contains(text->screen_point())) {
      texts.push_back(text->text);
    }
  }
  for (const gui::Item& item : gui::items()) {
    if (!item.rect.overlap(screen::rect()).empty()) texts.push_back(item.text);
  }
  std::erase(texts, "");
  return texts;
}

// Lists covered and disabled-looking controls too, with their obstacle filled in, so callers must
// look at `obstacle` before they treat an entry as reachable.
std::vector<VisibleControl> visible_controls() {
  std::vector<VisibleControl> controls;
  const auto consider = [&](Object& object) {
    const Control* control = object.get<Control>();
    const auto* texture = object.get<ScreenTexture>();
    if (!(control && control->enabled()) && !(texture && texture->enabled())) return;
    if (const auto rect = rect_of(object); rect && is_in_view(object, *rect)) {
      controls.push_back(describe(object, *rect, control ? control->bindings() : std::vector<std::string>{}));
    }
  };
  SceneTree::root().walk(consider, Search::active);
  for (const gui::Item& item : gui::items()) {
    const std::string name = item.picture ? item.picture->name() : item.text;
    // A gui item belongs to no scene object, hence the null: there is nothing that a hit could
    // rightly be part of.
    if (item.takes_taps) controls.push_back({item.rect, name, {}, {name}, obstacle_at(item.rect.centre(), nullptr)});
  }
  return controls;
}

// Also answers false when no object has the name or when it has no widget, so false alone does not
// prove an overlap.
bool lies_clear(const std::string& name) {
  const Object* found = find_object(name);
  const auto* widget = found ? found->get<Widget>() : nullptr;
  if (!widget) return false;
  const Rect area = widget->screen_rect();
  const auto overlaps = [&](const Rect& rect) { return !area.overlap(rect).empty(); };
  for (const VisibleControl& control : visible_controls()) {
    if (control.obstacle.empty() && overlaps(control.rect)) return false;
  }
  // Half the screen's area in pixels. At 1280 by 720 that is 460,800, so a 1000 by 500 image
  // passes as a backdrop while a 400 by 300 one can get in the way. Texts are not held to this
  // limit.
  const float backdrop = screen::size().x * screen::size().y / 2;
  return std::ranges::none_of(find_components<Graphic>(), [&](const Graphic* graphic) {
    const Object& object = graphic->object();
    if (object.is_within(*found)) return false;
    const Rect rect = to_screen(object, graphic->rect());
    if (const auto* text = dynamic_cast<const Text*>(graphic)) return is_legible(*text) && overlaps(rect);
    const auto* image = dynamic_cast<const Image*>(graphic);
    return image && image->enabled() && image->shown() && is_in_view(object, rect) &&
           rect.width * rect.height < backdrop && overlaps(rect);
  });
}

Vec2 locate(std::span<const std::string> target) {
  if (target.size() < 2) throw Failure{"a target is missing"};
  // Exactly two words that parse as numbers are a place, turned from top-left to bottom-left
  // counting. It is returned as given, without any test of what lies there.
  if (const auto point = parse<Vec2>(target[0] + " " + target[1]); point && target.size() == 2) return flipped(*point);
  std::string wanted = target[1];
  for (const std::string& word : target.subspan(2)) wanted += " " + word;

  const std::vector<VisibleControl> found = candidates(target[0], wanted);
  if (found.empty())
    throw Failure{fmt::format("nothing visible has the {} \"{}\"", target[0] == "object" ? "name" : target[0], wanted)};
  // Several matches are allowed, and the first unobstructed one wins. Only when all are obstructed
  // does the call fail, giving the first one's reason.
  const auto reachable = std::ranges::find(found, "", &VisibleControl::obstacle);
  if (reachable == found.end()) throw Failure{fmt::format("{} is {}", found.front().name, found.front().obstacle)};
  return reachable->rect.centre();
}

}  // namespace drive
