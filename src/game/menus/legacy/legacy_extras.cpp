/*
 * Swaps pictures on a timer, counts down a day, and carries strips of the screen from a store of
 * PNG data to an image. The picture cycle books its own next step, while the countdown runs frame
 * by frame as long as `startime` is set. capture and showphotos meet in the static Photosarray: a
 * capture fills a slot once the frame has ended, and ShowImage decodes the latest filled slot,
 * then resets the store so that capturing can begin again.
 */
#include "game/menus/legacy/legacy_extras.hpp"

namespace game {
namespace {

constexpr int day_hours = 23, hour_minutes = 59;
constexpr float minute_seconds = 60;

}  // namespace

static const Register<Moregamesanim, Moregamesbtn, timers, capture, showphotos> registered;

void Moregamesanim::describe(Reflection<Moregamesanim>& r) { r.field("speed", &Moregamesanim::speed); }

void Moregamesanim::on_start() {
  M1 = Picture::load("Moregamestex/M1");
  M2 = Picture::load("Moregamestex/M2");
  M3 = Picture::load("Moregamestex/M3");
  M4 = Picture::load("Moregamestex/M4");
  // Even the first picture waits one `speed`. Each step reads `speed` afresh when it books the
  // next, so a change takes hold from the following step.
  after(speed, &Moregamesanim::Moregame1);
}

void Moregamesanim::show(const Asset<Picture>& picture) {
  if (auto* texture = object().get<ScreenTexture>()) texture->texture = picture;
}

void Moregamesanim::Moregame1() {
  show(M1);
  after(speed, &Moregamesanim::Moregame2);
}

void Moregamesanim::Moregame2() {
  show(M2);
  after(speed, &Moregamesanim::Moregame3);
}

void Moregamesanim::Moregame3() {
  show(M3);
  after(speed, &Moregamesanim::Moregame4);
}

void Moregamesanim::Moregame4() {
  show(M4);
  after(speed, &Moregamesanim::Moregame1);
}

void Moregamesbtn::describe(Reflection<Moregamesbtn>& r) { r.action("MoreGames", &Moregamesbtn::MoreGames); }

void timers::describe(Reflection<timers>& r) { r.field("startime", &timers::startime); }

void timers::on_create() { object().keep_across_scenes(); }

void timers::on_start() {
  const Object* shown = find_object("CountDowntimer");
  displaytimer = shown ? shown->get<ScreenText>() : nullptr;
  if (displaytimer) {
    displaytimer->scales = false;
    displaytimer->size = static_cast<float>(screen::width() / 60);
  }
  text = object().get<WorldText>();
  sec = minute_seconds;
  min = hour_minutes;
  hou = day_hours;
}

void timers::on_frame() {
  if (!startime) return;
  sec -= game_time::delta();
  // True once `sec` is in [0, 1), so a running count goes from 1 straight to a fresh 60: 1.01 less
  // a frame of 0.02 is 0.99, whose floor is 0.
  if (std::floor(sec) == 0) {
    sec = minute_seconds;
    --min;
  }
  if (min == 0) {
    min = 60;
    --hou;
  }
  if (hou < 0) {
    // The day is over: it rests at its end rather than counting into a day before it.
    hou = min = 0;
    sec = 0;
    startime = false;
    return write("0:0:0");
  }
  write(fmt::format("{}:{}:{}", hou, min, static_cast<int>(std::floor(sec))));
}

void timers::write(std::string shown) {
  timedis = std::move(shown);
  log::debug("{}   timedis", timedis);
  if (displaytimer) displaytimer->text = timedis;
}

void capture::describe(Reflection<capture>& r) {
  r.field("tex", &capture::tex).action("Resetcapture", &capture::Resetcapture).action("take", &capture::take);
}

Routine capture::Capturedata1(bool /*Snap*/) {
  if (Count > 1) co_return;
  // The slot is claimed before the wait, so two calls in one frame get slots 1 and 2 and a third
  // has already returned. A failed read still spends its slot until Resetcapture.
  const int slot = ++Count;
  log::debug("Count{}", Count);
  co_await end_of_frame();
  const auto width = static_cast<float>(screen::width());
  const Rect strip{static_cast<float>(screen::width() / 4), 0, width / 1.75f, static_cast<float>(screen::height())};
  std::optional<Pixels> pixels = screen_capture::read(strip);
  if (!pixels) co_return;
  // Encoding comes first because the pixels are moved away into the picture below.
  Photosarray.at(static_cast<size_t>(slot)) = encode_png(*pixels);
  tex.resize(slots);
  tex.at(static_cast<size_t>(slot)) = Picture::from_pixels(fmt::format("capture{}", slot), std::move(*pixels));
}

// Frees both slots for new captures; the pictures in `tex` stay until they are overwritten.
void capture::Resetcapture() {
  for (std::vector<uint8_t>& photo : Photosarray) photo.clear();
  Count = 0;
}

void showphotos::describe(Reflection<showphotos>& r) {
  r.field("Image", &showphotos::Image).action("ShowImage", &showphotos::ShowImage);
}

void showphotos::ShowImage() {
  // The latest capture; with none kept, there is nothing to show and nothing to empty.
  const auto kept = std::ranges::find_if(capture::Photosarray | std::views::reverse,
                                         [](const std::vector<uint8_t>& photo) { return !photo.empty(); });
  if (kept == capture::Photosarray.rend()) return;
  std::optional<Pixels> pixels = decode_png(*kept);
  if (!pixels) return;
  const Size half = screen::state.size / 2;
  // At most half the screen each way, and no more than the capture holds. A 1097 by 1080 capture
  // on a 1920 by 1080 screen gives 960 by 540, from rows 540 to 1079.
  Pixels cut{.size = {std::min(half.x, pixels->size.x), std::min(half.y, pixels->size.y)}};
  // The sprite is the bottom left of the capture; the rows of a picture run from the top.
  for (int row = pixels->size.y - cut.size.y; row < pixels->size.y; ++row) {
    for (int column = 0; column < cut.size.x; ++column) cut.values.push_back(pixels->at(column, row));
  }
  Textures.resize(capture::slots);
  Textures[0] = Picture::from_pixels("shown capture", std::move(*pixels));
  Spr1 = Picture::from_pixels("shown capture sprite", std::move(cut));
  if (!Image.empty() && Image.front()) Image.front()->override_sprite = Spr1;
  if (capture::Mee) capture::Resetcapture();
}

}  // namespace game
