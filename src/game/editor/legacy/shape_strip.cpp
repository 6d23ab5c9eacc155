/*
 * Scrolls a row of shape icons with the pointer, and logs what lies near an object being dragged.
 * TestInventory builds its icons once under mainObj, so that moving this one object moves them
 * all; each frame then either follows the held pointer or coasts on the last speed, and clamps the
 * result. snapper acts only for the object that snapper::iammoving names, and casts four rays from
 * ch1.
 */
#include "game/editor/legacy/shape_strip.hpp"

#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"

namespace game {
namespace {

/// The strip's icon of the booster is a rocket.
std::string_view icon_name(std::string_view shape) { return shape == "Booster" ? "rocket" : shape; }
// on_start indexes the pictures loaded from these names up to icon_count, so the two counts must
// agree.
static_assert(InventoryObjTypeList::objectNames.size() == TestInventory::icon_count);
constexpr float icon_share = 0.15f;  // of the screen's width
constexpr float strip_height = 0.8f;
// The share of the speed kept each frame; about half is left after six frames.
constexpr float coasting = 0.89f;
// Twenty icons of 0.15 of the width make a strip three screens wide, so a scroll of -2 screens
// brings its last icons into view. A change to icon_count or icon_share calls for a new limit.
constexpr float leftmost = -2, rightmost = 0;
constexpr int frames_before_tap = 5;
constexpr float tap_slip = 1;   // pixels in a frame
constexpr int strip_step = 12;  // the one step of the older tutorial that lets the strip move

}  // namespace

static const Register<TestInventory, snapper> registered;

void TestInventory::describe(Reflection<TestInventory>& r) {
  r.field("inventaryPaused", &TestInventory::inventaryPaused).field("offset", &TestInventory::offset);
}

void TestInventory::on_start() {
  itemWidth = icon_share * static_cast<float>(screen::width());
  mainObj = find_object("InventoryDisplay");
  imageName.clear();
  imageTexture.clear();
  for (const std::string_view shape : InventoryObjTypeList::objectNames) {
    imageName.push_back(fmt::format("Inventory/{}", icon_name(shape)));
    imageTexture.push_back(Picture::load(imageName.back()));
  }
  // Without the display object no icons are made, and the later movement code checks mainObj again
  // before each use.
  if (!mainObj) return;
  for (int i = 0; i < icon_count; ++i) {
    Object& item = create_object(fmt::format("Item_{}", i));
    auto& texture = item.add<ScreenTexture>();
    texture.texture = imageTexture[static_cast<size_t>(i)];
    texture.inset = {static_cast<float>(i) * itemWidth, 0, itemWidth, itemWidth};
    item.set_parent(mainObj.get(), Space::local);
    item.set_local_scale(Vec3{0});
    // At 80 % of the height, or lower on a wide screen, where the icons would leave the top.
    const float height = std::min(strip_height, 1 - itemWidth / static_cast<float>(screen::height()));
    // On a 1280 x 720 screen an icon is 192 pixels, or 0.267 of the height, so the height used
    // here is 0.733 instead of 0.8.
    item.set_position({0, height, 0});
    Items.emplace_back(item);
  }
}

void TestInventory::on_frame() {
  if (inventaryPaused) return;
  if (input::pointer_pressed()) {
    mouseDown = true;
    x_initPos = input::pointer().x;
  }
  // The release is tested before mouseDown, so the frame of the release already coasts on the
  // speed that follow set last.
  if (input::pointer_released()) {
    timeCount = 0;
    mouseDown = false;
    clicked = false;
    coast();
  } else if (mouseDown) {
    // Leaves the whole frame out, including coasting and clamping, while another tutorial step is
    // active.
    if (TutorialCheck::inTutorialMoode && TutorialCheck::HelpCount != strip_step) return;
    follow(input::pointer().x);
  } else {
    coast();
  }
  clamp();
}

void TestInventory::follow(float pointer_x) {
  // A tap needs a sixth frame of holding and at most one pixel of movement in that frame. Earlier
  // movement in the same press does not count against it, and clicked allows one tap a press. With
  // the default offset, a move of 50 pixels shifts the strip by 0.1 of the screen.
  ++timeCount;
  x_diff = pointer_x - x_initPos;
  x_initPos = x_current = pointer_x;
  outSpeed = x_diff * offset;
  if (mainObj) mainObj->translate({outSpeed, 0, 0}, Space::world);
  if (clicked || timeCount <= frames_before_tap || x_diff < -tap_slip || x_diff > tap_slip) return;
  clicked = true;
  for (const Ref<Object>& item : Items) {
    const ScreenTexture* texture = item ? item->get<ScreenTexture>() : nullptr;
    if (!texture || !texture->contains(input::pointer())) continue;
    const std::string_view icon = texture->texture ? std::string_view{texture->texture->name()} : item->name();
    log::debug("clicked obj: {}", icon);
    break;
  }
}

void TestInventory::coast() {
  outSpeed *= coasting;
  if (mainObj) mainObj->translate({outSpeed, 0, 0}, Space::world);
}

void TestInventory::clamp() {
  if (!mainObj) return;
  const float x = mainObj->position().x;
  if (x > rightmost || x < leftmost) {
    mainObj->set_position(Axis::x, std::clamp(x, leftmost, rightmost));
    x_diff = 0;
  }
}

void snapper::describe(Reflection<snapper>& r) {
  r.field("ch1", &snapper::ch1).field("ch2", &snapper::ch2).field("snapGap", &snapper::snapGap);
}

void snapper::on_start() {
  allOthers.push_back(ch1);
  allOthers.push_back(ch2);
}

void snapper::on_frame() {
  // A press on a Drag2 sets iammoving and its release leaves it set, so the rays go on until
  // another object is pressed.
  if (!iammoving || iammoving.get() != &object()) return;
  log::debug("Iam alive...{} ", iammoving->name());
  if (!ch1) return;
  const Vec3 from = ch1->position();
  myrayLeft = {from, {-1, 0, 0}};
  myrayRight = {from, {1, 0, 0}};
  myrayTop = {from, {0, 1, 0}};
  myrayDown = {from, {0, -1, 0}};
  const auto gap = static_cast<float>(snapGap);
  const std::array<std::pair<const Ray*, std::string_view>, 4> looks{{{&myrayLeft, "Near Left..=="},
                                                                      {&myrayTop, "Near TOP..=="},
                                                                      {&myrayDown, "Near Down..=="},
                                                                      {&myrayRight, "Near Right..=="}}};
  for (const auto& [ray, words] : looks) {
    // rayHit is reused for each look, so after the loop it holds the result of the last one, to
    // the right.
    rayHit = raycast_3d(*ray, gap);
    if (rayHit && rayHit.collider->object().tag() == "oponents")
      log::debug("{}{}", words, rayHit.collider->object().name());
  }
}

}  // namespace game
