#include "engine/scene/markup.hpp"
#include "support/game_test.hpp"
#include "synth/recipe.hpp"
#include "synth/wav.hpp"

namespace game {
namespace {

TEST(Sounds, NoneClipsOrClicksAndTheMusicIsLongEnough) {
  mount_test_resources();
  const std::vector<std::string> sounds = resources::list(".wav");
  ASSERT_THAT(sounds, Contains("sounds/engine"));
  for (const std::string& path : sounds) {
    SCOPED_TRACE(path);
    const Element& recipe = *markup::load(path);
    const synth::Samples samples = synth::render(recipe);
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.1f), testing::Lt(1.f)));

    // Across its ends a sound moves no further than it does just before them.
    float usual_step = 0.002f;
    for (size_t i = samples.size() - 500; i < samples.size(); ++i)
      usual_step = std::max(usual_step, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.back() - samples.front()), usual_step);
    const bool is_looped_music = path.starts_with("sounds/music") && recipe.get("loop", false);
    EXPECT_TRUE(!is_looped_music || samples.size() >= 30 * synth::sample_rate);
  }
}

}  // namespace
}  // namespace game
