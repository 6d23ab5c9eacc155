/*
 * Turns the command line into session options, sets the screen size and the clock, mounts the
 * resources, and then runs one script in a session that writes to standard output. All of that
 * setup comes before the session is built, because the session takes the options over. A standard
 * exception on the way is printed to standard output and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/script.hpp"
#include "engine/scene/resources.hpp"

int main(int argc, char** argv) {
  using namespace drive;

  Session::Options options;
  std::string size = "1280x720", now = format_date_time(options.now), script;
  std::vector<std::string> extra_resources;

  CLI::App command{"Plays Skarvo 3D from a script, with no display.", "skarvo-drive"};
  command.add_option("--data", options.runtime.data_folder, "Keep the settings in this folder")->type_name("DIR");
  command.add_option("--size", size, "Screen size")->type_name("WxH")->capture_default_str();
  command.add_option("--seed", options.runtime.seed, "Seed of the random numbers")->capture_default_str();
  command.add_option("--now", now, "The clock at the start")->capture_default_str();
  command.add_option("--server", options.runtime.web.server, "Address of a level server")->type_name("URL");
  command.add_flag("--offline", options.runtime.web.offline, "Fail every web request");
  command.add_option("--scene", options.scene, "Start in this scene or scene file, not in the first");
  // Each use takes one folder. A vector option would otherwise go on to swallow the script's path
  // after it.
  command.add_option("--mount", extra_resources, "More resources, such as fixtures")
      ->type_name("DIR")
      ->allow_extra_args(false);
  command.add_option("script", script, "The script; standard input without one")->check(CLI::ExistingFile);

  try {
    command.parse(argc, argv);
    screen::state.size = parse_window_size(size);
    if (!parse_date_time(now)) throw Failure{"--now is written \"YYYY-MM-DD HH:MM:SS\""};
    options.now = *parse_date_time(now);
    resources::mount_installed();
    for (const std::string& folder : extra_resources) resources::mount(folder);

    std::ifstream file{script};
    Session session{std::move(options), std::cout};
    run_script(session, script.empty() ? std::cin : file);
    return 0;
  } catch (const CLI::Success& answer) {
    // A request for help also leaves the parser as an exception. The general handler below would
    // report it as an error, so this one stands first.
    return command.exit(answer);
  } catch (const std::exception& problem) {
    std::cout << "error: " << problem.what() << '\n';
    return 1;
  }
}
