#include "engine/scene/markup.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/wiring/navigation.hpp"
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

// A start that moves or fades by name something that the scene lacks leaves in view what it should cover or take
// away. Every scene runs its start, and so does each older set of screens, the classic one also after a won level.
TEST_F(ShippedResources, EveryScreenHoldsWhatItsStartMovesAndFades) {
  const auto run_start = [&](std::string_view what) {
    wait(2.5f);
    EXPECT_THAT(debug_lines, Not(Contains(HasSubstr("the screen has no")))) << what;
    debug_lines.clear();
  };
  for (const std::string& scene : scenes::names()) {
    enter(scene);
    run_start(scene);
  }
  for (const auto& [set, after_a_win] : {std::pair{"Classic", false}, {"Classic", true}, {"Stunt Tour", false}}) {
    enter("MENU_KORVANE");
    Menu::islevelcomplete = after_a_win;
    ScreenSetRouter::enter(set);
    for (int i = 0; i < 600 && scenes::active_name() != "Menu"; ++i) frames(1);
    run_start(set);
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
