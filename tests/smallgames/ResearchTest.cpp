// Research: the chain, its cool-down and the nodes that shorten it, the nodes the
// last steps need, steps already bought, the end of the chain, the ascension, a
// damaged index, the page in each state with its countdown, and the mimics that
// step 4 lets spawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "buffs/BuffsConfig.h"
#include "config/InheritsConfig.h"
#include "platform/feedback/Countdown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameResearchView.h"
#include "toolkit/ToolsManager.h"
#include "ui/ActivityView.h"

namespace {

// Most cases set gold, chain index and cool-down end straight in the save, call the research
// feature, then read the save back; the page cases tap real buttons on a loaded "Main". The save
// is the one shared state, so the helpers here are thin reads and writes of it. Research() creates
// the small games on first use, so whatever must be known at creation has to be in the save before
// that call.
class ResearchTest : public SmallGamesTest {
 protected:
  GameResearch& Research() { return *Games().Research; }
  double Gold() { return user->GetCoins(CoinType::GoldenCoin); }
  // Replaces the balance instead of adding to it, which lets a case stand one coin below a price
  // or exactly on it.
  void SetGold(double gold) { Save().Coins.insert_or_assign(CoinType::GoldenCoin, gold); }
  // The index is saved as a double. This cast is defined only while the value fits an int, so the
  // case with damaged values reads them through GetIdx() instead.
  int Idx() { return static_cast<int>(Save().GetGameData(GameDataType::GameResearchIDX)); }
  void SetIdx(double idx) { Save().SetGameData(GameDataType::GameResearchIDX, idx); }
  static double Price(int buff) { return GameConfig::Instance->m_BuffsConfig->GetBuyCoin(buff); }
  // The cool-down is over.
  void CoolDownOver() { Save().ResearchTimer = user->GetTime(); }
  static std::string Filled(TextType type, const std::string& value) {
    return GameConfig::Instance->m_TextConfig->GetText(type, value);
  }
  static const BuffInfo& Buff(int id) { return *GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(id); }

  // The page's parts.
  GameResearchView* OpenPage() { return StartOnPage<GameResearchView>(FunType::GameResearch); }
  static engine::GameObject* Part(GameResearchView* view, const char* path) {
    return view->gameObject().FindChild(path);
  }
  static bool Usable(engine::GameObject* button) { return button->GetComponent<engine::ui::Button>()->interactable(); }
  static float Bar(GameResearchView* view) { return view->BarBigSlider->value(); }
};

// Each of the two nodes divides the half hour by ten: 1800 with none, 180 with one, 18 with both.
// MaxTimer is worked out in Start(), so a node bought afterwards leaves the running value alone
// until Start() is called again.
TEST_F(ResearchTest, TheCoolDownIsHalfAnHourOrATenthPerNodeFromTheNextStartUp) {
  Research().Start();
  EXPECT_EQ(Research().MaxTimer, 1800);
  SetGold(1e30);
  BuyNode(7032);
  BuyNode(7159);
  ASSERT_TRUE(Research().BuyUpgrade());
  EXPECT_EQ(Save().ResearchTimer, user->GetTime() + 1800) << "the nodes count from the next start-up";
  Research().Start();
  EXPECT_EQ(Research().MaxTimer, 18);
  CoolDownOver();
  ASSERT_TRUE(Research().BuyUpgrade());
  EXPECT_EQ(Save().ResearchTimer, user->GetTime() + 18);
  // Takes one node back, which leaves 7032 alone: 1800 / 10 = 180.
  Save().InheritDatas.Get(7159)->S = InfoState::N;
  Research().Start();
  EXPECT_EQ(Research().MaxTimer, 180);
}

// Covers both sides of the price: one coin short changes nothing, the exact price is enough and
// leaves 0.
TEST_F(ResearchTest, AStepIsBoughtForItsPriceAndTheChainMovesOn) {
  Research().Start();
  const double price = Price(6301);
  ASSERT_GT(price, 0);
  SetGold(price - 1);
  EXPECT_FALSE(Research().BuyUpgrade()) << "too little gold: nothing, no message";
  EXPECT_EQ(Idx(), 0);
  EXPECT_EQ(Save().BuffDatas.at(6301).S, InfoState::N);
  EXPECT_TRUE(StandingToasts().empty());

  SetGold(price);
  // The subscription stays on for the rest of the test, so the count is checked before the second
  // purchase, which could raise it further.
  int redraws = 0;
  engine::GameEventSubscription events;
  events.Start([&](const engine::GameEvent& event) {
    if (event.EventName == "BuffsStateBuy") ++redraws;
  });
  ASSERT_TRUE(Research().BuyUpgrade());
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Save().BuffDatas.at(6301).S, InfoState::B);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Idx(), 1);
  EXPECT_EQ(Research().GetBuffID(), 6302);
  EXPECT_EQ(Research().GetIdxDesc(), Text(TextType::GameResearchIDXDesc1));

  // A step already bought (kept from an earlier run) moves on without charge, once
  // the gold covers its price, and still starts the cool-down.
  BuyBuff(6302);
  SetGold(Price(6302) - 1);
  EXPECT_FALSE(Research().BuyUpgrade());
  SetGold(Price(6302));
  // Clears the end set by the first purchase. The value checked below can then come from the
  // second purchase alone.
  Save().ResearchTimer = 0;
  ASSERT_TRUE(Research().BuyUpgrade());
  EXPECT_EQ(Gold(), Price(6302)) << "nothing charged";
  EXPECT_EQ(Idx(), 2);
  EXPECT_EQ(Save().ResearchTimer, user->GetTime() + 1800);
}

