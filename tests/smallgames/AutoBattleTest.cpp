// The banked auto battle: the bank's size from the nodes, its fills by kills and
// seconds, and the page's free and paid fills.
#include <gtest/gtest.h>

#include <vector>

#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameAutoBattleView.h"

namespace {

// Checks a bank of seconds kept in the save's game data, which Seconds and SetSeconds reach
// directly. Bought nodes set the bank's size and decide whether kills and game seconds add to it.
// Where a test needs the bank to take in other nodes, it resets m_SmallGameManager and calls Start
// before it looks. The page tests then spend the bank: the free fill empties it, the paid one
// costs 8 bottles and leaves it alone.
class AutoBattleTest : public SmallGamesTest {
 protected:
  MinGameAutoBattle& Bank() { return *Games().MinAutoBattle; }
  double Seconds() { return Save().GetGameData(GameDataType::GameAutoBattleSecondTime); }
  void SetSeconds(double value) { Save().SetGameData(GameDataType::GameAutoBattleSecondTime, value); }
};

TEST_F(AutoBattleTest, TheLastBoughtSizeNodeInTheListSetsTheBank) {
  struct Case {
    std::vector<int> nodes;
    int limit;
  };
  // The order of purchase does not count: the last case buys 7037 before 7036 and still gets 90,
  // not the 60 that 7036 gives alone.
  const std::vector<Case> cases = {
      {{}, 30}, {{7035}, 45}, {{7036}, 60}, {{7225}, 120}, {{7035, 7298}, 150}, {{7037, 7036}, 90},
  };
  for (const Case& c : cases) {
    user->m_SmallGameManager.reset();
    // The save outlives the manager's reset, so nodes bought for the case before have to be set
    // back by hand.
    for (int node : {7035, 7036, 7037, 7225, 7298}) Save().InheritDatas.Get(node)->S = InfoState::N;
    for (int node : c.nodes) BuyNode(node);
    Bank().Start();
    EXPECT_EQ(Bank().m_TimeLimit, c.limit) << c.limit;
  }
}

TEST_F(AutoBattleTest, KillsAndSecondsFillTheBankOnlyWithTheirNodesUpToItsSize) {
  Bank().Start();
  // Only 0.05 is free below the size of 30, so the later fill of 0.1 has to be cut.
  // KillMonsterAddTime still returns the full 0.1 then.
  SetSeconds(29.95);
  EXPECT_EQ(Bank().KillMonsterAddTime(), 0) << "without node 7033";
  EXPECT_EQ(Seconds(), 29.95);
  RunGameSeconds(3);
  Bank().Update();
  EXPECT_EQ(Seconds(), 29.95) << "without node 7034 a second adds 0";

  BuyNode(7033);
  EXPECT_EQ(Bank().KillMonsterAddTime(), 0.1);
  EXPECT_EQ(Seconds(), 30) << "held at the bank's size, not 30.05";

  BuyNode(7034);
  user->m_SmallGameManager.reset();
  Bank().Start();
  SetSeconds(0);
  // The first Update after Start already counts as a second and adds 0.1; the repeated call adds
  // nothing until game time moves on.
  Bank().Update();
  Bank().Update();  // the same game second
  EXPECT_DOUBLE_EQ(Seconds(), 0.1);
  RunGameSeconds(1);
  Bank().Update();
  EXPECT_DOUBLE_EQ(Seconds(), 0.2);
}

class AutoBattlePageTest : public AutoBattleTest {
 protected:
  void SetUp() override {
    AutoBattleTest::SetUp();
    view = StartOnPage<GameAutoBattleView>(FunType::GameAutoBattle);
    // A fatal failure leaves SetUp before the null view is used, and googletest then skips the
    // test body.
    ASSERT_NE(view, nullptr);
    page = &view->gameObject();
  }
  engine::GameObject* page = nullptr;
  GameAutoBattleView* view = nullptr;
};

TEST_F(AutoBattlePageTest, TheFreeFillEmptiesTheBankAndThePaidFillKeepsIt) {
  SetSeconds(12.34);
  runner.Frames(1);
  EXPECT_EQ(TextAt(page, "Bar/Text"), "12.3/30");
  EXPECT_EQ(TextAt(page, "Desc2"), "") << "without node 7034";

  GiveBottles(8);
  view->ButtonAD();
  EXPECT_TRUE(Answered());
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_EQ(Seconds(), 12.34) << "the paid fill keeps the bank";
  EXPECT_FALSE(page->activeSelf());

  Open(FunType::GameAutoBattle);
  Tap(page, "ButtonOpen");
  EXPECT_EQ(Seconds(), 0);
  EXPECT_FALSE(page->activeSelf());

  Open(FunType::GameAutoBattle);
  // One bottle short of the price of 8, so the fill is refused and the page stays open.
  GiveBottles(7);
  RunGameSeconds(2);
  view->ButtonAD();
  EXPECT_EQ(LastToast(), Error(TextType::Config149));
  EXPECT_TRUE(page->activeSelf());
}

}  // namespace
