// The tutorial story through its panels: the letter, the look choice, the
// narrations, the trial of ten kills and the end in "Main", each step as the
// player sees and taps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/TutorialFixture.h"

namespace {

using engine::GameObject;

// Each test starts from a freshly loaded tutorial and may jump straight to a step with ButtonNext
// instead of playing up to it. Jumping past the look choice skips the confirm that creates the
// hero, so tests whose steps move or arm the hero call HeroComes first.
class CreateViewTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    LoadTutorial();
  }
  // The hero comes, as the look's confirm brings it.
  static void HeroComes() { NoviceGameControl::Instance->SetIsAction(true); }
  static float Slider() { return At("V3/Desc/Slider")->GetComponent<engine::ui::Slider>()->value(); }
  // Builds the expected line from the same configured text as the panel, so a change of wording
  // does not break the test, only a wrong number does.
  static std::string KillsText(int kills) {
    return GameConfig::Instance->m_TextConfig->GetText(TextType::Config187, kills);
  }
};

TEST_F(CreateViewTest, TheLettersButtonComesAfterItsFourSecondsOfTypingAndTheTypingSoundEndsWithTheLetter) {
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V1);
  ASSERT_TRUE(Shown("V1"));
  EXPECT_FALSE(Shown("V1/Image/Button"));
  // The audio source sits on the panel object itself. The pointer is kept so that the same source
  // can be asked again after the panel has closed.
  const auto* typing = At("V1")->GetComponent<engine::AudioSource>();
  ASSERT_NE(typing, nullptr);
  EXPECT_EQ(typing->clip()->path(), ClipPath(AudioClipType::Typingsoundeffect));
  EXPECT_TRUE(typing->isPlaying());
  EXPECT_TRUE(typing->loop);

  // 3.8 s and then 0.3 s more bracket the four-second mark: no button at 3.8, the button at 4.1.
  runner.RunFor(3.8);
  EXPECT_FALSE(Shown("V1/Image/Button"));
  const std::string letter = Text(TextType::Config180);
  // Sizes are in bytes, which is enough here: a partly typed text is shorter than the whole in
  // bytes as well as in characters.
  EXPECT_LT(TextAt("V1/Image/Desc").size(), letter.size());
  runner.RunFor(0.3);
  ASSERT_TRUE(Shown("V1/Image/Button"));
  EXPECT_EQ(TextAt("V1/Image/Desc"), letter);
  EXPECT_EQ(TextAt("V1/Image/Name"), Text(TextType::Config181));
  EXPECT_EQ(TextAt("V1/Image/Button/Text"), Text(TextType::Text7));

  // Cleared so that the first clip found below is the first one the tap caused.
  engine::AudioLog::Clear();
  ASSERT_TRUE(Tap("V1/Image/Button"));
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V2);
  EXPECT_FALSE(Shown("V1"));
  EXPECT_FALSE(typing->isPlaying()) << "the typing sound ends with its panel";
  const std::vector<std::string> clips = ClipsPlayed();
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(clips.front(), ClipPath(AudioClipType::DefaultButton)) << "the step's click, the button has none";
}

