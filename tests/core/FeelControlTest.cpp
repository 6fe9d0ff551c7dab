#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "platform/engine/Engine.h"

namespace {

TEST(FeelControl, PlaysOnTheFirstIdlePooledSourceAndDropsASoundWhenAllFivePlay) {
  CreateGameConfig();
  FeelControl* hub = FeelControl::Create();
  ASSERT_EQ(FeelControl::Instance, hub);
  EXPECT_TRUE(hub->gameObject().survivesLoads());
  engine::AudioLog::Clear();
  engine::Runner runner{0.05};

  const std::string click = ClipPath(AudioClipType::DefaultButton);  // 0.2 s long
  hub->SetClickAudioSource(AudioClipType::Empty);                    // no clip: silent
  for (int tap = 0; tap < 6; ++tap) hub->SetClickAudioSource(AudioClipType::DefaultButton);
  runner.RunFor(0.25);
  hub->SetClickAudioSource(AudioClipType::DefaultButton);

  EXPECT_EQ(SoundsPlayed(), (std::vector<SoundPlay>{
                                {"ClickAudioSource1", click},
                                {"ClickAudioSource2", click},
                                {"ClickAudioSource3", click},
                                {"ClickAudioSource4", click},
                                {"ClickAudioSource5", click},
                                // the sixth tap found every source busy; once they are idle, the first is used again
                                {"ClickAudioSource1", click},
                            }));
}

}  // namespace
