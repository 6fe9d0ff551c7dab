/*
 * Drives the hub's sound routing and scene loading from outside and reads the results back from
 * engine::AudioLog, the audio sources and the scene manager. Sounds start on named sources, and a
 * Runner moves engine time on in steps of 0.05 s, which is how a playing source becomes idle
 * again. The audio log is shared by the whole process, so it is cleared once the hub stands and
 * before the sounds that count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"

namespace {

TEST(FeelControl, PlaysOnTheFirstIdlePooledSourceAndDropsASoundWhenAllFivePlay) {
  CreateGameConfig();
  FeelControl* hub = FeelControl::Create();
  ASSERT_EQ(FeelControl::Instance, hub);
  EXPECT_TRUE(hub->gameObject().survivesLoads());
  engine::AudioLog::Clear();
  engine::Runner runner{0.05};

  const std::string click = ClipPath(AudioClipType::DefaultButton);  // 0.2 s long
  // This call must neither reach the log nor occupy a source: the first tap after it still gets
  // ClickAudioSource1.
  hub->SetClickAudioSource(AudioClipType::Empty);                    // no clip: silent
  // No step runs between the taps, so all six fall on the same engine time. Five fill the pool and
  // the sixth is lost, not queued: nothing of it appears after the wait.
  for (int tap = 0; tap < 6; ++tap) hub->SetClickAudioSource(AudioClipType::DefaultButton);
  // Five steps of 0.05 s outlast the 0.2 s clip, so the whole pool is idle for the seventh call.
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

class SoundHub : public PlayerStateTest {
 protected:
  void SetUp() override {
    // The base goes first, because Clip and the settings test read GameConfig::Instance and
    // UserControl::Instance, which nothing in this class creates.
    PlayerStateTest::SetUp();
    hub = FeelControl::Create();
    // Cleared after the hub is made, so that the play counts below start from zero.
    engine::AudioLog::Clear();
  }
  // The lookup result is dereferenced at once, so the type must be one the hub holds.
  engine::AudioSource* Source(FeelManagerType type) const {
    return hub->GetStackFeedback(type)->GetComponent<engine::AudioSource>();
  }
  static const engine::AudioClip* Clip(AudioClipType type) {
    return GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(type);
  }

  FeelControl* hub = nullptr;
  engine::Runner runner{0.05};
};

TEST_F(SoundHub, ABusyPopupSourceDropsTheNextPopupSoundWhichNeverTakesAPooledSource) {
  const engine::AudioClip* popup = Clip(AudioClipType::DevilsEyeGeneralAward);
  const engine::AudioClip* news = Clip(AudioClipType::Generalsystemmessages);
  ASSERT_TRUE(popup && news);
  hub->SetClickAudioSource0(popup);
  hub->SetClickAudioSource0(news);  // dropped: the popup still plays
  // Sent while the popup still plays: it lands on ClickAudioSource1, so the popup took no place in
  // the pool and does not block it.
  hub->SetClickAudioSource(AudioClipType::DefaultButton);
  // The wait comes from the clip's own length plus one step, so it holds for whatever clip the
  // config names.
  runner.RunFor(popup->length() + 0.05);
  hub->SetClickAudioSource0(news);

  EXPECT_EQ(SoundsPlayed(), (std::vector<SoundPlay>{
                                {"ClickAudioSource0", popup->path()},
                                {"ClickAudioSource1", ClipPath(AudioClipType::DefaultButton)},
                                {"ClickAudioSource0", news->path()},
                            }));
}

TEST_F(SoundHub, TheSettingsMuteMusicEffectsAndPopupsApartAndShareOneVolume) {
  // A switch of 1 mutes and 0 lets the sound through; the volume is a percentage, so 50 becomes
  // 0.5 on the source.
  struct Case {
    int bgMusic, clickMusic, volume;
    bool musicMuted, effectsMuted;
  };
  // Music muted alone, effects muted alone, then neither at volume 0, which shows that a volume of
  // 0 does not set the mute flag.
  for (const Case& c : {Case{1, 0, 50, true, false}, Case{0, 1, 100, false, true}, Case{0, 0, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << "BGMusic " << c.bgMusic << ", ClickMusic " << c.clickMusic);
    SetSetting(SettingType::BGMusic, c.bgMusic);
    SetSetting(SettingType::ClickMusic, c.clickMusic);
    SetSetting(SettingType::VolumeMusic, c.volume);
    // The checks read the sources, not the settings, so the stored values have to be applied
    // first.
    hub->ClickAudioSourceState();
    EXPECT_EQ(Source(FeelManagerType::BackgroundMusicLoop)->mute, c.musicMuted);
    EXPECT_DOUBLE_EQ(Source(FeelManagerType::BackgroundMusicLoop)->volume(), c.volume / 100.0);
    // The first and the last pooled source stand for the five.
    for (FeelManagerType pooled : {FeelManagerType::ClickAudioSource1, FeelManagerType::ClickAudioSource5}) {
      EXPECT_EQ(Source(pooled)->mute, c.effectsMuted);
      EXPECT_DOUBLE_EQ(Source(pooled)->volume(), c.volume / 100.0);
    }
  }
  // The popup source follows its own pair only.
  EXPECT_FALSE(Source(FeelManagerType::ClickAudioSource0)->mute);
  // The last case left the shared volume at 0, so 1.0 here shows that it does not reach the popup
  // source.
  EXPECT_DOUBLE_EQ(Source(FeelManagerType::ClickAudioSource0)->volume(), 1.0);
  UserControl::Instance->SData->SettingsDevilsEyeMusic = 1;
  UserControl::Instance->SData->SettingsDevilsEyeVolume = 30;
  hub->ClickAudioSourceState0();
  EXPECT_TRUE(Source(FeelManagerType::ClickAudioSource0)->mute);
  EXPECT_DOUBLE_EQ(Source(FeelManagerType::ClickAudioSource0)->volume(), 0.3);

  // A save without a music switch mutes the music.
  UserControl::Instance->SData->Settings.erase(SettingType::BGMusic);
  // The last case left BGMusic at 0, which is unmuted, so the mute seen here can only come from
  // the missing entry.
  hub->ClickAudioSourceState();
  EXPECT_TRUE(Source(FeelManagerType::BackgroundMusicLoop)->mute);
}

TEST_F(SoundHub, ChoosingTheSameMusicAgainRestartsItAndATypeWithoutAClipSilencesIt) {
  hub->SetBackgroundMusicLoop(AudioClipType::BG2);
  runner.RunFor(2);
  hub->SetBackgroundMusicLoop(AudioClipType::BG2);
  ASSERT_EQ(engine::AudioLog::Plays().size(), 2u);
  const engine::AudioPlay& first = engine::AudioLog::Plays()[0];
  const engine::AudioPlay& again = engine::AudioLog::Plays()[1];
  EXPECT_EQ(first.clip, ClipPath(AudioClipType::BG2));
  EXPECT_EQ(again.clip, first.clip);
  EXPECT_EQ(again.object, "BackgroundMusicLoop");
  EXPECT_TRUE(again.loop);
  // The time is added up from 0.05 s steps, hence the tolerance.
  EXPECT_NEAR(again.time - first.time, 2.0, 1e-9);

  hub->SetBackgroundMusicLoop(AudioClipType::Empty);
  EXPECT_FALSE(Source(FeelManagerType::BackgroundMusicLoop)->isPlaying());
  // Still two: silencing the loop stops the source without logging a play.
  EXPECT_EQ(engine::AudioLog::Plays().size(), 2u);
}

// The hub is made by the first scene and outlives it; the restart's feedback
// reloads "Main" through the hub's named player.
TEST(FeelControl, SurvivesLoadsIsMadeOnceAndItsRestartFeedbackLoadsMain) {
  CreateGameConfig();
  engine::Runner runner{0.05};
  int mainLoads = 0;
  engine::SceneManager::Register("Start", [] { FeelControl::Create(); });
  engine::SceneManager::Register("Main", [&mainLoads] { ++mainLoads; });
  engine::SceneManager::LoadScene("Start");
  runner.Step();
  FeelControl* made = FeelControl::Instance;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(FeelControl::Create(), made);

  engine::SceneManager::LoadScene("Start");  // built again: still the one hub
  runner.Step();
  EXPECT_EQ(FeelControl::Instance, made);
  // The second build of the scene neither lost nor doubled an entry of the hub's table.
  EXPECT_EQ(engine::EnumMembers<FeelManagerType>().size(), made->m_Dic.size());

  made->LoadScene(FeelManagerType::LoadingMain);
  // The feedback may need several steps before it loads the scene, so this steps until the load is
  // counted, within a limit.
  ASSERT_TRUE(runner.RunUntil([&] { return mainLoads == 1; }, 40));
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Main");
  EXPECT_EQ(FeelControl::Instance, made);
  ASSERT_NE(made->GetStackFeedback(FeelManagerType::BackgroundMusicLoop), nullptr);
  // A played click shows that the hub's sources outlived the load too, not just the hub object.
  made->SetClickAudioSource(AudioClipType::DefaultButton);
  EXPECT_EQ(ClipsPlayed().back(), ClipPath(AudioClipType::DefaultButton));
}

}  // namespace
