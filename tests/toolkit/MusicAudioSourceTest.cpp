/*
 * Checks the looping sound that AddMusicAudioSource attaches to an object: asking for the same
 * clip again changes nothing, and asking for another swaps the clip on the one source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "platform/engine/Engine.h"
#include "toolkit/ToolsManager.h"

namespace {

class MusicAudioSource : public PlayerStateTest {
 protected:
  engine::Runner runner{0.1};
};

TEST_F(MusicAudioSource, SameSoundAgainNeitherRestartsNorDoublesAnotherOneSwaps) {
  // ClickMusic 0 leaves the source audible and 1 mutes it; a VolumeMusic of 50 becomes a volume of
  // 0.5.
  SetSetting(SettingType::ClickMusic, 0);
  SetSetting(SettingType::VolumeMusic, 50);
  engine::GameObject* story = engine::GameObject::Create("CreateView");
  const std::string typing = ClipPath(AudioClipType::Typingsoundeffect);
  const std::string coins = ClipPath(AudioClipType::Carnivaldroppedgoldcoins);

  ToolsManager::AddMusicAudioSource(story, AudioClipType::Typingsoundeffect);
  runner.RunFor(2);  // longer than the clip: it loops
  ToolsManager::AddMusicAudioSource(story, AudioClipType::Typingsoundeffect);
  auto* source = story->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_FALSE(source->mute);
  EXPECT_DOUBLE_EQ(source->volume(), 0.5);
  // Two requests but one entry: the second found the clip already playing and did not restart it.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{typing});

  SetSetting(SettingType::ClickMusic, 1);
  ToolsManager::AddMusicAudioSource(story, AudioClipType::Carnivaldroppedgoldcoins);
  EXPECT_EQ(story->GetComponentsInChildren<engine::AudioSource>().size(), 1u);
  EXPECT_EQ(source->clip()->path(), coins);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->mute);
  // The muted clip is still started and recorded, so muting does not skip playback.
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{typing, coins}));
}

}  // namespace
