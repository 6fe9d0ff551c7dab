/*
 * Checks how an AudioSource starts, overlaps, mutes and ends sounds, using isPlaying() for the
 * present state and AudioLog for the record of starts. The fixture registers three clips, loads
 * them and puts one source on a fresh object; the tests then move time in steps of 0.1 s through
 * the Runner. Nothing is listened to: a start counts when its log entry has the expected clip,
 * time, volume and flags. Entries are read by index from zero, so each test relies on starting
 * with an empty log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registering comes before the loads, which look the clips up by the same paths. The lengths
    // in seconds decide when isPlaying() turns false.
    Resources::RegisterAudioClip("Sounds/click", 0.25);
    Resources::RegisterAudioClip("Sounds/coins", 1.0);
    Resources::RegisterAudioClip("Sounds/music", 3.0);
    click = Resources::LoadAudioClip("Sounds/click");
    coins = Resources::LoadAudioClip("Sounds/coins");
    music = Resources::LoadAudioClip("Sounds/music");
    object = GameObject::Create("Speaker");
    source = object->AddComponent<AudioSource>();
  }
  // Reduces the log to clip names in starting order, so one comparison covers which sounds
  // started, how many and in what order.
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& play : AudioLog::Plays()) clips.push_back(play.clip);
    return clips;
  }
  Runner runner{0.1};
  const AudioClip* click = nullptr;
  const AudioClip* coins = nullptr;
  const AudioClip* music = nullptr;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTime) {
  source->SetClip(coins);
  runner.Step();
  Time::SetTimeScale(0);  // audio does not follow the time scale
  source->Play();
  ASSERT_EQ(AudioLog::Plays().size(), 1u);
  const AudioPlay& play = AudioLog::Plays()[0];
  EXPECT_EQ(play.object, "Speaker");
  EXPECT_EQ(play.clip, "Sounds/coins");
  EXPECT_DOUBLE_EQ(play.time, 0.1);
  EXPECT_FALSE(play.oneShot);
  // The clip began at 0.1 s and lasts 1 s. Nine frames reach 1.0 s, still inside it; the tenth
  // reaches its end at 1.1 s.
  runner.Frames(9);
  EXPECT_TRUE(source->isPlaying());
  runner.Step();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
  source->SetClip(click);
  source->loop = true;
  source->Play();
  // Five seconds are twenty lengths of this clip, yet the log must hold one entry: a repeat of the
  // loop is not a new start.
  runner.RunFor(5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(AudioLog::Plays()[0].loop);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioLog::Plays().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnEnableStartsAgainAtEveryEnabling) {
  source->SetClip(music);
  source->loop = true;
  // The source was first enabled without a clip, so only this off and on produces the first log
  // entry.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  runner.Frames(5);
  object->SetActive(false);  // deactivating stops the source
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(true);
  source->SetEnabled(false);
  source->SetEnabled(true);
  ASSERT_EQ(AudioLog::Plays().size(), 3u);
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[0].time, 0.0);
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[1].time, 0.5);
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[2].time, 0.5);

  source->playOnEnable = false;
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioLog::Plays().size(), 3u);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
  source->SetVolume(0.5);
  source->SetClip(click);
  source->Play();
  source->PlayOneShot(coins, 0.5);
  runner.Frames(5);
  source->PlayOneShot(coins);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Sounds/click", "Sounds/coins", "Sounds/coins"}));
  // The logged volume is the source's times the one-shot's: 0.5 * 0.5 = 0.25. Without a scale it
  // is the source's own 0.5.
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[1].volume, 0.25);
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[2].volume, 0.5);
  EXPECT_TRUE(AudioLog::Plays()[2].oneShot);
  runner.Frames(6);  // 1.1 s: the first one-shot has ended, the second sounds until 1.5 s
  EXPECT_TRUE(source->isPlaying());
  runner.Frames(4);
  EXPECT_FALSE(source->isPlaying());

  // Stop ends one-shots too, not only the clip started by Play.
  source->PlayOneShot(coins);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolume) {
  source->SetVolume(1.5);
  EXPECT_DOUBLE_EQ(source->volume(), 1.0);
  source->SetVolume(-0.5);
  EXPECT_DOUBLE_EQ(source->volume(), 0.0);
  source->SetVolume(0.8);
  source->mute = true;
  source->SetClip(coins);
  source->Play();
  EXPECT_TRUE(source->isPlaying());  // a muted source still plays
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[0].volume, 0.0);
  source->mute = false;
  // The product 0.8 * 2.0 = 1.6 is capped at 1. Capping the scale first would give 0.8 instead.
  source->PlayOneShot(click, 2.0);
  EXPECT_DOUBLE_EQ(AudioLog::Plays()[1].volume, 1.0);
}

TEST_F(AudioSourceTest, NothingToPlay) {
  source->Play();  // no clip
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(false);
  source->SetClip(click);
  source->Play();  // an inactive source plays nothing
  source->PlayOneShot(click);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioLog::Plays().empty());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
  source->SetClip(music);
  source->Play();
  source->SetClip(music);  // the same clip changes nothing
  EXPECT_TRUE(source->isPlaying());
  // A different clip ends the sound but does not start itself; that takes another Play.
  source->SetClip(coins);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Sounds/music", "Sounds/coins"}));
}

}  // namespace
