/*
 * Runs the unlock pass over a hand-built catalogue and applies bought rows' effects to the
 * player's effect values and mine rows. The first fixture puts an empty BuffsConfig into the hub
 * and opens the shop view; a test then adds rows with their records, calls Pass() and reads back
 * the count and the record states. The second fixture builds on it and calls CalcBuffEffect
 * directly. Rows, records and player progress must be in place before the call under test, because
 * both calls judge the state they find.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "buffs/BuffRow.h"
#include "core/PlayerStateFixture.h"
#include "ui/BuffsView.h"
#include "ui/UiRootFixture.h"

namespace {

// A small catalogue in the hub and a player with mine 1002 at level 4.
class BuffUnlockPass : public PlayerStateTest {
 protected:
  // The base set-up runs first because both Instance pointers are read right after it and then
  // dereferenced.
  void SetUp() override {
    PlayerStateTest::SetUp();
    hub = GameConfig::Instance;
    user = UserControl::Instance;
    // Starting from an empty catalogue means that the counts returned by Pass() come from the
    // test's own rows.
    hub->m_BuffsConfig = std::make_unique<BuffsConfig>();
    user->SData->BuildingDatas.Add(1002, BuildingData{4, 0, 0});
    // The view is opened before any pass, so unlocked rows can be listed in it as they unlock.
    shop = CreateUIRoot({ViewType::BuffsView})->GetBuffsView();
  }
  BuffsConfig& catalogue() { return *hub->m_BuffsConfig; }

  // A row and its locked record.
  void AddRow(int id, BuffType type, std::array<BuffConditionSlot, 3> conditions,
              std::array<BuffEffectSlot, 3> effects = {}) {
    AddBuffRow(catalogue(), {.id = id,
                             .type = type,
                             .name = "甲`甲`A",
                             .effects = std::move(effects),
                             .conditions = std::move(conditions),
                             .desc = "乙`乙`B",
                             .buyCoin = "1"});
    // The pass skips a row without a record, so each added row gets one, locked by default.
    Record(id);
  }
  // A row of the mine-1002 group that unlocks at `level`.
  void LevelRow(int id, int level, BuffType type = BuffType::Ordinary) {
    // With the mine at level 4, thresholds 1 to 4 hold and 5 or 9 fail. Rows built here share one
    // condition kind and so one group.
    AddRow(id, type, {{{UnlockType::BuildingLevelUp1002, "1002", std::to_string(level)}, {}, {}}});
  }
  // Overwrites an existing record, so a test can move a row to another state after AddRow.
  void Record(int id, InfoState state = InfoState::N) { user->SData->BuffDatas.insert_or_assign(id, BuffData{state}); }
  InfoState State(int id) const { return user->SData->BuffDatas.at(id).S; }
  // Returns the number of rows unlocked by this call, not the total unlocked so far.
  int Pass() const { return hub->m_BuffsConfig->CheckBuffUnlock(); }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
  BuffsView* shop = nullptr;
};

TEST_F(BuffUnlockPass, AGroupStopsAtItsFirstLockedRowThatFails) {
  LevelRow(1, 1);
  LevelRow(2, 5);
  LevelRow(3, 3);  // holds, but stands behind a row that does not
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(State(1), InfoState::U);
  EXPECT_EQ(State(2), InfoState::N);
  EXPECT_EQ(State(3), InfoState::N);
  EXPECT_EQ(Pass(), 0);  // nothing left that holds
}

TEST_F(BuffUnlockPass, RowsNotLockedOrWithoutRecordDoNotStopTheWalk) {
  // Each of the first three rows would fail at level 4 and end the walk if it were tested. Bought,
  // unlocked and unrecorded rows are passed over instead, so row 4 is reached.
  LevelRow(1, 9);
  LevelRow(2, 9);
  LevelRow(3, 9);
  LevelRow(4, 2);
  Record(1, InfoState::B);
  Record(2, InfoState::U);
  user->SData->BuffDatas.erase(3);
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(State(1), InfoState::B);
  EXPECT_EQ(State(2), InfoState::U);
  EXPECT_EQ(State(4), InfoState::U);
}

TEST_F(BuffUnlockPass, EveryConditionOfARowMustHoldAndEveryGroupIsWalked) {
  // Exactly 100 gold: thresholds 50 and 100 hold, the second by equality, and 500 fails.
  user->SData->Coins.Add(CoinType::GoldenCoinSum, 100);
  const auto twoConditions = [&](int id, const char* gold, int node) {
    AddRow(id, BuffType::Biscuit,
           {{{UnlockType::BuildingTotalGetCoin, "0", gold}, {UnlockType::BuyInheritID, std::to_string(node), "1"}, {}}});
  };
  twoConditions(10, "50", 7001);   // node bought: unlocks
  twoConditions(11, "500", 7001);  // too little gold
  twoConditions(12, "50", 7002);   // node not bought
  twoConditions(13, "100", 7001);  // a group of its own: not stopped by 11 or 12
  LevelRow(1, 1, BuffType::Special);
  // Node 7001 counts as bought through state B; 7002 gets no record at all.
  user->SData->InheritDatas.Add(7001, InheritData{InfoState::B});

  // Rows 10, 13 and 1.
  EXPECT_EQ(Pass(), 3);
  EXPECT_EQ(State(10), InfoState::U);
  EXPECT_EQ(State(11), InfoState::N);
  EXPECT_EQ(State(12), InfoState::N);
  EXPECT_EQ(State(13), InfoState::U);
  EXPECT_EQ(State(1), InfoState::U);
  // Unlocked rows go to the shop, Special rows excepted.
  std::vector<int> listed;
  for (const auto& [id, entry] : shop->GetContentDic()) listed.push_back(id);
  EXPECT_EQ(listed, (std::vector<int>{10, 13}));
}

TEST_F(BuffUnlockPass, FeatureOwnedRowsAreNeverUnlocked) {
  // Both rows stay locked, yet the pass goes on to unlock row 1 in the other group.
  for (int id : {20, 21}) AddRow(id, BuffType::Ordinary, {{{UnlockType::UnlockedFunction, "0", "0"}, {}, {}}});
  LevelRow(1, 1);
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(State(20), InfoState::N);
  EXPECT_EQ(State(21), InfoState::N);
}

TEST_F(BuffUnlockPass, NothingWithoutAPlayerState) {
  LevelRow(1, 1);
  // After this call user points to a destroyed object, so the test reads nothing but the return
  // value.
  engine::DestroyImmediate(&user->gameObject());
  EXPECT_EQ(Pass(), 0);
}

// A bought buff's effects on the effect values and the mine rows.
class BuffEffects : public BuffUnlockPass {
 protected:
  void SetUp() override {
    BuffUnlockPass::SetUp();
    // The effect values are initialised first; the two multipliers then start at 1, so a product
    // shows the applied factors directly.
    user->InitEffectDataValue();
    for (EffectType type : {EffectType::BuildingTotalProducePro, EffectType::OfflineRevenuePro})
      user->SetEffectDataValue(type, 0, 1);
  }
  void EffectRow(int id, std::array<BuffEffectSlot, 3> effects, InfoState state = InfoState::B) {
    AddRow(id, BuffType::Ordinary, {}, std::move(effects));
    // Replaces the locked record that AddRow has just written.
    Record(id, state);
  }
  double Value(EffectType type) const { return user->GetEffectDataValue(type); }
  double MineLevelPro(int mine) const { return hub->m_BuildingsConfig->GetBuildingInfosByID(mine)->GetLevelPro(); }
};

TEST_F(BuffEffects, AllThreeSlotsApplyAndOnlyAFullRowReportsSuccess) {
  EffectRow(1, {{{EffectType::BuildingTotalProducePro, "0", "1.1"},
                 {EffectType::OfflineRevenuePro, "0", "2"},
                 {EffectType::BuildingProduce, "1002.7", "3"}}});  // the target id is cut to 1002
  EXPECT_TRUE(catalogue().CalcBuffEffect(1));
  EXPECT_DOUBLE_EQ(Value(EffectType::BuildingTotalProducePro), 1.1);
  EXPECT_DOUBLE_EQ(Value(EffectType::OfflineRevenuePro), 2);
  EXPECT_DOUBLE_EQ(MineLevelPro(1002), 3);

  // An Empty slot reports failure, after the slots before it took hold.
  EffectRow(2, {{{EffectType::BuildingTotalProducePro, "0", "2"}, {}, {}}});
  EXPECT_FALSE(catalogue().CalcBuffEffect(2));
  // Factors multiply onto the current value: 1.1 from row 1 times 2 gives 2.2.
  EXPECT_DOUBLE_EQ(Value(EffectType::BuildingTotalProducePro), 2.2);
}

TEST_F(BuffEffects, OnlyBoughtBuffsApply) {
  // All three slots are filled, so a false result cannot come from an Empty slot.
  const std::array<BuffEffectSlot, 3> triple = {{{EffectType::BuildingTotalProducePro, "0", "5"},
                                                 {EffectType::BuildingTotalProducePro, "0", "5"},
                                                 {EffectType::BuildingTotalProducePro, "0", "5"}}};
  EffectRow(1, triple, InfoState::U);
  EffectRow(2, triple, InfoState::N);
  EffectRow(3, triple);
  // Row 3 was bought but loses its record; 99 has neither row nor record.
  user->SData->BuffDatas.erase(3);
  for (int id : {1, 2, 3, 99}) EXPECT_FALSE(catalogue().CalcBuffEffect(id)) << id;
  EXPECT_EQ(Value(EffectType::BuildingTotalProducePro), 1);
}

}  // namespace