TEST_F(CreateViewTest, TheConfirmWaitsForTheSecondTextAndTheFemaleHeroIsChosenUntilTheMaleFigureIsTapped) {
  engine::AudioLog::Clear();
  // Called directly, without a button, and the click sound is still expected below: it belongs to
  // the step, not to the tapped widget. The second clip comes from the first figure being chosen
  // as the panel opens.
  Story().ButtonNext(CreateNextType::V2);
  ASSERT_TRUE(Shown("V2"));
  // The female figure is role 101 and is chosen without a tap; the male one is 102.
  EXPECT_EQ(user->GetRoleUse(), 101);
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{ClipPath(AudioClipType::DefaultButton),
                                                     ClipPath(AudioClipType::Togglecharacterskin)}));
  EXPECT_EQ(TextAt("V2/Text1"), Text(TextType::Text35));
  EXPECT_EQ(TextAt("V2/Text2"), Text(TextType::Text36));
  EXPECT_EQ(TextAt("V2/Text2/Button/Text"), Text(TextType::QueDing));
  // The confirm is checked for being tappable, not for being shown, because here it is the lock
  // that ends when the typing does, between 1.9 s and 2.1 s.
  EXPECT_FALSE(Tappable("V2/Text2/Button"));
  runner.RunFor(1.9);
  EXPECT_FALSE(Tappable("V2/Text2/Button"));
  // The result is dropped on purpose. What counts is that the step has not moved and no hero
  // object exists.
  Tap("V2/Text2/Button");
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V2) << "a tap on the locked confirm does nothing";
  EXPECT_EQ(Hero().GetRoleObj(), nullptr);
  runner.RunFor(0.2);
  EXPECT_EQ(TextAt("V2/Desc"), Text(TextType::Config182));
  EXPECT_EQ(TextAt("V2/Desc2"), Text(TextType::Config183));
  EXPECT_TRUE(Tappable("V2/Text2/Button"));

  // The chosen figure grows, the other shrinks back.
  ASSERT_TRUE(Tap("V2/ButtonMale"));
  EXPECT_EQ(user->GetRoleUse(), 102);
  runner.RunFor(1.1);
  EXPECT_FLOAT_EQ(At("V2/Male")->transform().localScale.x, CreateView::kChosenScale);
  EXPECT_FLOAT_EQ(At("V2/Female")->transform().localScale.x, CreateView::kFigureScale);
  // Going to the female figure and back shows that the choice can change repeatedly. It ends on
  // 102, which is not the default, so the hero's RoleID below proves that the choice was carried
  // over.
  ASSERT_TRUE(Tap("V2/ButtonFemale"));
  EXPECT_EQ(user->GetRoleUse(), 101);
  ASSERT_TRUE(Tap("V2/ButtonMale"));

  // The confirm: the story stops covering the village, the chosen hero comes.
  ASSERT_TRUE(Tap("V2/Text2/Button"));
  // Only the Image components of the view and of its "View" child are switched off. The objects
  // stay active, since deactivating them would hide the narration panels inside them too.
  GameObject* story = UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::CreateView);
  EXPECT_TRUE(story->activeSelf()) << "the story stays open";
  for (GameObject* backdrop : {story, story->FindChild("View")})
    EXPECT_FALSE(backdrop->GetComponent<engine::ui::Image>()->enabled()) << backdrop->name();
  ASSERT_NE(Hero().GetRoleObj(), nullptr);
  EXPECT_EQ(Hero().GetPixelCharacter()->RoleID, 102);
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V2_1);
  EXPECT_TRUE(Shown("V2_1"));
}

TEST_F(CreateViewTest, ANarrationsButtonComesAfterTwoSecondsAndHidesItsPanelBeforeTheStepsAction) {
  // The walk after this narration is driven through the hero's controller, so the hero has to
  // exist before the button is tapped.
  HeroComes();
  Story().ButtonNext(CreateNextType::V2_1);
  EXPECT_FALSE(Shown("V2_1/Desc/Button"));
  runner.RunFor(1.9);
  EXPECT_FALSE(Shown("V2_1/Desc/Button"));
  runner.RunFor(0.2);
  ASSERT_TRUE(Shown("V2_1/Desc/Button"));
  EXPECT_EQ(TextAt("V2_1/Desc/Text"), Text(TextType::Config184));
  EXPECT_EQ(TextAt("V2_1/Desc/Button/Text"), Text(TextType::Text8));
  // With the log emptied here, the comparison below proves that the tap plays exactly one click
  // and not a second one from the button.
  engine::AudioLog::Clear();
  ASSERT_TRUE(Tap("V2_1/Desc/Button"));
  EXPECT_FALSE(Shown("V2_1"));
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V2_2);
  EXPECT_EQ(Hero().GetPixelCharacterController()->inputH, 1) << "the walk begins";
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});

  // The stall's narration ends in the stall's flights; the smithy's in the hammer's.
  Story().ButtonNext(CreateNextType::V2_3);
  runner.RunFor(2.1);
  GameObject* bread = NoviceGameControl::Instance->GetSceneControl()->m_Stall->FindChild("PF Village Props - Bread");
  // A copy of the place before the tap, to be compared with the place in mid-flight.
  const engine::Vector3 breadAt = bread->transform().localPosition;
  ASSERT_TRUE(Tap("V2_3/Desc/Button"));
  EXPECT_FALSE(Shown("V2_3"));
  runner.RunFor(0.5);
  EXPECT_NE(bread->transform().localPosition, breadAt) << "the bread flies";
  // By now 2.1 s have passed since the tap. The flights are over and the story has moved on to the
  // next step without another tap.
  runner.RunFor(1.6);
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V2_4);
}

