// The mimic chests: the spawn countdown and its interval, the slots, the hoards'
// growth, breaking a slot, slot names that are no number, and the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "smallgames/SmallGamesFixture.h"

namespace {

// The tests call Update directly, one call for each second of the countdown, so hundreds of
// seconds pass without running frames.
class GameChestMonsterTest : public SmallGamesTest {
 protected:
  // Fetched through Games() on each call, so the growth test reaches the rebuilt feature after it
  // resets the manager.
  GameChestMonster& Chests() { return *Games().ChestMonster; }
  double Slot(int k) { return *Save().ChestMonster.Get(k); }
  // The slots holding a mimic, in order.
  std::vector<int> Mimics() {
    std::vector<int> slots;
    // A hoard of 0 marks a free slot; a mimic is present exactly when its hoard is above 0.
    for (const auto& [k, hoard] : Save().ChestMonster)
      if (hoard > 0) slots.push_back(k);
    return slots;
  }
  // Update steps until the first spawn; the step that spawned (1-based), or 0.
  int StepsToSpawn(int most) {
    // All slots must be empty at the start, otherwise the first step already counts as the spawn.
    for (int step = 1; step <= most; ++step) {
      Chests().Update();
      if (!Mimics().empty()) return step;
    }
    return 0;
  }
};

TEST_F(GameChestMonsterTest, NothingSpawnsBeforeBuff6305AndTheFirstMimicComesAt300Seconds) {
  for (int step = 0; step < 400; ++step) Chests().Update();
  EXPECT_TRUE(Mimics().empty());
  // Time before the buff is not saved up: after 400 steps the countdown still stands at 0, so the
  // first mimic takes the full 300 from the purchase.
  EXPECT_EQ(Chests().m_Timer, 0);

  BuyBuff(6305);
  EXPECT_EQ(Chests().GetTimerMax(), 300);
  EXPECT_EQ(StepsToSpawn(400), 300);
  EXPECT_EQ(Mimics(), std::vector<int>{1});
  EXPECT_EQ(Chests().m_Timer, 0);
}

TEST_F(GameChestMonsterTest, TheIntervalFollowsTheNodeAndTheThreeBuffs) {
  BuyBuff(6305);
  struct Case {
    std::vector<int> buffs;
    bool node;
    double interval;
    // The first whole step that reaches the interval, so fractions round up. Each buff multiplies
    // by 0.8: 300 x 0.8 x 0.8 x 0.8 = 153.6, hence step 154. The node makes the base 60, and 60 x
    // 0.512 = 30.72 gives step 31.
    int spawnStep;
  };
  const std::vector<Case> cases = {
      {{}, false, 300, 300},
      {{6306}, false, 240, 240},
      {{6306, 6308, 6310}, false, 153.6, 154},
      {{}, true, 60, 60},
      {{6306, 6308, 6310}, true, 30.72, 31},
  };
  for (const Case& c : cases) {
    // The cases share one save, so the buffs, node, slots and countdown of the case before are
    // undone first.
    for (int buff : {6306, 6308, 6310}) Save().BuffDatas.Get(buff)->S = InfoState::N;
    for (int buff : c.buffs) BuyBuff(buff);
    Save().InheritDatas.Get(7124)->S = c.node ? InfoState::B : InfoState::N;
    for (int k = 1; k <= 10; ++k) *Save().ChestMonster.Get(k) = 0;
    Chests().m_Timer = 0;
    EXPECT_NEAR(Chests().GetTimerMax(), c.interval, 1e-9) << c.interval;
    EXPECT_EQ(StepsToSpawn(400), c.spawnStep) << c.interval;
  }
}

TEST_F(GameChestMonsterTest, FullSlotsWaitAndABreakRestartsTheCountdownForTheLowestFreeSlot) {
  BuyBuff(6305);
  for (int k = 1; k <= 8; ++k) *Save().ChestMonster.Get(k) = 100;
  for (int step = 0; step < 500; ++step) Chests().Update();
  EXPECT_EQ(Mimics(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "slots 9 and 10 are not in use";
  // With no free slot the countdown runs on past 300 without spawning.
  EXPECT_EQ(Chests().m_Timer, 500);

  const double hoard = Slot(3);
  EXPECT_EQ(Chests().DelMimic("3"), hoard);
  EXPECT_EQ(Chests().m_Timer, 0);
  // If the break had not reset the countdown, the 500 already counted would refill the slot at the
  // next step instead of the 300th.
  for (int step = 0; step < 299; ++step) Chests().Update();
  EXPECT_EQ(Slot(3), 0);
  Chests().Update();
  EXPECT_GT(Slot(3), 0);
  EXPECT_EQ(Mimics().size(), 8u);
}

TEST_F(GameChestMonsterTest, ANewMimicGrowsInItsOwnSecondAndGrowthRisesWithTheMimicsPresent) {
  BuyBuff(6305);
  Save().BuildingsProduceSum = 1000;
  // One second short of the interval, so the next step both spawns the mimic and grows it.
  Chests().m_Timer = 299;
  Chests().Update();
  EXPECT_NEAR(Slot(1), 6, 1e-9) << "1, then 1000 x (0.055 - 0.05)";

  // Ten slots full, with every growth upgrade: 1000 x (1.21275 x 0.55 - 0.05) a second each.
  BuyNode(7126);
  // Drops the manager so that the next Chests() builds it anew with node 7126 already bought.
  user->m_SmallGameManager.reset();
  BuyBuff(6515);
  BuyNode(7125);
  BuyNode(7128);
  for (int k = 1; k <= 10; ++k) *Save().ChestMonster.Get(k) = 10;
  EXPECT_EQ(Chests().GetCount(), 10);
  EXPECT_NEAR(Chests().GetProduce(), 617.0125, 1e-9);
  Chests().Update();
  // Every hoard gains the full 617.0125, not a tenth of it: 10 + 617.0125.
  EXPECT_NEAR(Slot(10), 627.0125, 1e-9);

  // With no production the hoards stay as they are.
  Save().BuildingsProduceSum = 0;
  EXPECT_EQ(Chests().GetProduce(), 0);
}

TEST_F(GameChestMonsterTest, BreakingASlotTwiceAndNamesThatAreNoSlot) {
  *Save().ChestMonster.Get(3) = 480;
  // Any value but 0 will do; it makes the restart by the break visible.
  Chests().m_Timer = 77;
  EXPECT_EQ(Chests().GetCoinByID("3"), 480);
  EXPECT_EQ(Chests().DelMimic("3"), 480);
  EXPECT_EQ(Chests().m_Timer, 0);
  Chests().m_Timer = 12;
  EXPECT_EQ(Chests().DelMimic("3"), 0);
  EXPECT_EQ(Chests().m_Timer, 0) << "an emptied slot restarts the countdown too";

  *Save().ChestMonster.Get(4) = 90;
  Chests().m_Timer = 40;
  // Slot 4 is filled because a lenient parse would read "4x", " 4" or "-4" as 4. "11" and "0" lie
  // just outside the slots, and the long number fits no integer type. Unlike an emptied slot,
  // these names must leave the countdown at 40.
  for (const char* name : {"11", "0", "", "four", "4x", " 4", "-4", "99999999999999999999", "Mimic"}) {
    EXPECT_EQ(Chests().GetCoinByID(name), 0) << name;
    EXPECT_EQ(Chests().DelMimic(name), 0) << name;
  }
  EXPECT_EQ(Slot(4), 90);
  EXPECT_EQ(Chests().m_Timer, 40);
}

TEST_F(GameChestMonsterTest, ThePageShowsTheFeatureAndItsUpgradesAndFollowsPurchases) {
  Games();
  LoadMain();
  Chests().OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameChestMonster);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(TextAt(page, "Title/Text"), Chests().Info->GetName());
  EXPECT_EQ(TextAt(page, "FunctionText/Title/Text"), Text(TextType::JiChuGongNeng));
  EXPECT_EQ(TextAt(page, "FunctionText/Desc"), Text(TextType::Config62));
  EXPECT_EQ(TextAt(page, "Upgrade/View/Num/Text"), GameConfig::Instance->m_TextConfig->GetText(TextType::Config13, 0, 7));

  BuyBuff(6306);
  // The purchase helper is followed by the event by hand, and the count is read at once, so the
  // page has to redraw inside the trigger.
  engine::GameEventBus::Trigger("BuffsStateBuy");
  EXPECT_EQ(TextAt(page, "Upgrade/View/Num/Text"), GameConfig::Instance->m_TextConfig->GetText(TextType::Config13, 1, 7));

  Tap(page, "ButtonX");
  EXPECT_FALSE(page->activeSelf());
}

}  // namespace
