/*
 * Checks the sound table, in which 55 kinds share 43 clips, and the names it gives in the current
 * language. Init looks the clips up by path and keeps them in m_Clips, so the resources have to be
 * registered before it runs. Kinds without a row answer null and an empty name. One test leaves
 * out the fixture to see what Init does when no resource is found.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "config/AudioClipConfig.h"
#include "config/ResourceCatalogue.h"
#include "core/PlayerStateFixture.h"

namespace {

class AudioClipConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to precede Init, which otherwise stores null for each clip.
    RegisterGameResources();
    sounds.Init();
  }
  AudioClipConfig sounds;
};

TEST_F(AudioClipConfigTest, RowsAndSharedClips) {
  EXPECT_EQ(sounds.m_AudioClipInfos.size(), 55u);
  EXPECT_EQ(sounds.m_Clips.size(), 43u);
  // Counts by address: kinds with the same path must hold the very same clip, not equal copies.
  std::set<const engine::AudioClip*> distinct;
  for (const auto& [type, info] : sounds.m_AudioClipInfos) {
    ASSERT_NE(info.Clip, nullptr) << engine::EnumToName(type);
    EXPECT_EQ(info.Type, type);
    EXPECT_EQ(sounds.m_Clips.at(info.Clip->path()), info.Clip);
    distinct.insert(info.Clip);
  }
  // As many clips in use as m_Clips holds, so no entry there is without a row.
  EXPECT_EQ(distinct.size(), 43u);

  const std::vector<std::vector<AudioClipType>> groups = {
      {AudioClipType::Openthefestival, AudioClipType::Closethefestival, AudioClipType::DefaultButton},
      {AudioClipType::Storesystemmessagepopup, AudioClipType::Generalsystemmessages,
       AudioClipType::Turnoffthebuttermixer},
      {AudioClipType::NoviceVillage, AudioClipType::BG4}};
  for (const auto& group : groups)
    for (AudioClipType type : group)
      EXPECT_EQ(sounds.GetAudioClipByType(type), sounds.GetAudioClipByType(group.front())) << engine::EnumToName(type);
  EXPECT_EQ(sounds.GetAudioClipByType(AudioClipType::DefaultButton)->path(), "Sounds/Interface/Clicks/Click (11)");
  // Rules out that the groups above match merely because one clip serves all kinds.
  EXPECT_NE(sounds.GetAudioClipByType(AudioClipType::StartGame), sounds.GetAudioClipByType(AudioClipType::DefaultButton));
}

TEST_F(AudioClipConfigTest, KindsWithoutARow) {
  for (AudioClipType type : {AudioClipType::Empty, AudioClipType::Monsterfootsteps6,
                             AudioClipType::DevilsEyeOrdinaryExplodedGoldCoin,
                             AudioClipType::DevilsEyeAdvancedExplodedGoldCoin}) {
    EXPECT_EQ(sounds.GetAudioClipByType(type), nullptr) << engine::EnumToName(type);
    EXPECT_EQ(sounds.GetAudioClipName(type), "") << engine::EnumToName(type);
  }
}

TEST_F(AudioClipConfigTest, NamesInTheCurrentLanguage) {
  // Has to run before the player state is created; without one the first form is used.
  EXPECT_EQ(sounds.GetAudioClipName(AudioClipType::BG2), "森林深处的探索");  // no player state
  CreatePlayerStateWithSave();
  UserControl::Instance->SetSettingsByType(SettingType::Language, 2);
  EXPECT_EQ(sounds.GetAudioClipName(AudioClipType::BG2), "Exploration deep in the forest");
  EXPECT_EQ(sounds.GetAudioClipName(AudioClipType::Click3), "Bell");
  // Falls back to the one form there is, although language 2 is set.
  EXPECT_EQ(sounds.GetAudioClipName(AudioClipType::Purchasefailed), "购买失败");  // a single form
  UserControl::Instance->SetSettingsByType(SettingType::Language, 1);
  EXPECT_EQ(sounds.GetAudioClipName(AudioClipType::BG2), "森林深處的探索");

  // Language 1 is still set, so the second of the three forms is chosen.
  AudioClipInfo row;
  row.InitName("街机`街機`Arcade");
  EXPECT_EQ(row.GetName(), "街機");
  EXPECT_EQ(row.Name.size(), 3u);
}

TEST(AudioClipConfigWithoutResources, AMissingClipIsLookedUpOnceAndSharedAsNone) {
  AudioClipConfig sounds;
  sounds.Init();
  EXPECT_EQ(sounds.m_Clips.size(), 43u);
  // 43 misses for 55 rows: a null result is kept under its path too, so the 12 rows that share a
  // clip do not look it up again.
  EXPECT_EQ(engine::Resources::Misses().size(), 43u);
  EXPECT_EQ(sounds.GetAudioClipByType(AudioClipType::DefaultButton), nullptr);
}

}  // namespace
