#include "game/foundation/storage/progress_notice.hpp"

namespace game {
namespace {

/// Long enough to read two lines after the title screen, which is up for the first four seconds.
constexpr float shown_seconds = 12;
constexpr float slide_height = 160;  // canvas units, from beyond the nearer edge of the screen

}  // namespace

static const Register<ProgressNotice> registered;

void ProgressNotice::describe(Reflection<ProgressNotice>& r) {
  r.field("panel", &ProgressNotice::panel).field("heading", &ProgressNotice::heading);
  r.field("words", &ProgressNotice::words);
}

void ProgressNotice::on_create() {
  object().keep_across_scenes();
  if (panel) panel->hide();
}

void ProgressNotice::on_frame() {
  if (settings::trouble().episode == shown_ || !panel) return;
  shown_ = settings::trouble().episode;
  start(show());
}

Routine ProgressNotice::show() {
  const settings::Trouble& trouble = settings::trouble();
  const int episode = trouble.episode;
  if (heading)
    heading->text = trouble.kind == settings::Trouble::Kind::damaged ? "Damaged file set aside" : "Cannot save";
  if (words) words->text = trouble.words;
  // Showing lays it where it hides nothing of the screen beneath, high or low.
  panel->show();
  const float edge = panel->position().y > screen::size().y / 2 ? slide_height : -slide_height;
  move_from(*panel, {.y = panel->local_position().y + edge, .time = 0.5f, .space = Space::local, .real_time = true});
  co_await real_seconds(shown_seconds);
  // A later episode has taken the notice over.
  if (shown_ == episode && panel) panel->hide();
}

}  // namespace game
