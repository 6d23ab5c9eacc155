/*
 * Mounts a resource folder, loads one picture from it and writes it as a square PNG. Exceptions on
 * the way end in a message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <fstream>

#include "engine/render/picture.hpp"
#include "engine/scene/resources.hpp"

/// Draws the desktop icon at one size, with the game's own rasteriser.
int main(int argc, char** argv) {
  if (argc != 5) {
    fmt::print(stderr, "usage: skarvo-icon FOLDER PICTURE SIZE OUTPUT.png\n");
    return 1;
  }
  try {
    engine::resources::mount(argv[1]);
    const engine::Asset<engine::Picture> picture = engine::Picture::load(argv[2]);
    if (!picture) throw std::runtime_error(fmt::format("there is no picture \"{}\"", argv[2]));
    // `stoi` throws on text that does not start with a number, which the handler below reports,
    // but reads "64px" as 64.
    const int size = std::stoi(argv[3]);
    const std::vector<uint8_t> png = engine::encode_png(picture->rasterise({size, size}));
    std::ofstream{argv[4], std::ios::binary}.write(reinterpret_cast<const char*>(png.data()),
                                                   static_cast<std::streamsize>(png.size()));
    return 0;
  } catch (const std::exception& problem) {
    fmt::print(stderr, "skarvo-icon: {}\n", problem.what());
    return 1;
  }
}
