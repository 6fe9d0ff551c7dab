// The background, music and alert-sound choosers: what "Main" shows and plays at
// each load, their pages and toggles, the arcade states' silence, the popup's
// alert sound, and stored indexes that name no option.
#include <gtest/gtest.h>

#include <string>

#include "core/SoundFixture.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Toggle.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/ChooserViews.h"
#include "ui/ActivityView.h"
#include "ui/FloatingView.h"

namespace {

// The scene that the InFifteenPuzlze state loads. The spelling has to match exactly, since the
// test's callback runs only for the name it was registered under.
constexpr const char* kArcadeScene = "Games_FifteenPuzlze";

// The helpers read what a player would see or hear from the scene objects and the audio log, so
// the tests can compare that with the stored setting.
class ChoosersTest : public SmallGamesTest {
 protected:
  // The background the field shows.
  static const engine::GameObject* Shown() { return engine::GameObject::Find("Main Camera/BG"); }
  // Looked up afresh on each call, like Music() below, so no source pointer is held across a
  // reload of "Main".
  static engine::AudioSource* AlertSource() {
    return FeelControl::Instance->GetStackFeedback(FeelManagerType::ClickAudioSource0)->GetComponent<engine::AudioSource>();
  }
  // A load of "Main" as the start-up road makes it: the small games start first.
  void Load() {
    Games();
    LoadMain();
  }
  static engine::AudioSource* Music() {
    return FeelControl::Instance->GetStackFeedback(FeelManagerType::BackgroundMusicLoop)->GetComponent<engine::AudioSource>();
  }
  // A stopped source and a source without a clip both give "", so silence is a single value to
  // compare with.
  static std::string Playing() {
    const engine::AudioSource* music = Music();
    return music->isPlaying() && music->clip() ? music->clip()->path() : "";
  }
  int Setting(SettingType type) { return user->GetSettingsByType(type); }
  static bool HasEntry(int id) { return UIControl::Instance->GetActivityView()->m_ALL.Get(id) != nullptr; }
  // Goes through a click, as a player would, instead of calling the chooser's setter. The option
  // is a path below the page: "BG_1" on the background page, "View/O3" on the sound pages.
  static void Switch(engine::GameObject* page, const std::string& option) {
    engine::ui::Input::Click(page->FindChild(option));
  }
  // The clip the next golden-coin popup plays on the alert source, or "".
  std::string PopupSound() {
    // The alert plays only on an idle source.
    EXPECT_TRUE(RunFramesUntil([] { return !AlertSource()->isPlaying(); }));
    // Cleared only after the wait, so the log holds nothing from before the popup.
    engine::AudioLog::Clear();
    UIControl::Instance->GetFloatingView()->ShowDevilsEye(10);
    // Other sources may play during the popup too; only the first play on the alert source counts.
    for (const SoundPlay& play : SoundsPlayed())
      if (play.source == "ClickAudioSource0") return play.clip;
    return "";
  }
};

TEST_F(ChoosersTest, MainShowsTheStoredBackgroundAndTheChooserChangesItOnlyForANewChoice) {
  Load();
  EXPECT_NE(Shown(), nullptr) << "a new game's background";
  EXPECT_EQ(Games().Bg->GetBGIdx(), 0);
  EXPECT_FALSE(HasEntry(9013)) << "no entry without node 7004";
  EXPECT_EQ(Games().Bg->GetBGCount(), 0);

  // Stored before the load, because the load is what has to pick the index up and the page then
  // has to show BG_2 as on.
  user->SetSettingsByType(SettingType::GameBGIdx, 2);
  BuyNode(7004);
  Load();
  EXPECT_NE(Shown(), nullptr);
  EXPECT_TRUE(HasEntry(9013));
  EXPECT_EQ(Games().Bg->GetBGCount(), 3);

  engine::GameObject* page = Open(FunType::GameBG);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->FindChild("BG_2")->GetComponent<engine::ui::Toggle>()->isOn());
  const engine::GameObject* before = Shown();
  // Choosing the index already in use must keep the very same object, which the pointer comparison
  // shows; an equal-looking reload would fail it.
  Games().Bg->SetBGIdx(2);
  runner.Frames(1);
  EXPECT_EQ(Shown(), before) << "the shown background is not reloaded";
  Switch(page, "BG_1");
  runner.Frames(1);
  EXPECT_NE(Shown(), nullptr);
  // Only the addresses are compared here; the old object is not read after the switch.
  EXPECT_NE(Shown(), before) << "the new choice replaced it";
  EXPECT_EQ(Setting(SettingType::GameBGIdx), 1);
  EXPECT_TRUE(page->FindChild("BG_1")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_FALSE(page->FindChild("BG_2")->GetComponent<engine::ui::Toggle>()->isOn());
  const engine::GameObject* chosen = Shown();
  // One index below the range and one above it. Neither may reach the setting or replace the
  // object on show.
  for (int outside : {-1, 4}) Games().Bg->SetBGIdx(outside);
  runner.Frames(1);
  EXPECT_EQ(Setting(SettingType::GameBGIdx), 1);
  EXPECT_EQ(Shown(), chosen);
}

TEST_F(ChoosersTest, AnArcadeStateSilencesTheMusicKeepsTheChoiceAndTheNextMainPlaysIt) {
  // The clip's number is the index plus one: index 1 plays BG2, and index 3 in the jukebox test
  // plays BG4.
  user->SetSettingsByType(SettingType::GameMusicIdx, 1);
  Load();
  EXPECT_EQ(Playing(), ClipPath(AudioClipType::BG2));

  bool arcade = false;
  // Registered before the state changes, so the callback is in place when the arcade scene loads.
  engine::SceneManager::Register(kArcadeScene, [&arcade] { arcade = true; });
  user->SetGameState(GameState::InFifteenPuzlze);
  runner.Frames(2);
  EXPECT_TRUE(arcade);
  EXPECT_EQ(Playing(), "");
  // The silence is not written back as a choice. The index stays 1, which is how the next load of
  // "Main" finds BG2 again.
  EXPECT_EQ(Setting(SettingType::GameMusicIdx), 1);

  Load();
  EXPECT_EQ(Playing(), ClipPath(AudioClipType::BG2));

  // The key is removed, not set to -1, to stand for a save that never had the setting. After the
  // load it reads as -1, the value for no music.
  Save().Settings.erase(SettingType::GameMusicIdx);
  Load();
  EXPECT_EQ(Playing(), "") << "a save without a music choice starts silent";
  EXPECT_EQ(Setting(SettingType::GameMusicIdx), -1);
}

TEST_F(ChoosersTest, TheJukeboxPlaysTheChosenTrackAndAnIndexThatNamesNoneChangesNothing) {
  BuyNode(7008);
  Load();
  EXPECT_TRUE(HasEntry(9014));
  engine::GameObject* page = Open(FunType::GameMusic);
  ASSERT_NE(page, nullptr);
  // Each label is compared with the chooser's own name for the same index, so a shifted or swapped
  // option fails.
  for (int i = 0; i < kChooserOptions; ++i)
    EXPECT_EQ(TextAt(page, ("View/O" + std::to_string(i) + "/Text").c_str()), Games().Music->GetName(i));
  Switch(page, "View/O3");
  EXPECT_EQ(Playing(), ClipPath(AudioClipType::BG4));
  EXPECT_EQ(Setting(SettingType::GameMusicIdx), 3);

  // -1 is not in this list, as it is the value a save without a music choice reads back. The
  // rejected ones must leave both the running track and the stored 3 alone.
  for (int outside : {4, -2, 99}) Games().Music->SetMusic(outside);
  EXPECT_EQ(Playing(), ClipPath(AudioClipType::BG4)) << "no option: nothing played";
  EXPECT_EQ(Setting(SettingType::GameMusicIdx), 3) << "and nothing stored";
}

TEST_F(ChoosersTest, TheBellIsTheAlertPagesTapSoundAndThePopupsNextSound) {
  Load();
  EXPECT_FALSE(HasEntry(9008));
  EXPECT_EQ(PopupSound(), ClipPath(AudioClipType::Click1)) << "a new game's alert without node 7093";

  BuyNode(7093);
  Load();
  EXPECT_TRUE(HasEntry(9008));
  engine::GameObject* page = Open(FunType::GameGoldMusic);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "View/O2/Text"), Games().GoldMusic->GetName(2));
  // Emptied so that the comparison below sees the tap's sounds and nothing earlier.
  engine::AudioLog::Clear();
  Switch(page, "View/O2");
  // The whole list is compared, so a general button click on top of the option's clip would fail.
  // Option 2 gives Click3, again index plus one.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Click3)}) << "the option's own clip";
  EXPECT_EQ(Setting(SettingType::GameGoldMusicIdx), 2);
  EXPECT_EQ(PopupSound(), ClipPath(AudioClipType::Click3));
}

TEST_F(ChoosersTest, AStoredAlertIndexThatNamesNoClipLeavesThePopupSilent) {
  for (int stored : {4, -1}) {
    SCOPED_TRACE(stored);
    // Written straight to the settings, past the check in SetMusic, which refuses such an index.
    // This is how a save can hold one.
    user->SetSettingsByType(SettingType::GameGoldMusicIdx, stored);
    Load();
    EXPECT_EQ(Games().GoldMusic->GetMusic(), nullptr);
    EXPECT_EQ(PopupSound(), "");
    // A refused index does not repair the setting either: the bad stored value stays as it was.
    Games().GoldMusic->SetMusic(7);
    EXPECT_EQ(Setting(SettingType::GameGoldMusicIdx), stored) << "an index that names no clip is not stored";
  }
}

}  // namespace
