/*
 * Plays clips through the sound manager's separate sources and switches them off and on with the
 * two mute buttons. What counts is what a player would hear, so the tests compare the name of the
 * clip on a source that is playing and not muted. The mute state is static and outlives a scene,
 * while the sources are made anew with each load.
 */
#include "game/foundation/sound/mute_buttons.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class SoundPlayer : public GameTest {
 protected:
  static constexpr std::string_view buttons = R"(<repeat over="MuteMusic, MuteSounds"><object name="{i}"><Image/>
      <MuteMusic if="{i}=MuteMusic" muteTex="ui/icons/music_off" unMuteTex="ui/icons/music"/>
      <MuteSounds if="{i}=MuteSounds" muteTex="ui/icons/sound_off" unMuteTex="ui/icons/sound"/></object></repeat>)";

  void load_player() { load(R"(<use template="sound/ride_player"/>)" + std::string{buttons}); }
  // A muted source may still be playing, so both conditions are needed. Returning a word for
  // silence keeps the comparisons to plain text.
  static std::string heard_on(std::string_view source) {
    const AudioSource& found = the<AudioSource>(source);
    return found.is_playing() && !found.mute ? found.clip->name() : "nothing";
  }
};

TEST_F(SoundPlayer, PlaysClipsByIndexAndOnlyTheEngineLoopMayReplaceItself) {
  load_player();
  SoundManager& player = *SoundManager::obj;
  EXPECT_EQ(heard_on("Music"), "music_ride");
  // Source1 has two clips, so -1 and 2 lie just outside the range on either side. They are ignored
  // without a sound.
  for (const int outside : {-1, 2}) player.PlaySource1Clip(outside, 0);
  EXPECT_EQ(heard_on("Source1"), "nothing");
  player.PlaySource1Clip(1, 0);
  EXPECT_EQ(heard_on("Source1"), "fail");

  // Gives index 0 a clip that can be told from the engine at index 1, as both calls below take
  // their clip from this list.
  player.source4clips[0] = Sound::load("sounds/fire");
  player.playBikeSound(1, 0, true);
  wait(10);
  // While the engine loop runs, an ordinary clip is refused on this source. Only playBikeSound may
  // change it.
  player.PlaySource4Clip(0, 0);
  EXPECT_EQ(heard_on("Source4"), "engine");
  player.playBikeSound(0, 0, false);
  EXPECT_EQ(heard_on("Source4"), "fire");
}

TEST_F(SoundPlayer, MutingOutlastsTheSceneAndUnmutingRestoresTheListener) {
  load_player();
  the<MuteMusic>().OnClick();
  the<MuteSounds>().OnClick();
  load_player();
  SoundManager::obj->PlaySource2Clip(1, 0);
  EXPECT_EQ(heard_on("Music") + heard_on("Source2"), "nothingnothing");
  EXPECT_EQ(the<Image>("MuteMusic").shown()->name(), "music_off");

  // Silences the listener on purpose, to show that unmuting sets its volume back to 1 and does not
  // merely clear the flags.
  audio::set_listener_volume(0);
  the<MuteMusic>().OnClick();
  the<MuteSounds>().OnClick();
  SoundManager::obj->PlaySource2Clip(1, 0);
  EXPECT_EQ(heard_on("Music") + " " + heard_on("Source2"), "music_ride crash");
  EXPECT_EQ(audio::listener_volume(), 1);
}

TEST_F(SoundPlayer, AMuteButtonWithoutAPlayerFlipsItsFlagAndIconOnly) {
  load(buttons);
  the<MuteSounds>().OnClick();
  EXPECT_TRUE(MuteSounds::IsMute && !MuteMusic::IsMute && !SoundManager::ismutesound);
  EXPECT_EQ(the<Image>("MuteSounds").shown()->name(), "sound_off");
}

}  // namespace
}  // namespace game
