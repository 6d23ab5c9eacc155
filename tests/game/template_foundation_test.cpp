/*
 * Checks the shared managers and helpers of the template by loading small scenes written as text
 * and reading back what they change. Stored settings go in before the load, because the components
 * take them up as they start; after that a test calls a manager directly or lets frames pass.
 * Results are read from the settings store, the audio levels, the debug lines and the objects
 * themselves.
 */
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/managers.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/foundation/template/utilities.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using TruckSound = GameTest;
using TruckManagers = GameTest;
using TruckUtilities = GameTest;

constexpr std::string_view player =
    R"(<object name="Player"><SoundManagers GameMusic="sounds/music_ride" MenuMusic="sounds/music_menu"/></object>)";

float music_level() { return audio::level(std::string{SoundManagers::music_level}); }
float sound_level() { return audio::level(std::string{SoundManagers::sound_level}); }

// Each switch keeps its own key, and a stored 0 is silence rather than 0 dB.
TEST_F(TruckSound, EachSwitchStoresOnlyItsOwnKeyAndOffIsSilence) {
  // Both switches must be stored before the load, where SoundManagers turns them into levels: 0
  // becomes -80 and 1 becomes 10.
  settings::set_float(_DataManager::_musicSpeed, 0);
  settings::set_float(_DataManager::_soundSpeed, 1);
  load(player);
  EXPECT_EQ(music_level(), -80);
  EXPECT_EQ(sound_level(), 10);
  EXPECT_EQ(settings::get_float(_DataManager::_soundSpeed), 1);

  SoundManagers& sounds = the<SoundManagers>();
  // The level is applied as given, but what is stored is just on or off. 0.1 still counts as off
  // and 0.5 as on, so the limit lies between them.
  for (const auto& [level, stored] : {std::pair{10.f, 1.f}, {0.1f, 0.f}, {-80.f, 0.f}, {0.5f, 1.f}}) {
    sounds.SetMusic(level);
    EXPECT_EQ(settings::get_float(_DataManager::_musicSpeed), stored) << level;
    EXPECT_EQ(music_level(), level);
  }
  sounds.SetSound(-80);
  EXPECT_EQ(settings::get_float(_DataManager::_soundSpeed), 0);
  EXPECT_EQ(settings::get_float(_DataManager::_musicSpeed), 1);
}

TEST_F(TruckSound, TheLevelPlaysItsOwnMusicQuieterAndEverySourceGoesThroughTheSoundLevel) {
  load(std::string{player} + R"(<object name="Engine"><AudioSource/></object>)");
  const SoundManagers& sounds = the<SoundManagers>();
  EXPECT_EQ(sounds.MusicAudiosource->clip, Sound::load("sounds/music_ride"));
  EXPECT_TRUE(sounds.MusicAudiosource->is_playing() && sounds.MusicAudiosource->loop);
  EXPECT_FLOAT_EQ(sounds.MusicAudiosource->volume, 0.4f);
  EXPECT_EQ(sounds.MusicAudiosource->group, SoundManagers::music_level);
  EXPECT_EQ(object("Engine").require<AudioSource>().group, SoundManagers::sound_level);
  // Sources present at the load are given the sound group; one added afterwards keeps an empty
  // group.
  const AudioSource& later = create_object("Later").add<AudioSource>();
  EXPECT_EQ(later.group, "");
}

TEST_F(TruckSound, AGameplaySoundIsNeverTheLastOfItsList) {
  load(R"(<object><_SoundManager _gameplaySounds="sounds/win, sounds/fail, sounds/crash"/><AudioSource/></object>)");
  _SoundManager& sounds = the<_SoundManager>();
  std::set<std::string> heard;
  // Sixty draws make it practically certain that both clips that can come up are heard. The set
  // sorts the names, hence fail before win.
  for (int round = 0; round < 60; ++round) {
    sounds.Play_Gameplay_Sound();
    heard.insert(sounds._audioSource->clip->name());
  }
  EXPECT_THAT(heard, ElementsAre("fail", "win"));
}

// Records the calls in order, so a test sees both how often and in which sequence a member was
// told.
class Pausable final : public IPausable {
 public:
  std::vector<std::string> calls;
  void OnGamePause() override { calls.emplace_back("pause"); }
  void OnGameResume() override { calls.emplace_back("resume"); }
};

TEST_F(TruckManagers, ThePauseRegistryTogglesItsMembersAndADoubleLosesItsObject) {
  load(R"(<object name="First"><_PauseManager/></object><object name="Second"><_PauseManager/></object>)");
  EXPECT_EQ(find_object("Second"), nullptr);
  _PauseManager& pauses = _PauseManager::Instance();
  EXPECT_EQ(&pauses.object(), find_object("First"));
  Pausable member, twice;
  pauses.AddToPause(member);
  pauses.AddToPause(twice);
  // A second registration is kept as a duplicate. Removing one leaves the other, so this member
  // still hears one pause and one resume.
  pauses.AddToPause(twice);
  pauses.RemoveFromPause(twice);
  pauses.TogglePause();
  pauses.TogglePause();
  EXPECT_THAT(member.calls, ElementsAre("pause", "resume"));
  EXPECT_THAT(twice.calls, ElementsAre("pause", "resume"));
  EXPECT_FALSE(pauses.isPaused);
}

