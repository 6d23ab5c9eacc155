#include "game/menus/legacy/chapter_page.hpp"

#include "game/level_play/legacy/screen_layout.hpp"

namespace game {
namespace {

constexpr std::string_view open_key = "archerylocks";
constexpr std::array<float, Chapterselection::chapters> icon_x{0.1f,  0.3f,  0.49f, 0.69f, 0.89f, 1.09f, 1.29f, 1.49f,
                                                               1.69f, 1.89f, 2.09f, 2.29f, 2.49f, 2.69f, 2.89f, 3.09f};
constexpr float icon_y = 0.29f, icon_z = 0.1f;
constexpr float icon_side = 0.2f;           // of the screen's width
constexpr Vec2 lock_size{0.08f, 0.12f};     // of the screen's width
constexpr Vec3 lock_offset{0.1f, 0, 0.1f};  // from its icon's point
constexpr float drag_speed = 0.001f;        // of the screen a pixel
constexpr float coasting = 0.9f;            // of the speed kept each frame
constexpr float leftmost = -2.38f, rightmost = -0.013f;
constexpr float tap_slip = 5;                        // pixels in a frame
constexpr float band_low = 0.2f, band_high = 0.75f;  // of the screen's height, where a drag may begin

ScreenTexture* named_texture(const std::string& name) {
  const Object* object = find_object(name);
  return object ? object->get<ScreenTexture>() : nullptr;
}

}  // namespace

static const Register<Chapterselection> registered;

void Chapterselection::describe(Reflection<Chapterselection>& r) {
  using C = Chapterselection;
  r.field("sliderpage", &C::sliderpage).field("leftcurton", &C::leftcurton).field("rightcurton", &C::rightcurton);
  r.field("title", &C::title).field("loadingpage", &C::loadingpage);
}

void Chapterselection::on_start() {
  const int open = settings::get_int(open_key);
  if (open >= 1 && open <= chapters) {
    for (int k = 0; k < chapters; ++k) locks[static_cast<size_t>(k)] = k >= open;
  }
  const auto width = static_cast<float>(screen::width());
  for (int k = 1; k <= chapters; ++k) {
    const auto index = static_cast<size_t>(k - 1);
    ScreenTexture* icon = named_texture(fmt::format("icon{}", k));
    icons[index] = icon;
    if (icon) {
      icon->inset = {0, 0, icon_side * width, icon_side * width};
      icon->object().set_position({icon_x[index], icon_y, icon_z});
      if (sliderpage) icon->object().set_parent(sliderpage.get());
    }
    if (k == 1) continue;
    ScreenTexture* lock = named_texture(fmt::format("lock{}", k));
    lock_marks[index] = lock;
    if (!lock) continue;
    lock->inset = {0, 0, lock_size.x * width, lock_size.y * width};
    // Each lock sits on its own icon: one place on the screen for them all would pile them up there.
    if (icon) {
      lock->object().set_position(icon->object().position() + lock_offset);
      lock->object().set_parent(&icon->object());
    }
    lock->object().set_active(locks[index]);
  }
  // The names and locks on the icons are laid out for a screen 1280 wide, as the icons are.
  if (sliderpage) fit_texts(*sliderpage);
}

void Chapterselection::on_frame() {
  move_strip();
  if (input::pointer_released()) {
    mousedown = false;
    // A tap on a chapter is noticed, and leads nowhere yet.
    directclick = false;
    clickedon = "none";
  }
  if (input::pointer_pressed()) {
    const Vec2 pointer = input::pointer();
    const float height_share = pointer.y / static_cast<float>(screen::height());
    if (height_share > band_low && height_share < band_high) {
      mousedown = true;
      inix = pointer.x;
    }
    for (const Ref<ScreenTexture>& icon : icons) {
      if (!icon || !icon->contains(pointer)) continue;
      directclick = true;
      clickedon = icon->object().name();
    }
  }
}

void Chapterselection::move_strip() {
  if (!sliderpage) return;
  if (mousedown) {
    const float pointer_x = input::pointer().x;
    diff = pointer_x - inix;
    inix = finx = pointer_x;
    outspeed = diff * drag_speed;
    if (diff > tap_slip || diff < -tap_slip) directclick = false;
  } else {
    outspeed *= coasting;
  }
  sliderpos = sliderpage->position();
  sliderpos.x = std::clamp(sliderpos.x + outspeed, leftmost, rightmost);
  sliderpage->set_position(sliderpos);
}

void Chapterselection::hideUnnecessary() {
  for (size_t k = 0; k < 12; ++k) {
    if (!icons[k]) continue;
    const float x = icons[k]->object().position().x;
    const bool shown = k < 8 ? x >= -0.2f && x <= 1 : x >= 0 && x <= 1;
    icons[k]->object().set_active(shown);
  }
}

}  // namespace game
