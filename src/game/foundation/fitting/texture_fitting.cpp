/*
 * Resizes screen textures from their authored inset to the real screen width, keeping their
 * proportions. Behaviours collect textures by name, by parent or from a whole subtree when they
 * start, and pass them to FittingRatios, which overwrites its ratios for each texture. The result
 * replaces the inset that the next fit would read, so each texture should be fitted once.
 */
#include "game/foundation/fitting/texture_fitting.hpp"

namespace game {
namespace {

constexpr float reference_width = 1280;
// These cancel out of the fitted size.
constexpr float large_minscreen = 720, small_minscreen = 480;

std::vector<Ref<ScreenTexture>> textures_below(Object& object) {
  const std::vector<ScreenTexture*> found = object.all_below<ScreenTexture>();
  return {found.begin(), found.end()};
}

}  // namespace

static const Register<fittext, FixItFit, Scalecontrols, Scalingbuttons> registered;

void FittingRatios::buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen) {
  xfun(buttonwidth, buttonheight);
  // The order matters, as each step reads the one before. A 320 by 160 texture with minscreen 480
  // gives xval 2, xdashval 120, ydashval 4 and zval 8; a screen 1920 wide then makes it 480 by
  // 240.
  xdashfun(buttonwidth, pageres, minscreen);
  ydashfun(minscreen, xdashval);
  zfun();
}

void FittingRatios::fit(ScreenTexture& texture, float minscreen, Anchor pivot) {
  // A side of 0 would end up as a divisor in the ratios.
  if (texture.inset.empty()) return;
  buttoncalculations(texture.inset.width, texture.inset.height, reference_width, minscreen);
  const Vec2 size = screen::size().x / Vec2{ydashval, zval};
  const Vec2 corner = -size * fraction_of(pivot);
  texture.inset = {corner.x, corner.y, size.x, size.y};
}

void FittingRatios::fit_on_page(ScreenTexture& texture) {
  // A "bg" texture takes its size from the screen and not from its inset, so unlike the others it
  // can be fitted again without growing.
  if (texture.object().tag() != "bg") return fit(texture, small_minscreen, Anchor::centre);
  const Vec2 corner{-(screen::state.size / 2)};
  texture.inset = Rect::between(corner, corner + screen::size());
}

void Guitexscale::fit(ScreenTexture& texture) { ratios.fit(texture, large_minscreen, Anchor::bottom_left); }

void Guitexscale::fit_children(const Object& parent) {
  for (const Object& child : parent.children()) {
    if (auto* texture = child.get<ScreenTexture>()) fit(*texture);
  }
}

Ref<ScreenTexture> GUIItils::FindAndFit(std::string_view buttonName) {
  const Object* object = find_object(buttonName);
  ScreenTexture* texture = object ? object->get<ScreenTexture>() : nullptr;
  if (texture) ratios.fit(*texture, small_minscreen, Anchor::bottom_left);
  return texture;
}

void fittext::on_start() {
  const Object* parent = object().parent();
  // The rename comes before the lookup, which goes by name and could otherwise find a namesake:
  // "Play" under "Shop" becomes "Playa_Shop".
  if (parent && parent->name() != "NewLevelComplete") object().set_name(object().name() + "a_" + parent->name());
  aa = GUIItils::FindAndFit(object().name());
}

void FixItFit::describe(Reflection<FixItFit>& r) { r.field("verticalslider", &FixItFit::verticalslider); }

void FixItFit::on_start() {
  // These are only gathered; resolutionIndependent fits the ones in allscreens.
  if (verticalslider) verticaltextures = textures_below(*verticalslider);
  allscreens = textures_below(object());
  resolutionIndependent();
}

void FixItFit::resolutionIndependent() {
  for (const Ref<ScreenTexture>& texture : allscreens) {
    if (texture) fit_on_page(*texture);
  }
}

void Scalecontrols::on_start() {
  if (const Object* controls = find_object("Controls")) Guitexscale::fit_children(*controls);
}

}  // namespace game
