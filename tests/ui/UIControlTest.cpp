/*
 * Loads the main scene and checks how the UI root finds its views, hands them out by slot and
 * type, and switches them. The tests then follow visibility through the root's calls: the lower
 * panels replace one another, the tutorial and challenge switches turn slots on and off, and the
 * full-screen layer opens over a small-game window. Two tests pass LoadMain a function that adds
 * objects under the UI root, so that the calls have something to act on.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "ui/AchievementsView.h"
#include "ui/ActivityView.h"
#include "ui/BuffsView.h"
#include "ui/BuildingsView.h"
#include "ui/FullView.h"
#include "ui/LowerPanelView.h"
#include "ui/MatchOffView.h"
#include "ui/SettingsView.h"
#include "ui/SmallGameView.h"
#include "ui/UiRootFixture.h"

namespace {

using engine::GameObject;

class UIControlTest : public MainSceneTest {};

TEST_F(UIControlTest, TheMainSceneRegistersItsViewsAndAnswersNoneForTheRest) {
  startup::RegisterGameScenes();
  EXPECT_TRUE(engine::SceneManager::IsRegistered("Main"));
  UIControl* root = LoadMain();
  ASSERT_NE(root, nullptr);
  // The root must hand out the canvas on its own object, not one found elsewhere in the scene.
  EXPECT_EQ(root->GetCanvas(), root->gameObject().GetComponent<engine::ui::Canvas>());
  ASSERT_NE(root->GetCamera(), nullptr);
  EXPECT_EQ(root->GetCamera()->gameObject().name(), "Main Camera");

  std::vector<ViewType> registered;
  // The slots are compared as a sequence, so the expected list has to follow the iteration order
  // of m_ViewDic, and an extra or missing slot fails the test.
  for (const auto& [slot, view] : root->m_ViewDic) registered.push_back(slot);
  EXPECT_EQ(registered, (std::vector<ViewType>{ViewType::TopButtonBarView, ViewType::ButtonBarView,
                                               ViewType::BaseBarView, ViewType::ActivityView, ViewType::SmallGameView,
                                               ViewType::FloatingView, ViewType::TipsView, ViewType::FullView,
                                               ViewType::NoviceGuideView, ViewType::BuildingsView,
                                               ViewType::AchievementsView, ViewType::RolesView, ViewType::BuffsView,
                                               ViewType::SettingsView, ViewType::DailyRewardsView, ViewType::MonstersView,
                                               ViewType::PhilanthropistView, ViewType::MatchOffView}));
  EXPECT_NE(root->GetTopButtonBarView(), nullptr);
  EXPECT_NE(root->GetBuildingsView(), nullptr);
  EXPECT_NE(root->GetBuffsView(), nullptr);
  EXPECT_NE(root->GetMatchOffView(), nullptr);
  EXPECT_NE(root->GetAchievementsView(), nullptr);
  EXPECT_NE(root->GetButtonBarView(), nullptr);
  EXPECT_NE(root->GetBaseBarView(), nullptr);
  EXPECT_NE(root->GetFloatingView(), nullptr);
  EXPECT_NE(root->GetMonstersView(), nullptr);
  EXPECT_NE(root->GetActivityView(), nullptr);
  EXPECT_NE(root->GetSmallGameView(), nullptr);
  EXPECT_NE(root->GetFullView(), nullptr);
  EXPECT_NE(root->GetTipsView(), nullptr);
  EXPECT_NE(root->GetNoviceGuideView(), nullptr);
  EXPECT_NE(root->GetSettingsView(), nullptr);
  EXPECT_NE(root->GetPhilanthropistView(), nullptr);
  // Slots the root never looks for, and views the scene lacks.
  EXPECT_EQ(root->GetInfomationView(), nullptr);
  EXPECT_EQ(root->GetMessageView(), nullptr);
  EXPECT_EQ(root->GetButton2BarView(), nullptr);
  // A filled slot is not enough for the typed lookup: when its object lacks the requested
  // component, the answer is null.
  EXPECT_EQ(root->GetView<TipsView>(ViewType::ButtonBarView), nullptr);
  EXPECT_EQ(root->GetView<ActivityView>(ViewType::TipsView), nullptr);  // the object lacks that component
}

TEST_F(UIControlTest, ViewShowSwitchesTheLowerPanelsAndClosesDialogsButNotToasts) {
  UIControl* root = LoadMain();
  // A dialog and a toast are both up before the switch, so the checks below can tell that ViewShow
  // closes the one and spares the other. The dialog is opened without a callback, so closing it
  // has no caller to answer.
  Tips()->ShowConfirm("t", "x", nullptr, 0);
  Tips()->ShowInformation(TextType::InformationTitle, std::string("still here"), 2);

  // "Main" opens on the mines panel.
  EXPECT_TRUE(root->GetBuildingsView()->m_View->activeSelf());
  EXPECT_FALSE(root->GetBuffsView()->m_View->activeSelf());
  // Showing one panel has to hide the panel that was open, here the mines.
  root->ViewShow(ViewType::SettingsView);
  EXPECT_TRUE(root->GetSettingsView()->m_View->activeSelf());
  EXPECT_FALSE(root->GetBuildingsView()->m_View->activeSelf());
  EXPECT_FALSE(root->GetActivityView()->m_View->activeSelf());
  EXPECT_FALSE(root->GetMatchOffView()->m_View->activeSelf());
  EXPECT_FALSE(root->GetAchievementsView()->m_View->activeSelf());
  EXPECT_FALSE(Dialog(TipsType::Confirm)->activeSelf());
  EXPECT_FALSE(Dialog(TipsType::ButtonBG)->activeSelf());
  // No frames run between raising the toast and this check, so its 2 seconds cannot have passed;
  // had it vanished, ViewShow would be the cause.
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{"消息提示", "still here"}}));

  // The activity list is a lower panel too; a slot that is none hides them all.
  root->ViewShow(ViewType::BuffsView);
  EXPECT_FALSE(root->GetSettingsView()->m_View->activeSelf());
  EXPECT_TRUE(root->GetBuffsView()->m_View->activeSelf());
  root->ViewShow(ViewType::ActivityView);
  EXPECT_FALSE(root->GetBuffsView()->m_View->activeSelf());
  EXPECT_TRUE(root->GetActivityView()->m_View->activeSelf());
  // The first round hides the open activity list. The second starts with the panels already hidden
  // and must not turn one back on.
  for (ViewType other : {ViewType::NoviceGuideView, ViewType::TipsView}) {
    root->ViewClose(other);
    EXPECT_FALSE(root->GetActivityView()->m_View->activeSelf());
    EXPECT_FALSE(root->GetSettingsView()->m_View->activeSelf());
  }
}

TEST_F(UIControlTest, TheTutorialAndChallengeSwitchesShowAndHideTheirSlots) {
  UIControl* root = LoadMain([](GameObject* uiRoot) {
    // The objects start inactive, so finding them active later is the work of the switches and not
    // of the load.
    for (const char* name : {"SettingsView", "ButtonBarView", "MonstersView"})
      engine::ui::CreateUIObject(name, uiRoot)->SetActive(false);
  });
  root->ShowNoviceGame();
  EXPECT_TRUE(root->GetViewObject(ViewType::SettingsView)->activeSelf());
  EXPECT_TRUE(root->GetViewObject(ViewType::ButtonBarView)->activeSelf());

  GameObject* strip = root->GetViewObject(ViewType::MonstersView);
  // The flag is the strip's visibility: true shows it, false hides it.
  root->StartMatch(true);
  EXPECT_TRUE(strip->activeSelf());
  root->StartMatch(false);
  EXPECT_FALSE(strip->activeSelf());
}

TEST_F(UIControlTest, AFullViewWithoutItsFlagKeepsTheBackdropInertAndTheWindowOpen) {
  UIControl* root = LoadMain([](GameObject* uiRoot) {
    GameObject* layer = uiRoot->FindChild("FullView");
    // Bare objects with the views' names are enough here, since the test looks at their active
    // flags and not at their content.
    for (const char* view : {"MonstersUnlockView", "ShowMonstersView", "CreateView"})
      engine::ui::CreateUIObject(view, layer, false);
    engine::ui::CreateUIObject("GameChest", uiRoot->FindChild("SmallGameView"));
  });
  FullView* full = root->GetFullView();
  SmallGameView* window = root->GetSmallGameView();
  GameObject* backdrop = full->GetFullViewDic(FullViewType::WindowBg);
  // The name label is already filled in while the backdrop is still hidden.
  EXPECT_EQ(TextOf(backdrop->FindChild("Name")), "Brindlewick");
  EXPECT_FALSE(backdrop->activeSelf());
  // Opens a small-game window first, so that both values of the flag can be seen acting on it.
  window->ShowView(FunType::GameChest);

  // Without the flag the view opens over the chest window and leaves it open. The backdrop
  // appears, but tapping it closes neither of them.
  full->ShowView(FullViewType::MonstersUnlockView, false);
  EXPECT_TRUE(backdrop->activeSelf());
  EXPECT_TRUE(full->GetFullViewDic(FullViewType::MonstersUnlockView)->activeSelf());
  Tap("FullView/WindowBg");
  EXPECT_TRUE(full->GetFullViewDic(FullViewType::MonstersUnlockView)->activeSelf());
  EXPECT_TRUE(window->GetSmallGameViewDic(FunType::GameChest)->activeSelf());

  // With the flag the window closes and the backdrop closes the layer, with its sound.
  full->ShowView(FullViewType::ShowMonstersView, true);
  EXPECT_FALSE(full->GetFullViewDic(FullViewType::MonstersUnlockView)->activeSelf());
  EXPECT_FALSE(window->GetSmallGameViewDic(FunType::GameChest)->activeSelf());
  Tap("FullView/WindowBg");
  EXPECT_FALSE(full->GetFullViewDic(FullViewType::ShowMonstersView)->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf());
  // A single click for the whole test: the earlier tap on the inert backdrop left no sound in the
  // log.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});

  // The story shows alone; a type without a view changes nothing.
  full->ShowCreateView();
  EXPECT_TRUE(full->GetFullViewDic(FullViewType::CreateView)->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf());
  // The lookup for a view must fail before anything is hidden; otherwise this call would close the
  // story and leave the layer empty.
  full->ShowView(FullViewType::Empty, true);
  EXPECT_TRUE(full->GetFullViewDic(FullViewType::CreateView)->activeSelf());
}

}  // namespace