TEST_F(TruckManagers, AHeldSceneLoadWaitsForItsKey) {
  add_scene("Next");
  load(R"(<object><_SceneManager/></object>)");
  _SceneManager::Instance().LoadNewSceneAsychronous(std::string{"Next"}, Key::space, false);
  // Passing false holds the loaded scene back: after a second the old scene is still active and
  // the hint has been logged.
  wait(1);
  EXPECT_EQ(scenes::active_name(), "Test");
  EXPECT_THAT(debug_lines, Contains("Tap to start..."));
  input::feed::key(Key::space, true);
  frames(3);
  input::feed::key(Key::space, false);
  wait(0.5f);
  EXPECT_EQ(scenes::active_name(), "Next");
}

TEST_F(TruckManagers, TheLevelHolderReadsTheStoredLevelUnlessDebugging) {
  settings::set_int(_DataManager::_currentLevelNoPrefKey, 4);
  load(R"(<object name="A"><_GameplayManager selectLevel="Level_2"/></object>)");
  // The stored number counts from zero and the enumerators from one, so 4 is Level_5. With
  // Debug_Mode, below, the scene's own choice stands although 4 is still stored.
  EXPECT_EQ(_GameplayManager::Instance->selectLevel, eLevelSelect::Level_5);
  load(R"(<object name="B"><_GameplayManager Debug_Mode="true" selectLevel="Level_2"/><_GameManager/></object>)");
  EXPECT_EQ(_GameplayManager::Instance->selectLevel, eLevelSelect::Level_2);

  // A reference whose object has been destroyed tests false, yet IsNull answers true just for a
  // reference that was never set. The two checks are not interchangeable.
  Ref<_GameManager> destroyed = _GameManager::Instance;
  object("B").destroy();
  frames();
  EXPECT_FALSE(destroyed);
  EXPECT_FALSE(_ClassExtensions::IsNull(destroyed));
  EXPECT_TRUE(_ClassExtensions::IsNull(Ref<_GameManager>{}));
}

TEST_F(TruckUtilities, ARotatorTurnsOnlyWhileItCanBeSeen) {
  load(R"(<object tag="MainCamera" at="0 0 -10"><Camera/></object>
          <object name="Bare"><RotateObject RotationSpeedZ="90"/></object>
          <object name="Seen"><MeshRenderer><box size="1"/></MeshRenderer><RotateObject RotationSpeedZ="90"/></object>
          <object name="Behind" at="0 0 -30"><MeshRenderer><box size="1"/></MeshRenderer><RotateObject RotationSpeedZ="90"/></object>)");
  wait(0.5f);
  // Half a second at 90 degrees a second gives 45. An object without a renderer turns too; the one
  // at z -30 lies behind the camera at -10 and stays still.
  EXPECT_NEAR(object("Bare").euler().z, 45, 1);
  EXPECT_NEAR(object("Seen").euler().z, 45, 1);
  EXPECT_EQ(object("Behind").euler().z, 0);
}

TEST_F(TruckUtilities, TheScreenEdgeTakesTheOrthographicViewAndNothingElse) {
  load(R"(<object tag="MainCamera" at="0 0 -10"><Camera orthographic="true" size="5"/></object>
          <object name="Walls"><EdgeCollider2D points="0 0, 1 1"/><ScreenEdgeCollider/></object>)");
  const auto& edges = object("Walls").require<EdgeCollider2D>();
  // Four corners and a repeat of the first close the outline. The orthographic size of 5 is half
  // the view's height, so y runs from -5 to 5.
  ASSERT_EQ(edges.points.size(), 5u);
  EXPECT_NEAR(edges.points[0].y, -5, 1e-3);
  EXPECT_NEAR(edges.points[2].y, 5, 1e-3);
  EXPECT_EQ(edges.points[0], edges.points[4]);
  // The edge collider already on the object is reused and its two points replaced; a second one
  // would make three components.
  EXPECT_EQ(object("Walls").components().size(), 2u);

  // With a perspective camera an error is logged and no collider is added.
  load(R"(<object tag="MainCamera"><Camera/></object><object name="None"><ScreenEdgeCollider/></object>)");
  EXPECT_EQ(object("None").get<EdgeCollider2D>(), nullptr);
  EXPECT_THAT(errors, Contains(HasSubstr("not orthographic")));
}

TEST_F(TruckUtilities, LayersTheProjectLacksReadAsMinusOne) {
  using namespace _CustomUtilities;
  EXPECT_EQ(ObjectLayer::Default, 0);
  EXPECT_EQ(ObjectLayer::IgnoreRayCast, 2);
  EXPECT_EQ(ObjectLayer::Hat, -1);
  EXPECT_EQ(ObjectLayerMask::IgnoreRayCast, 4);
  // A missing layer is -1, and a shift by -1 taken modulo 32 is a shift by 31, so the mask is the
  // top bit and not empty. The cast is there because that bit makes a signed mask negative.
  EXPECT_EQ(static_cast<unsigned>(ObjectLayerMask::Hat), 1u << 31);
}

}  // namespace
}  // namespace game
