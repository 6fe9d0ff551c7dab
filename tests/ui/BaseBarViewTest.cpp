/*
 * Drives the HUD bar inside the loaded main scene and checks what it draws: currency and
 * production labels, the boss bar, the news ticker and the tap that leads to the magic coin page.
 * The fixture writes the save before loading the scene, then keeps the bar that UIControl hands
 * out. Tests change the save or call the bar, let simulated time pass where the view needs it, and
 * read labels back by their path under the bar.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Slider.h"
#include "toolkit/ToolsManager.h"
#include "ui/BaseBarView.h"
#include "ui/HudFixture.h"

namespace {

using engine::GameObject;

class BaseBarViewTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Save().MagicArrayNum = 2;
    LoadMain();
    bar = UIControl::Instance->GetBaseBarView();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use a
    // null bar.
    ASSERT_NE(bar, nullptr);
  }
  static std::string Label(const char* path) { return LabelAt(ViewType::BaseBarView, path); }
  float BossFill() const { return bar->m_BossHPSlider->value(); }

  BaseBarView* bar = nullptr;
};

TEST_F(BaseBarViewTest, TheReadOutWaitsForTheGameToRun) {
  // The save holds MagicArrayNum 2 and the label reads 3, one more. It is read with no time run
  // since LoadMain, which is why SetUp writes the number before loading.
  EXPECT_EQ(Label("View/Coin/GameObject/MagicBook/Text"), "3");
  Save().Coins.insert_or_assign(CoinType::GoldenCoin, 1234.0);
  Save().BluePotion2 = 7;
  Save().Ham = 2500000;
  // Seconds pass with fresh amounts in the save, yet the labels stay empty until the state is
  // StartGame.
  RunGameSeconds(3);
  EXPECT_EQ(Label("View2/Reward/Text"), "");
  EXPECT_EQ(Label("View/Coin/GameObject/Coins1/Reward/Text"), "");

  user->SetGameState(GameState::StartGame);
  RunGameSeconds(1);
  EXPECT_EQ(Label("View2/Reward/Text"), ToolsManager::NumFormat(user->GetCoins(CoinType::GoldenCoin)));
  EXPECT_EQ(Label("View2/TextGold"), ToolsManager::NumFormat(user->GetBuildingsProduceSum()) + "/s");
  EXPECT_EQ(Label("View2/TextExp"), ToolsManager::NumFormat(Save().ExpProduceSum) + "/s");
  EXPECT_EQ(Label("View/Coin/GameObject/Coins1/Reward/Text"), ToolsManager::NumFormat(Save().BluePotion2));
  EXPECT_EQ(Label("View/Coin/GameObject/Coins2/Reward/Text"), ToolsManager::NumFormat(Save().GreenPotion2));
  EXPECT_EQ(Label("View/Coin/GameObject/Coins3/Reward/Text"),
            ToolsManager::NumFormat(user->GetCoins(CoinType::MagicCoinRound)));
  EXPECT_EQ(Label("View/Coin/GameObject/Coins4/Reward/Text"), ToolsManager::NumFormat(Save().Ham));
}

TEST_F(BaseBarViewTest, TheChallengeSwapsTheReadOutForTheBossBar) {
  EXPECT_FALSE(Shown(At(ViewType::BaseBarView, "View3")));
  UIControl::Instance->StartMatch(false);
  EXPECT_FALSE(Shown(At(ViewType::BaseBarView, "View")));
  EXPECT_FALSE(Shown(At(ViewType::BaseBarView, "View2")));
  EXPECT_TRUE(Shown(At(ViewType::BaseBarView, "View3")));
  EXPECT_FALSE(Shown(View(ViewType::MonstersView)));
  UIControl::Instance->StartMatch(true);
  EXPECT_TRUE(Shown(At(ViewType::BaseBarView, "View")));
  EXPECT_TRUE(Shown(At(ViewType::BaseBarView, "View2")));
  EXPECT_FALSE(Shown(At(ViewType::BaseBarView, "View3")));
  EXPECT_TRUE(Shown(View(ViewType::MonstersView)));
}

TEST_F(BaseBarViewTest, TheBossBarShowsTheGroupsHealthAndLevel) {
  UIControl::Instance->StartMatch(false);
  bar->SetBossHP(false);
  EXPECT_FALSE(Shown(At(ViewType::BaseBarView, "View3/ButtonExit")));

  // One call brings back the exit button that SetBossHP(false) left hidden, and fills the bar to
  // 250 / 1000 = 0.25.
  bar->UpdataHP(250, 1000);
  EXPECT_TRUE(Shown(At(ViewType::BaseBarView, "View3/BossHP")));
  EXPECT_TRUE(Shown(At(ViewType::BaseBarView, "View3/ButtonExit")));
  EXPECT_FLOAT_EQ(BossFill(), 0.25f);
  EXPECT_EQ(Label("View3/BossHP/Text2"), "250 / 1,000");

  // Health below zero is drawn as 0 in both the label and the fill.
  bar->UpdataHP(-40, 1000);
  EXPECT_EQ(Label("View3/BossHP/Text2"), "0 / 1,000");
  EXPECT_FLOAT_EQ(BossFill(), 0);

  bar->UpdataHP(300, 1000);
  bar->UpdataHP(5, 0);  // no maximum: the fill stays as it was
  EXPECT_FLOAT_EQ(BossFill(), 0.3f);

  Save().BattleDatas.L = 17;
  bar->UpdataLevel();
  EXPECT_EQ(Label("View3/BossHP/Title"), "第 17 关");
}

TEST_F(BaseBarViewTest, ANewsLineReplacesTheOneBeingTyped) {
  GameObject* ticker = At(ViewType::BaseBarView, "View/News");
  EXPECT_FALSE(Interactable(ticker));
  bar->ShowNews("The first line of news", 6201);
  runner.RunFor(2.5);
  const std::string halfTyped = Label("View/News/Text");
  EXPECT_FALSE(halfTyped.empty());
  EXPECT_NE(halfTyped, "The first line of news");

  bar->ShowNews("Second", 6202);
  EXPECT_EQ(Label("View/News/Text"), "");
  // 2.5 + 4.8 = 7.3 s after the first line began, the ticker is still locked: it opens between 4.8
  // and 5.2 s after the second call, so replacing a line also restarts the wait.
  runner.RunFor(4.8);
  EXPECT_FALSE(Interactable(ticker));
  runner.RunFor(0.4);
  EXPECT_EQ(Label("View/News/Text"), "Second");
  EXPECT_TRUE(Interactable(ticker));
  engine::AudioLog::Clear();
  EXPECT_TRUE(engine::ui::Input::Click(ticker));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
}

TEST_F(BaseBarViewTest, TheCurrencyBlockOpensTheMagicCoinPage) {
  EXPECT_TRUE(engine::ui::Input::Click(At(ViewType::BaseBarView, "View/Coin/GameObject")));
  ASSERT_NE(Window()->GetSmallGameViewDic(FunType::GameMagicCoin), nullptr);
  EXPECT_TRUE(Window()->GetSmallGameViewDic(FunType::GameMagicCoin)->activeInHierarchy());
  EXPECT_NE(user->GetFunDic(FunType::BaseBarView_MagicBook), nullptr);
  EXPECT_EQ(user->GetFunDic(FunType::BaseBarView_News)->Go.get(), At(ViewType::BaseBarView, "View/News"));
}

}  // namespace
