/*
 * Loads pictures from three kinds of source and converts between PNG bytes and `Pixels` by way of
 * SDL surfaces. The alternative held in `source_` settles what a picture can do later: an SVG
 * stays text until `rasterise` is given a size, a PNG is decoded at once, and a snapshot stays an
 * element tree. SDL's surfaces and streams sit in unique pointers, so they are freed on the
 * throwing paths too.
 */
#include "engine/render/picture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/scene/markup.hpp"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream reading(const void* bytes, size_t count) {
  return {SDL_RWFromConstMem(bytes, static_cast<int>(count)), SDL_RWclose};
}

// Takes over the surface. Null, which the SDL_image loaders return on failure, gives an empty
// result.
std::optional<Pixels> pixels_of(SDL_Surface* loaded) {
  const Surface owned{loaded, SDL_FreeSurface};
  const Surface rgba{owned ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
  if (!rgba) return {};
  Pixels pixels{{rgba->w, rgba->h}};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because `pitch`, the bytes from one row to the next, may be more
    // than four for each pixel.
    const auto* row =
        reinterpret_cast<const PackedColour*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    pixels.values.insert(pixels.values.end(), row, row + rgba->w);
  }
  return pixels;
}

}  // namespace

std::vector<uint8_t> encode_png(const Pixels& pixels) {
  // The surface uses this memory without copying it and wants it writable, so the copy has to
  // outlive the surface.
  std::vector<PackedColour> values = pixels.values;
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(values.data(), pixels.size.x, pixels.size.y, 32,
                                                           pixels.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  // A pixel has four bytes and PNG adds a filter byte to each row, so even a picture one pixel
  // wide needs five for each pixel; the 1024 is for headers and the like.
  std::vector<uint8_t> bytes(values.size() * 5 + 1024);  // room even if nothing compresses
  const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
  // The stream's position after saving is the number of bytes written.
  bytes.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

std::optional<Pixels> decode_png(std::span<const uint8_t> bytes) {
  // The temporary stream lives to the end of the whole expression, so past the decoding.
  return bytes.empty() ? std::nullopt : pixels_of(IMG_LoadPNG_RW(reading(bytes.data(), bytes.size()).get()));
}

Picture::Picture(std::string name, Vec2 size, Source source)
    : name_(std::move(name)), size_(size), source_(std::move(source)) {
  static uint64_t ids = 0;
  // Ids start at 1. Moving a picture into its shared pointer keeps its id.
  id_ = ++ids;
}

Asset<Picture> Picture::from_pixels(std::string name, Pixels pixels) {
  const Vec2 size{pixels.size};
  // The constructor is private and out of reach of `make_shared`, so the picture is made here and
  // moved in.
  return std::make_shared<Picture>(Picture{std::move(name), size, std::move(pixels)});
}

Asset<Picture> Picture::load(std::string_view path) {
  return resources::cached<Picture>(path, [&]() -> Asset<Picture> {
    // An SVG wins over a PNG of the same path, and both over a snapshot. A PNG that cannot be
    // decoded throws, while a path that matches none of them gives null.
    if (const Asset<Element> svg = markup::load(path, ".svg")) {
      const Vec2 size{svg->get<float>("width"), svg->get<float>("height")};
      return std::make_shared<Picture>(Picture{resources::find(path, ".svg")->name(), size, markup::to_xml(*svg)});
    }
    if (const resources::File* file = resources::find(path, ".png")) {
      const std::string bytes = file->read();
      std::optional<Pixels> pixels = decode_png({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
      if (!pixels) throw DataError(fmt::format("{}: not a PNG picture", file->path));
      return from_pixels(file->name(), *std::move(pixels));
    }
    const Asset<Element> snapshot = markup::load(path);
    if (!snapshot || snapshot->name != "snapshot") return nullptr;
    return std::make_shared<Picture>(
        Picture{resources::find(path, ".xml")->name(), snapshot->get<Vec2>("size"), snapshot});
  });
}

const Element* Picture::snapshot() const {
  const auto* element = std::get_if<Asset<Element>>(&source_);
  return element ? element->get() : nullptr;
}

Pixels Picture::rasterise(Size size) const {
  if (const auto* pixels = std::get_if<Pixels>(&source_)) return *pixels;
  // Throws `std::bad_variant_access` for a snapshot, so callers check `snapshot()` first.
  const auto& svg = std::get<std::string>(source_);
  std::optional<Pixels> pixels = pixels_of(IMG_LoadSizedSVG_RW(reading(svg.data(), svg.size()).get(), size.x, size.y));
  if (!pixels) throw DataError(fmt::format("the picture \"{}\" cannot be drawn: {}", name_, IMG_GetError()));
  return *std::move(pixels);
}

}  // namespace engine
