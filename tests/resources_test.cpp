#include "engine/scene/markup.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using ShippedResources = GameTest;

TEST_F(ShippedResources, EverySceneStarts) {
  for (const std::string& scene : scenes::names()) {
    SCOPED_TRACE(scene);
    enter(scene);
    frames(10);
    EXPECT_THAT(take_faults(), IsEmpty());
  }
}

// A <fragment> only makes sense inside the file that uses it, and is checked with that.
TEST_F(ShippedResources, EveryTemplateModelAndPictureLoads) {
  for (const std::string& path : resources::list(".xml")) {
    const std::string text = resources::find(path, ".xml")->read();
    const auto is_a = [&](std::string_view root) { return text.find(fmt::format("</{}>", root)) != std::string::npos; };
    if (is_a("template") || is_a("snapshot")) {
      EXPECT_NO_THROW(Assembly::build(markup::load(path)->children)) << path;
    } else if (is_a("model")) {
      EXPECT_THAT(Mesh::load(path)->indices, Not(IsEmpty())) << path;
    }
  }
  for (const std::string& path : resources::list(".svg")) {
    const Pixels pixels = Picture::load(path)->rasterise({64, 64});
    EXPECT_TRUE(std::ranges::any_of(pixels.values, [](PackedColour pixel) { return pixel.a > 0; }))
        << path << " is blank";
  }
}

}  // namespace
}  // namespace game
