/*
 * Fits an orthographic layout to the screen's shape through one shared multiplier, the current
 * aspect ratio over the authored one. UIResolutionSet computes it on creation and applies it to
 * its listed objects. adjustToScreen reads the same value when it starts, so a UIResolutionSet
 * must have computed it by then.
 */
#include "game/foundation/fitting/aspect_fitting.hpp"

namespace game {
namespace {

// 1280 by 720 gives 1.778.
float to_three_decimals(float ratio) { return static_cast<float>(std::nearbyint(double{ratio} * 1000) / 1000); }

}  // namespace

static const Register<UIResolutionSet, adjustToScreen> registered;

void UIResolutionSet::ObjectCustom::describe(Reflection<ObjectCustom>& r) {
  r.field("MainObject", &ObjectCustom::MainObject).field("transformPropery", &ObjectCustom::transformPropery);
  r.field("direction", &ObjectCustom::direction).field("Multiply", &ObjectCustom::Multiply);
}

void UIResolutionSet::describe(Reflection<UIResolutionSet>& r) {
  r.field("UICamera", &UIResolutionSet::UICamera).field("DefaultRes", &UIResolutionSet::DefaultRes);
  r.field("UIObjects", &UIResolutionSet::UIObjects);
}

void UIResolutionSet::on_create() {
  defaultAspectRatio = to_three_decimals(DefaultRes.x / DefaultRes.y);
  if (!UICamera) UICamera = Camera::main();
  // This return and the next leave Multiplier as it was, and no entry is adjusted.
  if (!UICamera) return log::debug("No Camera found with the tag MainCamera");
  if (!UICamera->orthographic) return log::debug("It works for only OrthoGraphic Cameras");

  currentAspectRatio = to_three_decimals(UICamera->aspect());
  isDefaultResolution = approximately(defaultAspectRatio, currentAspectRatio);
  Multiplier = currentAspectRatio / defaultAspectRatio;
  // At the authored shape the entries stay untouched, even those whose Multiply is not 0.
  if (!isDefaultResolution) std::ranges::for_each(UIObjects, checkResolution);
}

void UIResolutionSet::adjust(const ObjectCustom& entry, TransformProperty property, std::optional<Direction> axis) {
  // An empty optional compares less than any direction, so it passes and the entry's own direction
  // is used; XY and later ones stop here.
  if (axis > Direction::Z) return;
  Object& target = *entry.MainObject;
  // A direction's name spells its axes in order.
  for (const char letter : name_of(axis.value_or(entry.direction))) {
    const auto adjusted = [&](Vec3 value) {
      const float scaled = Multiplier * value[letter - 'X'];
      // Works out to value * (Multiplier - Multiply). With 10, 1.5 and 0.25, scaled is 15, the
      // second term is -2.5, and the result is 12.5.
      value[letter - 'X'] = scaled + (-1 / Multiplier) * (entry.Multiply * scaled);
      return value;
    };
    if (property == TransformProperty::POSITION) target.set_position(adjusted(target.position()));
    if (property == TransformProperty::ROTATION) target.set_local_euler(adjusted(target.local_euler()));
    if (property == TransformProperty::SCALE) target.set_local_scale(adjusted(target.local_scale()));
  }
}

void adjustToScreen::describe(Reflection<adjustToScreen>& r) {
  r.field("ShouldScale", &adjustToScreen::ShouldScale).field("scalexy", &adjustToScreen::scalexy);
}

void adjustToScreen::on_start() {
  object().set_position(Axis::x, UIResolutionSet::newPosX(object().position().x));
  Vec3 scale = object().local_scale();
  // x scales with either flag, y only with scalexy alone, so setting both flags scales x only.
  if (ShouldScale || scalexy) scale.x = UIResolutionSet::newScaleValue(scale.x);
  if (!ShouldScale && scalexy) scale.y = UIResolutionSet::newScaleValue(scale.y);
  object().set_local_scale(scale);
}

}  // namespace game