TEST_F(CreateViewTest, TheTrialCountsTenKillsFillsTheSliderThenChangesOnlyTheTextAndIgnoresKillsOutsideIt) {
  HeroComes();
  Story().ButtonNext(CreateNextType::V2_1);
  // Kills are counted only while the step is V3, so one reported during a narration must leave the
  // number at zero.
  Story().SetKillMonsterNum();
  EXPECT_EQ(Story().GetKillMonsterNum(), 0) << "no trial yet";

  Story().ButtonNext(CreateNextType::V3);
  PixelCharacterController& hero = *Hero().GetPixelCharacterController();
  EXPECT_TRUE(hero.isAttack);
  EXPECT_EQ(hero.defaultMovement, MovementType::Walk);
  EXPECT_TRUE(NoviceGameControl::Instance->GetMonsterControl()->GetIsAction());
  EXPECT_EQ(hero.GetCollider()->offset, (engine::Vector2{2.2f, 1})) << "the hero kills 2.2 ahead";
  ASSERT_TRUE(Shown("V3"));
  EXPECT_FALSE(Shown("V3/Desc/Button"));
  EXPECT_EQ(TextAt("V3/Desc/Text"), Text(TextType::Config190));
  EXPECT_EQ(TextAt("V3/Desc/Text2"), KillsText(0));

  // One short of the goal: 9 of 10 kills fill the slider to 0.9, the button stays hidden and the
  // action goes on.
  for (int kill = 1; kill <= 9; ++kill) Story().SetKillMonsterNum();
  EXPECT_EQ(TextAt("V3/Desc/Text2"), KillsText(9));
  EXPECT_FLOAT_EQ(Slider(), 0.9f);
  EXPECT_FALSE(Shown("V3/Desc/Button"));
  EXPECT_TRUE(NoviceGameControl::Instance->GetIsAction());
  // The tenth kill does three things at once: it fills the slider, shows the button and ends the
  // action.
  Story().SetKillMonsterNum();
  EXPECT_FLOAT_EQ(Slider(), 1);
  EXPECT_TRUE(Shown("V3/Desc/Button"));
  EXPECT_EQ(TextAt("V3/Desc/Button/Text"), Text(TextType::Text8));
  EXPECT_FALSE(NoviceGameControl::Instance->GetIsAction());
  Story().SetKillMonsterNum();  // a monster already under way
  // The text keeps the true count, 11, while the slider is held at its full value of 1 and does
  // not follow 11 / 10.
  EXPECT_EQ(TextAt("V3/Desc/Text2"), KillsText(11));
  EXPECT_FLOAT_EQ(Slider(), 1);

  // On to the house: no more monsters, no more swings, the house shows, the hero runs.
  ASSERT_TRUE(Tap("V3/Desc/Button"));
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V4);
  EXPECT_FALSE(hero.isAttack);
  EXPECT_FALSE(NoviceGameControl::Instance->GetMonsterControl()->GetIsAction());
  EXPECT_TRUE(NoviceGameControl::Instance->GetSceneControl()->m_House->activeSelf());
  EXPECT_EQ(hero.defaultMovement, MovementType::Run);
  // Leaving V3 closes the counter, so a late kill neither raises the number nor reopens the trial.
  Story().SetKillMonsterNum();
  EXPECT_EQ(Story().GetKillMonsterNum(), 11) << "the trial is over";
}

// Activating the view restarts the typing of the current step but does not empty the text first.
// The new letters are added to those already there, so the narration stands twice, and the button
// is hidden until the typing has run again.
TEST_F(CreateViewTest, ShowingTheViewAgainTypesTheStepAgainAfterWhatItHolds) {
  HeroComes();
  Story().ButtonNext(CreateNextType::V2_1);
  runner.RunFor(2.1);
  const std::string narration = Text(TextType::Config184);
  ASSERT_EQ(TextAt("V2_1/Desc/Text"), narration);
  GameObject* story = UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::CreateView);
  story->SetActive(false);
  story->SetActive(true);
  EXPECT_EQ(Story().GetCreateNextType(), CreateNextType::V2_1);
  EXPECT_FALSE(Shown("V2_1/Desc/Button"));
  runner.RunFor(2.1);
  EXPECT_EQ(TextAt("V2_1/Desc/Text"), narration + narration);
  EXPECT_TRUE(Shown("V2_1/Desc/Button"));
}

TEST_F(CreateViewTest, TheLastStepLoadsMainAndAsksForAVideoOnlyWhenNoneIsHeld) {
  // `loads` is how many ad loads the last step itself must cause: none while an ad is held, one
  // when there is none.
  struct Case {
    bool held;
    int loads;
  };
  for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
    SCOPED_TRACE(c.held);
    // The first case ends in "Main", so the second has to load the tutorial again before it can
    // take the last step.
    if (engine::SceneManager::GetActiveSceneName() != startup::kNoviceGuideScene) LoadTutorial();
    AdSdkManager& ads = user->m_ADManager.m_AdSdkManager;
    ads.rewardAd = c.held ? std::make_shared<engine::RewardVideoAd>(engine::AdSlot{}) : nullptr;
    // Read after the tutorial is loaded and the ad is set, so that loads made by the setup are not
    // counted as the step's.
    const int loads = engine::AdScript::LoadCount();
    Story().ButtonNext(CreateNextType::V6);
    runner.Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), startup::kMainScene);
    EXPECT_EQ(engine::AdScript::LoadCount(), loads + c.loads);
  }
}

}  // namespace
