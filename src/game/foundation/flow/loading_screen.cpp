/*
 * Shows a loading overlay that outlives scene changes. LoadTheLevel stores the handle of an
 * asynchronous load, and while that handle is held each frame moves the bike and writes the
 * progress. The scene-loaded callback drops the handle, which ends the updates.
 */
#include "game/foundation/flow/loading_screen.hpp"

namespace game {
namespace {

constexpr float bike_step = 2;  // pixels a frame
constexpr int highest_percent = 95;
constexpr const char* resting_text = "90%";

}  // namespace

static const Register<loading, LoadingManager> registered;

void loading::describe(Reflection<loading>& r) {
  r.field("img", &loading::img).field("progressTxt", &loading::progressTxt).field("bikeImg", &loading::bikeImg);
  r.action("LoadTheLevel", &loading::LoadTheLevel).action("HandleActive", &loading::HandleActive);
}

void loading::LoadTheLevel(const std::string& str) {
  log::debug("--- loading lvl{}", str);
  // If no load starts, a handle already held stays in place.
  if (auto load = scenes::load_async(str)) asyncObject = std::move(load);
}

void loading::HandleActive(bool On) {
  if (img) img->set_active(On);
  if (On) show_progress(resting_text);
}

void loading::on_create() {
  object().keep_across_scenes();
  Instance = this;
  if (!bikeImg) return;
  ImgOrgPos = bikeImg->position();
  bike_rest_ = bikeImg->local_position();
}

void loading::on_frame() {
  if (!asyncObject) return;
  // Only an inactive overlay is restarted, so one hidden through HandleActive during a load comes
  // back on the next frame.
  if (img && !img->is_active()) show_overlay();
  if (bikeImg) bikeImg->translate(x_axis * bike_step);
  // Progress 0.5 shows 50, and 0.98 is held at 95.
  show_progress(
      fmt::format("Loading..  {} %", std::min(static_cast<int>(asyncObject->progress * 100), highest_percent)));
}

void loading::show_overlay() {
  img->show();
  if (bikeImg) {
    // The window may have changed its size since the picture's place was taken.
    bikeImg->set_local_position(bike_rest_);
    // Read after the reset, so that it holds the rest place in world space and not where the last
    // ride ended.
    ImgOrgPos = bikeImg->position();
  }
  fade_to(*img, {.alpha = 0, .time = 0.5f});
}

void loading::on_scene_loaded() {
  show_progress(resting_text);
  asyncObject.reset();
}

void loading::show_progress(std::string text) {
  if (progressTxt) progressTxt->text = std::move(text);
}

void LoadingManager::describe(Reflection<LoadingManager>& r) { r.field("SceneNumber", &LoadingManager::SceneNumber); }

}  // namespace game
