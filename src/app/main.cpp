/*
 * Reads the command line into the runtime's options and the global screen state, then opens the
 * window, enters the first scene and hands over to the main loop until the game quits. An
 * exception from parsing or from play ends up in main, which turns it into an exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/main_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/window.hpp"
#include "engine/runtime.hpp"
#include "engine/scene/resources.hpp"

namespace {

using namespace engine;

void play(Runtime::Options options) {
  resources::mount_installed();
  Window window{Window::Kind::real, "Skarvo 3D"};
  if (options.data_folder.empty()) options.data_folder = user_data_folder("skarvo");
  // Still empty when no folder was named and none was found for the user; the game then runs on
  // after this message.
  if (options.data_folder.empty())
    log::error("progress cannot be saved: there is no data folder; name one with --data");
  Runtime runtime{std::move(options)};
  runtime.enter_first_scene();
  app::run_main_loop(window, runtime);
}

}  // namespace

int main(int argc, char** argv) {
  Runtime::Options options{.seed = std::random_device{}(), .sound = audio::Output::device};
  std::string size = "1280x720";
  bool verbose = false;

  CLI::App command{"Skarvo 3D, a side-on stunt motorbike game.", "skarvo"};
  command.add_option("--data", options.data_folder, "Keep progress in this folder")->type_name("DIR");
  command.add_option("--size", size, "Window size")->type_name("WxH")->capture_default_str();
  command.add_flag("--fullscreen", screen::state.fullscreen, "Fill the screen");
  command.add_option("--server", options.web.server, "Address of a level server")->type_name("URL");
  command.add_flag("--verbose", verbose, "Print debug lines");
  command.set_version_flag("--version", "Skarvo 3D " SKARVO_VERSION);

  try {
    command.parse(argc, argv);
    screen::state.size = parse_window_size(size);
    // Set before play, so that debug lines from the start itself are printed too.
    log::set_verbose(verbose);
    play(std::move(options));
    return 0;
  } catch (const CLI::Success& answer) {
    // Requests such as --help and --version arrive as exceptions. This handler must come before
    // the general one, which would report them as errors.
    return command.exit(answer);
  } catch (const std::exception& problem) {
    fmt::print(stderr, "skarvo: {}\n", problem.what());
    return 1;
  }
}
