/*
 * Tests the tab bar of the main screen together with the panels it opens. The tabs work as one
 * group of toggles: selecting a tab shows its panel, switches the previous tab off and hides that
 * tab's panel. Panels can also be shown or hidden directly without changing the selection, and
 * several tests use this to prove that a tab acts only when its selection changes. Red dots are
 * separate from the selection and are set for one tab at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Toggle.h"
#include "ui/ActivityView.h"
#include "ui/ButtonBarView.h"
#include "ui/HudFixture.h"

namespace {

using engine::GameObject;

class ButtonBarViewTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadMainWith({});
    bar = UIControl::Instance->GetButtonBarView();
    ASSERT_NE(bar, nullptr);
  }
  // Shares its name with the struct ButtonBarView::Tab, so the struct has to be written with its
  // class name inside these tests.
  static GameObject* Tab(const std::string& name) { return At(ViewType::ButtonBarView, "View/" + name); }
  static LowerPanelView* Settings() { return UIControl::Instance->GetView<LowerPanelView>(ViewType::SettingsView); }
  static bool SettingsShown() { return Shown(At(ViewType::SettingsView, "View")); }
  static bool ActivityShown() { return Shown(At(ViewType::ActivityView, "View")); }
  static bool BuffsShown() { return Shown(At(ViewType::BuffsView, "View")); }

  ButtonBarView* bar = nullptr;
};

TEST_F(ButtonBarViewTest, TabsAppearWithTheirPanelsAndCarryTheirLabels) {
  std::vector<std::string> shown;
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs)
    if (Shown(Tab(std::string(tab.name)))) shown.emplace_back(tab.name);
  // Collected in the order of kTabs, so this fixes the order of the visible tabs as well as their
  // number.
  EXPECT_EQ(shown, (std::vector<std::string>{"ButtonBuildings", "ButtonSettings", "ButtonBuffs", "ButtonRoles",
                                             "ButtonAchievements", "ButtonActivity", "ButtonDailyRewards",
                                             "ButtonPhilanthropist", "ButtonMatchOff"}));
  EXPECT_EQ(TextAt(Tab("ButtonBuildings"), "Text"), "矿山");
  EXPECT_EQ(TextAt(Tab("ButtonActivity"), "Text"), "活动");
  // Every tab is a feature button; the claimed novice tasks revealed all but the
  // settings tab, which no task reveals.
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs) {
    const FunInfo* entry = user->GetFunDic(tab.fun);
    ASSERT_NE(entry, nullptr) << tab.name;
    // The entry must point to the very object on the bar, since revealing a feature works on that
    // object.
    EXPECT_EQ(entry->Go.get(), Tab(std::string(tab.name)));
    EXPECT_EQ(entry->Active, tab.fun != FunType::ButtonBarView_SettingsView) << tab.name;
  }
}

TEST_F(ButtonBarViewTest, TheSelectedTabDoesNotReopenItsPanel) {
  EXPECT_FALSE(SettingsShown());
  EXPECT_FALSE(ActivityShown());

  engine::ui::Input::Click(Tab("ButtonSettings"));
  EXPECT_TRUE(SettingsShown());
  Settings()->Show(false);
  // The panel was hidden directly, so its tab is still selected. Clicking it again changes no
  // selection and therefore opens nothing.
  engine::ui::Input::Click(Tab("ButtonSettings"));
  EXPECT_FALSE(SettingsShown());
  EXPECT_TRUE(Tab("ButtonSettings")->GetComponent<engine::ui::Toggle>()->isOn());

  engine::ui::Input::Click(Tab("ButtonActivity"));
  EXPECT_TRUE(ActivityShown());
  EXPECT_FALSE(Tab("ButtonSettings")->GetComponent<engine::ui::Toggle>()->isOn());
  // Now the click is a real change, because the activity tab took the selection in between.
  engine::ui::Input::Click(Tab("ButtonSettings"));
  EXPECT_TRUE(SettingsShown());
  EXPECT_FALSE(ActivityShown());
  // Four clicks but three sounds: the one on the tab already selected is silent.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(3, ClipPath(AudioClipType::DefaultButton)));
}

TEST_F(ButtonBarViewTest, ATabSelectedDuringAChallengeEndsItAndClosesTheDialogs) {
  user->StartMatch(true);
  // The tab row gives way to "View2" during the challenge; code may still select a tab.
  EXPECT_FALSE(Shown(Tab("ButtonBuffs")));
  EXPECT_TRUE(Shown(At(ViewType::ButtonBarView, "View2")));
  // Leaves a dialog open, so that its closing can be seen below.
  UIControl::Instance->GetTipsView()->ShowConfirmInformation("Title", "Text");
  // Sets the toggle from code, because the tab is hidden and cannot be clicked. The change alone
  // must end the challenge, bring back the monsters view and open the buffs panel.
  Tab("ButtonBuffs")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_FALSE(user->m_IsStartMatch);
  EXPECT_TRUE(Shown(View(ViewType::MonstersView)));
  EXPECT_TRUE(BuffsShown());
  EXPECT_FALSE(Shown(UIControl::Instance->GetTipsView()->GetTipsDic(TipsType::ConfirmInformation)));
}

TEST_F(ButtonBarViewTest, ARedDotBelongsToOneTab) {
  // A new game's open sign-in day lit its tab on the board's first frame.
  bar->ShowRedDot(FunType::TopButtonBarView_ButtonDailyRewards, false);
  bar->ShowRedDot(FunType::ButtonBarView_BuffsView, true);
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs)
    EXPECT_EQ(Tab(std::string(tab.name))->FindChild("RedDot")->activeSelf(), tab.name == "ButtonBuffs") << tab.name;
  bar->ShowRedDot(FunType::TopButtonBarView_ButtonDailyRewards, true);
  EXPECT_TRUE(Tab("ButtonDailyRewards")->FindChild("RedDot")->activeSelf());
  // Switching one dot off must leave the other lit; the dots are independent and do not replace
  // each other.
  bar->ShowRedDot(FunType::ButtonBarView_BuffsView, false);
  EXPECT_FALSE(Tab("ButtonBuffs")->FindChild("RedDot")->activeSelf());
  EXPECT_TRUE(Tab("ButtonDailyRewards")->FindChild("RedDot")->activeSelf());
}

TEST_F(ButtonBarViewTest, TheHeroesTabIsSelectedOnce) {
  bar->ShowRolesView();
  EXPECT_TRUE(Tab("ButtonRoles")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_FALSE(SettingsShown());
  // Opened directly, so the heroes tab stays selected. If the second ShowRolesView selected the
  // tab again, it would hide this panel; its staying open shows that the call did nothing.
  Settings()->Show(true);
  bar->ShowRolesView();
  EXPECT_TRUE(SettingsShown());
}

}  // namespace

namespace {

TEST_F(ButtonBarViewTest, AnAchievementReachedDuringPlayLightsItsTabsDot) {
  user->UData.AccumulatedDays = 1;  // the first login day reaches the first login achievement
  GameObject* dot = Tab("ButtonAchievements")->FindChild("RedDot");
  // The test never asks for an achievement check itself. Starting play and letting game time pass
  // has to find the reached achievement, set it to U and light the dot.
  user->SetGameState(GameState::StartGame);
  RunGameSeconds(2);
  EXPECT_EQ(user->GetAchievementDatasByID(UnlockType::CumulativeLogin, 18010)->S, InfoState::U);
  EXPECT_TRUE(dot->activeSelf());
}

}  // namespace