TEST_F(ResearchTest, TheLastStepsNeedTheirNodesAndTheChainEnds) {
  Games();
  LoadMain();
  // More gold than the prices of these steps, so the refusal at index 12 can only be about the
  // missing node.
  SetGold(1e300);
  SetIdx(12);
  EXPECT_FALSE(Research().BuyUpgrade());
  EXPECT_EQ(LastToast(), Error(TextType::GameResearchDesc3));
  EXPECT_EQ(Gold(), 1e300);
  EXPECT_EQ(Idx(), 12);
  // 6314 is the buff checked for index 12. Counting on from 6301 at index 0 would give 6313, so a
  // buff id must not be computed from the index.
  EXPECT_EQ(Save().BuffDatas.at(6314).S, InfoState::N);

  // Bought together, these let the indices 12 to 16 through, the last five of the 17 steps.
  for (int node : {7295, 7316, 7321, 7338, 7340}) BuyNode(node);
  for (int step = 12; step < 17; ++step) ASSERT_TRUE(Research().BuyUpgrade()) << step;
  // After index 16 the save holds the end marker, not 17. A saved 17 would read as the first step
  // and start the chain over.
  EXPECT_EQ(Idx(), GameResearch::kFinished);
  EXPECT_EQ(Research().GetBuffID(), 0);
  EXPECT_EQ(Research().GetIdxDesc(), Text(TextType::GameResearchIDXDescEnd));
  EXPECT_FALSE(Research().BuyUpgrade()) << "nothing left to buy";
}

