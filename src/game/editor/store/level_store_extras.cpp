// LevelParser's dealings that are not about a level's data: the version check, play counts, sharing, the countdown.

#include <thread>

#include "game/editor/store/level_store.hpp"
#include "game/foundation/flow/title_screen.hpp"

namespace game {
namespace {

constexpr size_t page_block = 80;

/// Heights are fractions of the screen.
struct PopupPart {
  Ref<ScreenTexture> LevelParser::*texture;
  float shown_at, hidden_at;
};
constexpr std::array popup_parts{PopupPart{&LevelParser::UpdatePopup, 0.62f, -0.45f},
                                 PopupPart{&LevelParser::updateBtn, 0.66f, -0.48f},
                                 PopupPart{&LevelParser::CloseBtn, 0.8f, -0.65f}};

}  // namespace

Routine LevelParser::getCurrentVerion() {
  // The coroutine holds the shared request itself, which keeps it alive across the frames it
  // waits.
  const level_server::Reply request = level_server::current_version();
  while (!request->is_done) co_await next_frame();
  // Without a server the request is refused at once, so the popup never comes up.
  if (!request->succeeded()) co_return;
  const std::optional version = parse<int>(request->reply);
  if (!version) {
    log::error("the server's version is no number");
  } else if (*version != mycurrentVerion) {
    // Any difference counts, not just a newer version: both 20 and 22 open the popup against 21.
    slide_update_popup(true);
  }
}

void LevelParser::slide_update_popup(bool shown) {
  offers_update_ = shown;
  Premenu::runWithOutStop = !shown;
  for (const PopupPart& part : popup_parts) {
    // All three textures have to be set, as none is checked before its use.
    move_to((this->*part.texture)->object(),
            {.y = shown ? part.shown_at : part.hidden_at, .time = 0.5f, .ease = Ease::in_expo});
  }
}

void LevelParser::forerrorpop(Vec2 position) {
  // A tap on the update button leaves the popup open; only the close button dismisses it.
  if (updateBtn->contains(position)) links::open(store_link);
  if (!CloseBtn->contains(position)) return;
  slide_update_popup(false);
  // One second lets the half-second slide finish before the menu loads.
  after(1, &LevelParser::gomenuf);
}

Routine LevelParser::hitCountPlay(std::string code) {
  // "123456.xml" is counted as "123456"; a code without ".xml" stays whole.
  if (code.find(".xml") != std::string::npos) code.resize(code.find('.'));
  const level_server::Reply request = level_server::count_play(code);
  while (!request->is_done) co_await next_frame();
  if (request->succeeded()) log::debug("added play count +++");
}

std::string LevelParser::GetHtmlFromUri(const std::string& address) {
  const level_server::Reply request = web::get(address);
  // The calling thread blocks here, so the loop polls the request itself between sleeps.
  for (; !request->is_done; web::poll()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
  if (request->succeeded()) request->reply.resize(page_block);
  return request->reply;
}

LevelParser::SharePayload LevelParser::shareMyLevelCode(const std::string& code) {
  return {{"link", mee ? mee->share_link : ""},
          {"name", "My Level code: " + code},
          {"picture", mee ? mee->share_picture : ""},
          {"caption", "Skarvo 3D -New Bike Racing Game"},
          {"description", "Can you Play my created level in skarvo 3D -New Bike Racing Game"}};
}

void LevelParser::count_down() {
  // The exchange uses the request up, so the clock is set once for each.
  if (std::exchange(dialychallenge, false)) {
    hou = 23;
    min = 59;
    sec = 60;
  }
  if (startime) {
    sec -= game_time::delta();
    if (std::floor(sec) == 0 && min != 0) {
      sec = 60;
      --min;
    }
    if (min == 0) {
      // With hours and minutes both at 0 this runs every frame, and the lower bound keeps the
      // hours from going negative.
      hou = std::max(hou - 1, 0);
      if (hou > 0) min = 60;
    }
    timedis = fmt::format("{}:{}:{}", hou, min, to_text(std::floor(sec)));
  }
  // Once the minutes are 0 nothing refills the seconds, so they run out and the clock stops until
  // a new day is asked for.
  startime = sec > 0;
}

}  // namespace game
