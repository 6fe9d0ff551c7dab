/*
 * Checks the overlay that floats above the main screen: tappable eyes, rising numbers, two banners
 * and a slider. The tests call the overlay's Show methods directly, then let time run and look at
 * which objects are still active, with which text, icon and colour. Durations are checked just
 * before and just after their end. LoadMain empties the sound log, so the clips compared in a test
 * are those played since then or since the test's own Clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/FieldViews.h"
#include "platform/engine/Application.h"
#include "platform/ui/Text.h"
#include "ui/FloatingView.h"
#include "ui/HudFixture.h"

namespace {

using engine::GameObject;

class FloatingViewTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadMain();
    overlay = UIControl::Instance->GetFloatingView();
    ASSERT_NE(overlay, nullptr);
  }

  // The numbers standing under "FloatingText", the hidden templates left out.
  std::vector<GameObject*> Numbers() const {
    // Children stand in the order they were added, so back() is the newest number. One marked as
    // destroyed may still be in the list, hence the second condition.
    std::vector<GameObject*> numbers;
    for (const auto& child : overlay->gameObject().FindChild("FloatingText")->children())
      if (child->activeSelf() && !child->IsDestroyed()) numbers.push_back(child.get());
    return numbers;
  }
  static std::string TextOf(const GameObject* number) { return TextAt(number, "Text"); }
  static engine::Color ColourOf(const GameObject* number) {
    return number->FindChild("Text")->GetComponent<engine::ui::Text>()->color;
  }
  // The index is a place in the list, not an identity: it shifts when an earlier eye expires. Keep
  // the object pointer to follow one eye.
  GameObject* Eye(int n) const { return overlay->m_DevilsEyeObjList.at(n).Go.get(); }

  FloatingView* overlay = nullptr;
};

TEST_F(FloatingViewTest, EyesExpiringInTheSameSecondBothGoAndLaterEyesStillCountDown) {
  // The two short-lived eyes stand on both sides of the lasting one, so both must be removed in
  // one pass over the list without skipping a neighbour.
  for (float lifetime : {2.0f, 5.0f, 2.0f}) overlay->ShowDevilsEye(lifetime);
  GameObject* lasting = Eye(1);
  ASSERT_EQ(overlay->GetDevilsEyeObjList(), 3);
  EXPECT_EQ(lasting->transform().localPosition.z, -200);

  RunGameSeconds(1);
  EXPECT_EQ(overlay->GetDevilsEyeObjList(), 3);
  RunGameSeconds(1);
  ASSERT_EQ(overlay->GetDevilsEyeObjList(), 1);
  // The lasting eye has moved from index 1 to 0.
  EXPECT_EQ(Eye(0), lasting);
  // 5 - 2 = 3: the survivor also counts down in the second in which the others are removed.
  EXPECT_EQ(overlay->m_DevilsEyeObjList[0].Timer, 3);
  // Gives the destroyed eyes a frame to leave the child list. The count below then passes over
  // "Object1" and "Object2", which are not spawned eyes.
  runner.Frames(1);
  int eyesStanding = 0;
  for (const auto& child : overlay->gameObject().FindChild("DevilsEye")->children())
    if (child->activeSelf() && child->name() != "Object1" && child->name() != "Object2") ++eyesStanding;
  EXPECT_EQ(eyesStanding, 1);
}

TEST_F(FloatingViewTest, AnEyeStopsTakingTapsAfterTheFirst) {
  overlay->ShowDevilsEye(10);
  engine::AudioLog::Clear();  // the alert sound of its spawn
  GameObject* eye = Eye(0);
  engine::ui::Input::Click(eye);
  EXPECT_FALSE(Interactable(eye));
  engine::ui::Input::Click(eye);
  // A single clip after two taps shows that the second one had no effect.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::ClicktheDevilsEye)});
  // The tapped eye stays, untappable, until its lifetime ends.
  EXPECT_EQ(overlay->GetDevilsEyeObjList(), 1);
}

TEST_F(FloatingViewTest, ANewEyeVibratesOnlyWhenThePlayerSwitchedVibrationOn) {
  // The setting is inverted: 1, the value in a new game, means off and 0 means on.
  EXPECT_EQ(Save().SettingsVibrate, 1);
  overlay->ShowDevilsEye(10);
  EXPECT_EQ(engine::Application::State().vibrations, 0);
  Save().SettingsVibrate = 0;
  overlay->ShowDevilsEye(10);
  EXPECT_EQ(engine::Application::State().vibrations, 1);
}

TEST_F(FloatingViewTest, RewardNumbersShowTheirKindsIconColourAndText) {
  // `type` picks the icon, the colour and the number format. Type 1 shows two decimals, type 3
  // groups thousands, and an appendValue other than zero follows in brackets. A negative value
  // keeps its own sign and gets no plus.
  struct Case {
    double value, appendValue;
    int type;
    std::string text, icon;
    engine::Color colour;
  };
  const Case cases[] = {
      {-1, 0, 4, "-1", "Slime Gel", {0x37 / 255.0f, 0x8c / 255.0f, 0x37 / 255.0f, 1}},
      {3, 0, 4, "+3", "Slime Gel", {0x37 / 255.0f, 0x8c / 255.0f, 0x37 / 255.0f, 1}},
      {1500, 0, 3, "+1,500", "Golden Coin", {0xd1 / 255.0f, 0xa1 / 255.0f, 0x32 / 255.0f, 1}},
      {12, 3, 2, "+12 （+3）", "exp", {0x9f / 255.0f, 0x25 / 255.0f, 1, 1}},
      {0.1, 0, 1, "+0.10", "Golden Sword", {0xc9 / 255.0f, 0x61 / 255.0f, 0x0f / 255.0f, 1}},
  };
  for (const Case& c : cases) {
    overlay->ShowFloatingText({0, 0, 0}, c.value, c.appendValue, c.type);
    // No time passes inside the loop, so the earlier numbers are still standing and the newest is
    // the last.
    GameObject* number = Numbers().back();
    EXPECT_EQ(TextOf(number), c.text) << c.text;
    EXPECT_EQ(SpriteOf(number), Icon(c.icon)) << c.text;
    EXPECT_EQ(ColourOf(number), c.colour) << c.text;
  }
  EXPECT_EQ(Numbers().size(), std::size(cases));
  // Only gold plays the kill sound; every number is gone after 3 s.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Killmonstersandget0rewards)});
  runner.RunFor(3.2);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(FloatingViewTest, SwitchedOffNumbersStayAwayButChallengeNumbersShow) {
  // As with vibration, 1 switches off: the first setting and the second keep away the reward
  // numbers and the monster strip's numbers, along with their sound.
  Save().SettingsFloatingObj = 1;
  Save().SettingsMonsters = 1;
  overlay->ShowFloatingText({0, 0, 0}, 500, 0, 3);
  overlay->ShowFloatingTextMonster({0, 0, 0}, 0.2, 2001);
  EXPECT_TRUE(Numbers().empty());
  EXPECT_TRUE(ClipsPlayed().empty());

  // Challenge numbers appear although both settings are still off. A text given as the last
  // argument is shown in place of the value.
  overlay->ShowBattleFloatingText({0, 0, 0}, -250, true, "");
  overlay->ShowBattleFloatingText({0, 0, 0}, 0, false, "Miss");
  ASSERT_EQ(Numbers().size(), 2u);
  EXPECT_EQ(TextOf(Numbers()[0]), "-250");
  EXPECT_EQ(TextOf(Numbers()[1]), "Miss");
  EXPECT_EQ(ColourOf(Numbers()[1]), (engine::Color{1, 1, 1, 1}));
  // Two numbers were shown but the sound was played once.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Killmonstersandget0rewards)});
}

TEST_F(FloatingViewTest, StripNumbersShowOneDecimalWithTheMonstersIcon) {
  overlay->ShowFloatingTextMonster({0, 0, 0}, 0.2, 2002);
  overlay->ShowFloatingTextMonster({0, 0, 0}, 1000, 2002);
  ASSERT_EQ(Numbers().size(), 2u);
  EXPECT_EQ(TextOf(Numbers()[0]), "+0.2");
  // The decimal stays even for a whole number, unlike the gold reward's "+1,500".
  EXPECT_EQ(TextOf(Numbers()[1]), "+1,000.0");
  // The expected icon is read from the configuration, so the test follows a changed picture.
  const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2002);
  EXPECT_EQ(SpriteOf(Numbers()[0]), info->GetMonsterFormInfo(0)->Icon);
  EXPECT_EQ(ColourOf(Numbers()[0]), (engine::Color{0x4B / 255.0f, 0xA9 / 255.0f, 0xDA / 255.0f, 1}));
}

TEST_F(FloatingViewTest, TheCarnivalBannerOutranksTheTideBanner) {
  GameObject* tide = overlay->gameObject().FindChild("TipsMonsterComing");
  GameObject* carnival = overlay->gameObject().FindChild("TipsCarnival");

  overlay->ShowTipsMonsterComing(2003);
  EXPECT_TRUE(tide->activeSelf());
  EXPECT_EQ(SpriteOf(tide), Icon("0_tips_monster_coming2003"));
  // Starting the carnival hides a tide banner that is already up.
  overlay->ShowTipsCarnival(true, 20, 10);
  EXPECT_FALSE(tide->activeSelf());
  EXPECT_TRUE(carnival->activeSelf());
  EXPECT_EQ(SpriteOf(carnival), Icon("0_tips_carnival"));

  // A tide announced during the carnival is dropped, not shown beside it.
  overlay->ShowTipsMonsterComing(2001);
  EXPECT_FALSE(tide->activeSelf());

  // The carnival's own end routine hides it.
  runner.RunFor(20.2);
  EXPECT_FALSE(carnival->activeSelf());
  // A carnival started with these numbers carries the second picture.
  overlay->ShowTipsCarnival(true, 5, 1);
  EXPECT_EQ(SpriteOf(carnival), Icon("0_tips_carnival_2"));
  // Passing false hides the banner at once, without waiting for its five seconds.
  overlay->ShowTipsCarnival(false, 0, 0);
  EXPECT_FALSE(carnival->activeSelf());
}

TEST_F(FloatingViewTest, TheTideBannerEndsAfterFiveSeconds) {
  GameObject* tide = overlay->gameObject().FindChild("TipsMonsterComing");
  overlay->ShowTipsMonsterComing(2001);
  // 4.8 s and 5.2 s bracket the five-second end.
  runner.RunFor(4.8);
  EXPECT_TRUE(tide->activeSelf());
  runner.RunFor(0.4);
  EXPECT_FALSE(tide->activeSelf());
}

TEST_F(FloatingViewTest, TheSliderRunsBackAndForthThenHides) {
  GameObject* slider = overlay->gameObject().FindChild("Slider");
  overlay->ShowSlider();
  EXPECT_TRUE(slider->activeSelf());
  // The slider still runs at 14.8 s and is gone at 15.2 s.
  runner.RunFor(14.8);
  EXPECT_TRUE(slider->activeSelf());
  runner.RunFor(0.4);
  EXPECT_FALSE(slider->activeSelf());
}

TEST_F(FloatingViewTest, WorldPointsBecomeCanvasUnitsFromTheCentre) {
  // Points are measured from the camera, wherever it stands, so its own position must give zero.
  const engine::Vector3 camera = UIControl::Instance->GetCamera()->transform().position();
  EXPECT_EQ(FloatingView::WorldToUgui(camera), (engine::Vector2{0, 0}));
  // The view is 10 world units high over 1920 canvas units.
  const engine::Vector2 above = FloatingView::WorldToUgui(camera + engine::Vector3{1, 2, 0});
  // 1920 / 10 = 192 canvas units per world unit, on both axes: 1 to the right gives 192, 2 up
  // gives 384.
  EXPECT_FLOAT_EQ(above.x, 192);
  EXPECT_FLOAT_EQ(above.y, 384);
}

// The field calls free functions and does not hold the overlay. They have to end up on the same
// object that the other tests call directly.
TEST_F(FloatingViewTest, TheFieldsNumbersAndTideBannerShowOnTheOverlay) {
  fieldviews::ShowFloatingText({1, 0, 0}, 42, fieldviews::RewardKind::Gold);
  fieldviews::ShowTipsMonsterComing(2002);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(TextOf(Numbers()[0]), "+42");
  EXPECT_TRUE(overlay->gameObject().FindChild("TipsMonsterComing")->activeSelf());
}

}  // namespace