// Valid values are 0 to 16 and the end marker -1. The list takes the nearest values outside (17
// and -2), values too large for an int, and NaN, for which every ordered comparison is false. A
// range check therefore has to come before the conversion to int and has to turn NaN away as well.
TEST_F(ResearchTest, AnIndexOutsideTheChainReadsAsTheFirstStep) {
  for (double saved : {17.0, 100.0, -2.0, -999.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
    SetIdx(saved);
    EXPECT_EQ(Research().GetIdx(), 0) << saved;
    EXPECT_EQ(Research().GetBuffID(), 6301) << saved;
  }
  SetIdx(-1);
  EXPECT_EQ(Research().GetIdx(), GameResearch::kFinished);
  // The fraction is cut off, not rounded: 16.7 is step 16. Rounding would give 17, which reads as
  // step 0.
  SetIdx(16.7);
  EXPECT_EQ(Research().GetIdx(), 16);

  // The chain restarts, and the steps already bought move it on without charge.
  SetIdx(40);
  for (int buff : {6301, 6302}) BuyBuff(buff);
  // A step already bought charges nothing but still asks for its price in hand, so the larger of
  // the two prices serves both steps and must be left untouched at the end.
  const double gold = std::max(Price(6301), Price(6302));
  SetGold(gold);
  ASSERT_TRUE(Research().BuyUpgrade());
  CoolDownOver();
  ASSERT_TRUE(Research().BuyUpgrade());
  EXPECT_EQ(Idx(), 2);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(ResearchTest, AnAscensionStartsTheChainAgainWhileTheCoolDownStillRuns) {
  Research().Start();
  SetGold(1e30);
  for (int step = 0; step < 3; ++step) {
    // Each purchase sets a new end, so the wait is ended before each of the three steps.
    CoolDownOver();
    ASSERT_TRUE(Research().BuyUpgrade());
  }
  // Makes sure a cool-down is really running when the ascension comes; otherwise the checks after
  // it would prove nothing.
  ASSERT_GT(Save().ResearchTimer, user->GetTime());
  GameConfig::Instance->m_InheritsConfig->StartInherit();
  EXPECT_EQ(Idx(), 0);
  EXPECT_GT(Save().ResearchTimer, user->GetTime()) << "the cool-down's end is not reset";
  EXPECT_EQ(Save().BuffDatas.at(6301).S, InfoState::N);

  GameResearchView* view = OpenPage();
  ASSERT_NE(view, nullptr);
  // The saved end still lies ahead, yet at index 0 the page hides the bar and offers the step, so
  // the page must look at the index as well as the timer.
  EXPECT_FALSE(Part(view, "BarBig")->activeSelf()) << "the first step never waits";
  EXPECT_EQ(TextAt(&view->gameObject(), "ButtonOpen/Text"), Text(TextType::KaiQi1));
}

TEST_F(ResearchTest, ThePageShowsTheStepThenTheCoolDownWhichTurnsReadyWhenItEnds) {
  GameResearchView* view = OpenPage();
  ASSERT_NE(view, nullptr);
  engine::GameObject& page = view->gameObject();
  engine::GameObject* button = Part(view, "ButtonOpen");
  EXPECT_EQ(TextAt(&page, "Title/Text"), Research().Info->GetName());
  EXPECT_EQ(TextAt(&page, "FunctionText/Title/Text"), Filled(TextType::YanJiuXiangMu, Buff(6301).GetName()));
  EXPECT_EQ(TextAt(&page, "FunctionText/Desc"), Filled(TextType::ChengGuo, Buff(6301).GetDesc()));
  EXPECT_EQ(TextAt(&page, "Upgrade/Title/Desc"), Text(TextType::GameResearchIDXDesc0));
  EXPECT_EQ(TextAt(&page, "Upgrade/View/Num/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::UpgradeNumResearch, 0, 17));
  EXPECT_EQ(TextAt(button, "Text"), Text(TextType::KaiQi1));
  EXPECT_EQ(TextAt(button, "Num/Reward/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::NumHong, ToolsManager::NumFormat(Price(6301))));
  EXPECT_FALSE(Usable(button)) << "not affordable: the price in red";
  EXPECT_FALSE(Part(view, "BarBig")->activeSelf());

  // Bought: the bar at full length, the button busy.
  Research().MaxTimer = 18;
  SetGold(Price(6301));
  TriggerGameEvent(TSEvent::GoldenCoinChange);  // the page follows no event: it shows what it showed
  EXPECT_FALSE(Usable(button));
  view->Show();
  ASSERT_TRUE(Usable(button));
  ASSERT_TRUE(engine::ui::Input::Click(button));
  EXPECT_EQ(Idx(), 1);
  EXPECT_TRUE(Part(view, "BarBig")->activeSelf());
  // The bar shows the time left over MaxTimer: 18 / 18 = 1 right after the purchase.
  EXPECT_FLOAT_EQ(Bar(view), 1);
  EXPECT_EQ(TextAt(button, "Text"), Text(TextType::YanJiuZhong));
  EXPECT_EQ(TextAt(button, "Num/Reward/Text"), Text(TextType::WeiZhi));
  EXPECT_FALSE(Usable(button));
  EXPECT_EQ(TextAt(&page, "BarBig/Timer"), "00:18");
  EXPECT_TRUE(Part(view, "BarBig/Timer")->GetComponent<engine::Countdown>()->IsCounting());

  // Each second of the countdown moves the bar; at its end the step is ready.
  runner.RunFor(9.05);
  EXPECT_NEAR(Bar(view), 9.0f / 18, 1.0f / 18);
  EXPECT_TRUE(Part(view, "BarBig")->activeSelf());
  // 9.05 + 9.1 = 18.15 seconds, just past the end. Show() is not called in between: the page turns
  // ready through its own countdown.
  runner.RunFor(9.1);
  EXPECT_FALSE(Part(view, "BarBig")->activeSelf());
  EXPECT_EQ(TextAt(button, "Text"), Text(TextType::FaBuChengGuo));
  EXPECT_EQ(TextAt(&page, "Upgrade/View/Num/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::UpgradeNumResearch, 1, 17));

  // A step that needs a node is labelled with it, and usable when affordable.
  SetIdx(12);
  SetGold(1e300);
  CoolDownOver();
  view->Show();
  EXPECT_EQ(TextAt(button, "Text"), Text(TextType::GameResearchDesc3));
  EXPECT_TRUE(Usable(button));
  // The button stays usable without the node so that a tap can say what is missing; the purchase
  // itself is refused and the gold stays.
  ASSERT_TRUE(engine::ui::Input::Click(button));
  EXPECT_EQ(LastToast(), Error(TextType::GameResearchDesc3));
  EXPECT_EQ(Gold(), 1e300);

  // The finished chain.
  SetIdx(-1);
  view->Show();
  EXPECT_EQ(TextAt(&page, "FunctionText/Title/Text"), Filled(TextType::YanJiuXiangMu, "X"));
  EXPECT_EQ(TextAt(&page, "FunctionText/Desc"), Text(TextType::JingQingQiDai));
  EXPECT_EQ(TextAt(&page, "Upgrade/Title/Desc"), Text(TextType::GameResearchIDXDescEnd));
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(Tap(&page, "ButtonX"));
  EXPECT_FALSE(page.activeSelf());
}

// A player claims the research task, opens the institute from its new activity
// entry and buys the first five steps as each cool-down ends; 300 game seconds
// after step 4 (buff 6305) the first mimic stands on the field.
TEST_F(ResearchTest, APlayerResearchesUpToStepFourAndTheFirstMimicComesFiveMinutesLater) {
  AtNoviceTask(14, 1);  // its mine quality bought
  BuyNode(7032);
  BuyNode(7159);  // 18 s cool-downs
  SetGold(1e30);
  Games();
  UIControl* root = LoadMain();
  // The offline page covers the screen after the load, so it is closed before anything else is
  // tapped.
  ASSERT_TRUE(CollectOffline());
  EXPECT_EQ(root->GetActivityView()->m_ALL.Get(10001), nullptr);
  ASSERT_TRUE(engine::ui::Input::Click(root->gameObject().FindChild("NoviceGuideView/View/ButtonOpen")));
  ASSERT_NE(root->GetActivityView()->m_ALL.Get(10001), nullptr);
  root->GetActivityView()->Show(true);
  ASSERT_TRUE(engine::ui::Input::Click(root->GetActivityView()->m_ALL.Get(10001)->get()));
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameResearch);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->activeSelf());
  engine::GameObject* button = page->FindChild("ButtonOpen");
  // The first step has no wait. Each later one waits for its cool-down, which the two nodes keep
  // at 18 seconds instead of 1800.
  for (int step = 0; step < 5; ++step) {
    ASSERT_TRUE(runner.RunUntil([&] { return Usable(button); }, 400)) << step;
    ASSERT_TRUE(engine::ui::Input::Click(button));
  }
  EXPECT_EQ(Save().BuffDatas.at(6305).S, InfoState::B);
  auto mimics = [this] {
    int count = 0;
    // A slot can be listed with nothing in it, so only slots with a positive hoard count as a
    // mimic.
    for (const auto& [slot, hoard] : Save().ChestMonster)
      if (hoard > 0) ++count;
    return count;
  };
  // Frames of one whole second hit the boundary exactly: none after 299 seconds, one at 300.
  RunGameSeconds(299);
  EXPECT_EQ(mimics(), 0);
  RunGameSeconds(1);
  EXPECT_EQ(mimics(), 1);
}

}  // namespace
