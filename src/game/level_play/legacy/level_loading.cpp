/*
 * Starts loading the scene for `Menu::Levelnumber` when the screen starts, then rewrites its text
 * from the load's progress.
 */
#include "game/level_play/legacy/level_loading.hpp"

#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/screen_layout.hpp"

namespace game {

static const Register<LegacyLevelLoader> registered;

void LegacyLevelLoader::describe(Reflection<LegacyLevelLoader>& r) {
  r.field("progress", &LegacyLevelLoader::progress);
}

void LegacyLevelLoader::on_start() {
  Guitexscale::fit_children(object());
  fit_texts(object());
  load_ = scenes::load_async(legacy_level_scene(Menu::Levelnumber));
  // Without a load, `on_frame` writes nothing, so this message stays up.
  if (!load_ && progress) progress->text = "Level not found";
}

void LegacyLevelLoader::on_frame() {
  // The cast cuts off the fraction: 0.899 shows as 89 %.
  if (load_ && progress) progress->text = fmt::format("{} %", static_cast<int>(load_->progress * 100));
}

}  // namespace game
