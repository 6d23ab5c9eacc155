/*
 * Fades hints for the ride buttons in and out on a timetable, and hides on-screen controls that
 * belong to the other control set. The timetable is a table of pictures and times, walked once to
 * blank the pictures and once to queue their fades.
 */
#include "game/level_play/ride/controls_help.hpp"

#include "game/menus/hub/main_menu.hpp"

namespace game {
namespace {

struct Turn {
  Ref<Object> Help::*picture;
  float fades_in_at, fades_out_at;
};

// Times count from `ShowIngameHelp`, which runs 1 s after the start. The forward picture thus
// starts to appear at 1 + 0.2 = 1.2 s and to vanish at 1 + 2 = 3 s.
constexpr std::array turns{Turn{&Help::forwardbtn, 0.2f, 2}, Turn{&Help::backwardbtn, 2.5f, 4},
                           Turn{&Help::leftlean, 4.2f, 5.5f}, Turn{&Help::rightlean, 5.5f, 6.7f}};
constexpr float fade_time = 0.5f;
constexpr float begins_after = 1;
constexpr float ends_after = 8;

}  // namespace

static const Register<Help, JoyStickTest> registered;

void Help::describe(Reflection<Help>& r) {
  r.field("leftlean", &Help::leftlean).field("rightlean", &Help::rightlean);
  r.field("forwardbtn", &Help::forwardbtn).field("backwardbtn", &Help::backwardbtn);
  r.action("Activate", &Help::Activate).action("FullDeactivate", &Help::FullDeactivate);
}

void Help::on_start() {
  obj = this;
  // The flag is static and outlives a scene reload. A multiplayer ride leaves before the flag is
  // set, so it does not use up the one showing.
  if (Menu_Korvane::IsMultiPlayer || helpshown) return FullDeactivate();
  DeActivate();
  after(begins_after, &Help::ShowIngameHelp);
  after(ends_after, &Help::FullDeactivate);
  helpshown = true;
}

void Help::DeActivate() {
  for (const Turn& turn : turns) (this->*turn.picture)->set_opacity(0);
}

void Help::ShowIngameHelp() {
  for (const Turn& turn : turns) {
    Object& picture = *(this->*turn.picture);
    picture.show();
    // Both fades are queued at once and only their delays keep them apart, so `fades_out_at` must
    // exceed `fades_in_at` by at least `fade_time`.
    fade_to(picture, {.alpha = 1, .time = fade_time, .delay = turn.fades_in_at});
    fade_to(picture, {.alpha = 0, .time = fade_time, .delay = turn.fades_out_at});
  }
}

void JoyStickTest::describe(Reflection<JoyStickTest>& r) {
  r.field("isJouStick", &JoyStickTest::isJouStick).field("isNone", &JoyStickTest::isNone);
}

void JoyStickTest::on_create() {
  if (!isNone && isJouStick != joystickActivated) object().hide();
}

void JoyStickTest::scale_button(float scale) {
  if (!isJouStick) object().set_local_scale(Vec3{scale});
}

}  // namespace game
