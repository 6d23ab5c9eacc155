/*
 * Turns storage troubles into a heading and a sentence and shows them on a sliding panel, one at a
 * time. Each frame on_frame asks the settings store for an episode later than the last one taken
 * and hands it to the show routine, which fills the texts, slides the panel in and waits. shown_
 * marks how far the episodes have been taken, and is_showing_ keeps a second routine from starting
 * while one runs. The wording is put together from the kind of trouble, its cause and the store it
 * concerns.
 */
#include "game/foundation/storage/progress_notice.hpp"

#include <cctype>
#include <cstring>

#include "engine/services/shelf.hpp"

namespace game {
namespace {

/// Long enough to read two lines after the title screen, which is up for the first four seconds.
constexpr float shown_seconds = 12;
/// A wait that ends as it is told is still told for a moment, not flashed.
constexpr float least_seconds = 1.5f;
constexpr float slide_height = 160;  // canvas units, from beyond the nearer edge of the screen

using Kind = settings::Trouble::Kind;
using Why = settings::Trouble::Why;

/// How the player knows each store and what it holds.
struct Store {
  // Fragments cut to fit the sentences below: subject and unsaved open one, unkept follows "but"
  // and unread follows "so". A new wording must still read well in those places.
  std::string_view subject, unsaved, one, many, unkept, unread;
};

// Only the shelf's file is told as published levels; a trouble with any other file is told as
// saved progress.
const Store& store_of(const settings::Trouble& trouble) {
  static const Store progress{"Your saved progress", "Your progress",           "entry", "entries",
                              "nothing is saved",    "play starts from nothing"};
  static const Store levels{"The file of your published levels",
                            "Your published levels",
                            "level",
                            "levels",
                            "none can be published",
                            "none of them is listed"};
  return trouble.file == shelf::file_name ? levels : progress;
}

/// Words that begin a sentence, to go inside one.
std::string within(std::string_view words) {
  std::string made{words};
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  if (!made.empty()) made[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(made[0])));
  return made;
}

// Gives the cause as a clause without a capital of its own or a full stop, since the callers set
// it after a colon and add the stop.
std::string why(const settings::Trouble& trouble) {
  // A file that stands in the way is the one to name; without one, the store's own file is named.
  const std::string& file = trouble.in_the_way.empty() ? trouble.file : trouble.in_the_way;
  switch (trouble.why) {
    case Why::read_only_folder:
      return "the folder is read-only";
    case Why::read_only_file:
      return fmt::format("{} is read-only", file);
    case Why::unreadable:
      return fmt::format("{} cannot be read, so {}", file, store_of(trouble).unread);
    case Why::disk_full:
      return "the disk is full";
    case Why::a_folder:
      return fmt::format("{} is a folder, not a file", file);
    case Why::no_folder:
      return "the folder cannot be made";
    case Why::another_copy:
      return "another copy of the game is using it";
    // Both lock causes name the store's file with .lock added and differ in one verb. The system's
    // text is put in lower case at its start, as it follows a colon: "Permission denied" becomes
    // "permission denied".
    case Why::lock_not_opened:
    case Why::lock_not_held:
      return fmt::format("{}.lock, which keeps two copies of the game apart, cannot be {}: {}", trouble.file,
                         trouble.why == Why::lock_not_opened ? "opened" : "locked",
                         within(std::strerror(trouble.system_error)));
    // Causes without words of their own leave the switch for the general sentence below it.
    case Why::none:
    case Why::cannot_write:
      break;
  }
  return fmt::format("{} cannot be written", file);
}

std::string counted(size_t count, const Store& store) {
  // Only exactly one takes the singular: 0 gives "0 entries", 1 gives "1 entry".
  return fmt::format("{} {}", count, count == 1 ? store.one : store.many);
}

}  // namespace

std::string ProgressNotice::heading_of(const settings::Trouble& trouble) {
  switch (trouble.kind) {
    case Kind::set_aside:
      return "Damaged file set aside";
    case Kind::not_mended:
      return "Damaged file not mended";
    case Kind::written_again:
      return "File written again";
    case Kind::waiting:
      return "Waiting for another copy";
    case Kind::none:
    case Kind::not_saved:
      break;
  }
  return "Cannot save";
}

std::string ProgressNotice::words_of(const settings::Trouble& trouble) {
  const Store& store = store_of(trouble);
  const std::string folder = trouble.folder.string();
  switch (trouble.kind) {
    case Kind::set_aside: {
      const std::string kept = fmt::format("It is kept as {} in {}", trouble.aside, folder);
      // With nothing rescued there is no count worth telling, so this case has a sentence of its
      // own.
      if (trouble.count == 0)
        return fmt::format("{} was damaged, and nothing in it could be read. {}.", store.subject, kept);
      // The verb agrees with the count: for 1 the end reads "the 1 entry that could still be read
      // was carried over."
      return fmt::format("{} was damaged. {}; the {} that could still be read {} carried over.", store.subject, kept,
                         counted(trouble.count, store), trouble.count == 1 ? "was" : "were");
    }
    case Kind::not_mended:
      return fmt::format(
          "{} in {} is damaged and cannot be mended now: {}. Play goes on with the {} read, but {}; the "
          "next start tries again.",
          store.subject, folder, why(trouble), counted(trouble.count, store), store.unkept);
    case Kind::written_again:
      return fmt::format(
          "{} in {} was deleted or replaced while you played. The {} that the game holds {} saved there again.",
          store.subject, folder, counted(trouble.count, store), trouble.count == 1 ? "is" : "are");
    // The store is named in mid-sentence here, so its subject goes through within: "Your saved
    // progress" becomes "your saved progress".
    case Kind::waiting:
      return fmt::format(
          "Another copy of the game is checking {} in {}. The game goes on as soon as it has finished with it.",
          within(store.subject), folder);
    case Kind::none:
    case Kind::not_saved:
      break;
  }
  return fmt::format("{} cannot be saved in {}: {}.", store.unsaved, folder, why(trouble));
}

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
  if (is_showing_ || !panel) return;
  if (const auto next = settings::trouble_after(shown_)) {
    // Moved on before the test below, so that a skipped wait counts as taken. Otherwise the same
    // episode would come back every frame and hold up those after it.
    shown_ = next->episode;
    // A wait that is over by its turn is not told.
    if (next->kind != Kind::waiting || settings::is_waiting()) start(show(*next));
  }
}

// The trouble is taken by value because the routine outlives the on_frame call that started it,
// and with it the episode found there.
Routine ProgressNotice::show(settings::Trouble trouble) {
  is_showing_ = true;
  if (heading) heading->text = heading_of(trouble);
  if (words) words->text = words_of(trouble);
  // Showing lays it where it hides nothing of the screen beneath, high or low.
  panel->show();
  // Picks the nearer edge: on a screen 1080 high, a panel at 900 starts 160 above its place and
  // one at 200 starts 160 below.
  const float edge = panel->position().y > screen::size().y / 2 ? slide_height : -slide_height;
  move_from(*panel, {.y = panel->local_position().y + edge, .time = 0.5f, .space = Space::local, .real_time = true});
  if (trouble.kind == Kind::waiting) {
    // For as long as the wait lasts.
    co_await real_seconds(least_seconds);
    while (settings::is_waiting()) co_await next_frame();
  } else {
    co_await real_seconds(shown_seconds);
  }
  // The next episode, if one waits, takes the notice over.
  is_showing_ = false;
  if (panel && !settings::trouble_after(shown_)) panel->hide();
}

}  // namespace game
