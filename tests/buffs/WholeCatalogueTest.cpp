// The whole buff catalogue as the table hub builds it: its shape, the positions
// the families take, and the unlock pass over all 1,551 rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "buffs/BuffCatalogueFixture.h"
#include "buffs/BuiltCatalogue.h"

namespace {

// Gives the tests two views of the shared table: all rows in table order, and the id at a position
// counted from 1. The pointers refer to rows the config holds, so they must not be deleted or
// outlive it. IdAt does no range check and needs a position from 1 to the row count, because
// GetBuffsByIdx yields null past the end.
class WholeCatalogue : public BuiltCatalogue {
 protected:
  static std::vector<const BuffInfo*> Rows() {
    std::vector<const BuffInfo*> rows;
    for (int idx = 0; idx < config->GetCount(); ++idx) rows.push_back(config->GetBuffsByIdx(idx));
    return rows;
  }
  // 1-based position, as the families' positions are counted.
  static int IdAt(int position) { return config->GetBuffsByIdx(position - 1)->ID; }
};

TEST_F(WholeCatalogue, CountsKindsAndKeys) {
  EXPECT_EQ(config->GetCount(), 1551);
  EXPECT_EQ(config->m_HierarchyLabelInfos.size(), 20u);
  EXPECT_EQ(IdAt(1), 3001);
  EXPECT_EQ(IdAt(1551), 71026);
  // Indexes run from 0 to 1550, so 1551 is the first one past the end and must give null.
  EXPECT_EQ(config->GetBuffsByIdx(1551), nullptr);

  std::map<BuffType, int> kinds;
  int japanese = 0, tiers = 0, tiersWithMine = 0, brokenDescs = 0;
  for (const BuffInfo* row : Rows()) {
    ++kinds[row->Type];
    // Counts rows whose first description form contains a line break; the boolean adds 0 or 1.
    brokenDescs += row->Desc[0].find('\n') != std::string::npos;
    japanese += row->Name.size() == 4 && row->Desc.size() == 4;
    tiers += row->stratum != 0;
    // Tier rows tied to a mine number 19 * 20 = 380. The remaining 14 of the 394 have a tier but
    // group 0.
    tiersWithMine += row->stratum != 0 && row->group != 0;
  }
  // The five counts add up to 1,551, so no row has a kind outside this map.
  EXPECT_EQ(kinds, (std::map<BuffType, int>{{BuffType::Ordinary, 769},
                                            {BuffType::Biscuit, 665},
                                            {BuffType::Coordination, 54},
                                            {BuffType::Special, 49},
                                            {BuffType::Candle, 14}}));
  EXPECT_EQ(japanese, 89);
  EXPECT_EQ(brokenDescs, 117);
  EXPECT_EQ(tiers, 394);
  EXPECT_EQ(tiersWithMine, 380);

  // 546 keys: the shared groups in the order of their first row, and 519 rows alone.
  std::vector<std::pair<std::string, std::size_t>> shared;
  std::size_t alone = 0;
  for (const auto& [key, group] : config->GetBuffInfos()) {
    if (group.size() > 1) shared.emplace_back(key, group.size());
    alone += group.size() == 1;
  }
  std::vector<std::pair<std::string, std::size_t>> expected = {{"BuildingLevelUp1001", 36}};
  for (int mine = 1002; mine <= 1020; ++mine) expected.emplace_back("BuildingLevelUp" + std::to_string(mine), 21);
  for (auto group : std::vector<std::pair<std::string, std::size_t>>{{"BuildingTotalLevelUp", 27},
                                                                      {"AchievementsNum", 14},
                                                                      {"KillMonstersGetCoin", 14},
                                                                      {"BuildingTotalGetCoin", 168},
                                                                      {"ClickGoldenCookiesNum", 3},
                                                                      {"UnlockedFunction", 364},
                                                                      {"BuyInheritID", 7}})
    expected.push_back(group);
  // 27 shared groups and 519 single rows make 546 keys. The shared groups hold 1,032 rows, which
  // with the 519 gives the full 1,551.
  EXPECT_EQ(config->GetBuffInfos().size(), 546u);
  EXPECT_EQ(shared, expected);
  EXPECT_EQ(alone, 519u);

  // Row 4001 has two conditions and so a key ending in its id, while 3001 and 71023 have one and
  // use the plain type name.
  EXPECT_EQ(config->m_BuffsByKey.at(4001), "BuildingLevelUp_BuildingLevelUp_Empty_4001");
  EXPECT_EQ(config->m_BuffsByKey.at(3001), "BuildingLevelUp1001");
  EXPECT_EQ(config->m_BuffsByKey.at(71023), "UnlockedFunction");
  for (int id = 6701; id <= 6707; ++id) EXPECT_EQ(Row(id).BuyCoin, 444444444444.0) << id;  // "444444444444 "
  EXPECT_EQ(Row(7001).Name[2], "Surging Miner");  // the buff, whatever magic-book node 7001 is
}

TEST_F(WholeCatalogue, EffectKindsPerSlot) {
  using E = EffectType;
  // Counts rows by effect kind and slot, with slots numbered from 1. One row can add up to three
  // entries, so the counts exceed the number of rows.
  std::map<std::pair<E, int>, int> used;
  std::vector<int> withoutEffect;
  for (const BuffInfo* row : Rows()) {
    const E kinds[] = {row->EffectType, row->EffectType2, row->EffectType3};
    for (int slot = 0; slot < 3; ++slot)
      if (kinds[slot] != E::Empty) ++used[{kinds[slot], slot + 1}];
    if (kinds[0] == E::Empty && kinds[1] == E::Empty && kinds[2] == E::Empty) withoutEffect.push_back(row->ID);
  }
  const std::map<std::pair<E, int>, int> expected = {
      {{E::BuildingProduce, 1}, 517},
      {{E::BuildingProduce, 2}, 61},
      {{E::BuildingProduceHierarchyLabel, 2}, 380},
      {{E::BuildingPrice, 2}, 38},
      {{E::MinerProduce, 2}, 18},
      {{E::MonsterProduce, 1}, 51},
      {{E::BuildingTotalProducePro, 1}, 920},
      {{E::BuildingTotalProducePro, 3}, 2},
      {{E::OmnipotentMiner, 1}, 11},
      {{E::BuildingTotalPricePro, 1}, 5},
      {{E::BuildingTotalPricePro, 2}, 1},
      {{E::BuffTotalPricePro, 1}, 2},
      {{E::BuffTotalPricePro, 2}, 3},
      {{E::BuffTotalPricePro, 3}, 1},
      {{E::GoldenCookiesPro, 1}, 1},
      {{E::GoldenCookiesPro, 2}, 2},
      {{E::GoldenCookiesLoadTimePro, 1}, 3},
      {{E::GoldenSwitchPro, 2}, 1},
      {{E::GoldenSwitchPro, 3}, 2},
      {{E::MonsterTotalProducePro, 1}, 2},
      {{E::OfflineRevenuePro, 1}, 2},
      {{E::BuildingProducePro, 2}, 1},
  };
  // Whole maps are compared, so a kind that turns up in an unlisted slot fails as surely as a
  // wrong count. The first-slot counts sum to 1,514; the other 37 rows are the 36 without effect
  // and 6310, which acts through its second slot.
  EXPECT_EQ(used, expected);
  std::vector<int> noEffect;
  for (int id = 4501; id <= 4514; ++id) noEffect.push_back(id);
  for (int id : {6223, 6225, 6226, 6249, 6251, 6252, 6306, 6308, 6405, 6410, 6515, 6517, 6518, 70401, 70402, 70403,
                 70404, 70405, 70654, 70655, 70656, 70657})
    noEffect.push_back(id);
  // Sorting makes the comparison independent of where these rows stand in the table.
  std::sort(withoutEffect.begin(), withoutEffect.end());
  EXPECT_EQ(withoutEffect, noEffect);
}

TEST_F(WholeCatalogue, ConditionShapes) {
  std::map<std::string, int> shapes;
  std::map<std::pair<double, double>, int> ownedNumbers;
  std::map<BuffType, int> ownedKinds;
  for (const BuffInfo* row : Rows()) {
    std::string shape;
    for (UnlockType kind : {row->buffUnlockType, row->buffUnlockType2, row->buffUnlockType3}) {
      std::string name(engine::EnumToName(kind));
      // Folds the twenty per-mine types into one shape. "BuildingLevelUp1001" has 19 characters,
      // while the plain "BuildingLevelUp" has 15 and keeps its name, so the two remain apart.
      if (name.size() == 19 && name.rfind("BuildingLevelUp10", 0) == 0) name = "BuildingLevelUp10xx";
      // Each name is followed by a space, the last one included, which is why the expected keys
      // end in a space.
      shape += name + " ";
    }
    ++shapes[shape];
    if (row->buffUnlockType == UnlockType::UnlockedFunction) {
      // Gathers the numbers of rows that wait for their feature; the unlock pass does not act on
      // them, but they must stay as the features define them.
      ++ownedNumbers[{row->primaryID, row->primaryVal}];
      ++ownedKinds[row->Type];
    }
  }
  // The shapes cover all 1,551 rows. The 59 rows pairing gold with a node are chain heads, and the
  // 387 pairing gold with a previous buff are their followers.
  EXPECT_EQ(shapes, (std::map<std::string, int>{
                        {"BuildingLevelUp10xx Empty Empty ", 435},
                        {"BuildingLevelUp BuildingLevelUp Empty ", 18},
                        {"BuyInheritID BuildingLevelUp BuildingLevelUp ", 54},
                        {"BuildingTotalLevelUp Empty Empty ", 27},
                        {"AchievementsNum Empty Empty ", 14},
                        {"KillMonstersGetCoin Empty Empty ", 14},
                        {"ClickGoldenCookiesNum Empty Empty ", 3},
                        {"BuildingTotalGetCoin Empty Empty ", 168},
                        {"BuildingTotalGetCoin BuyInheritID Empty ", 59},
                        {"BuildingTotalGetCoin BuyBuffID Empty ", 387},
                        {"UnlockedFunction Empty Empty ", 364},
                        {"BuyInheritID Empty Empty ", 7},
                        {"BuyAchievementID BuildingLevelUp Empty ", 1},
                    }));
  EXPECT_EQ(ownedNumbers, (std::map<std::pair<double, double>, int>{
                              {{0, 0}, 336}, {{0, 1}, 18}, {{9019, 1}, 9}, {{9016, 1}, 1}}));
  EXPECT_EQ(ownedKinds, (std::map<BuffType, int>{
                            {BuffType::Ordinary, 299}, {BuffType::Special, 41}, {BuffType::Biscuit, 24}}));
}

TEST_F(WholeCatalogue, FamiliesStandAtTheirPositions) {
  // Each pair is a family's first position and the id there. The 435 mine-level rows, for
  // instance, put 4001 at position 436.
  const std::pair<int, int> starts[] = {{1, 3001},   {436, 4001}, {454, 4201},  {508, 4401},  {535, 4501},
                                        {549, 4601}, {819, 6001}, {822, 6201},  {874, 6301},  {891, 6402},
                                        {954, 70001}, {998, 70301}, {1547, 71022}, {1548, 71023}};
  for (auto [position, id] : starts) EXPECT_EQ(IdAt(position), id) << position;

  // 822 to 1551 in ascending id order: 6201 to 6907, then 70001 to 71026.
  for (int position = 823; position <= 1551; ++position) EXPECT_LT(IdAt(position - 1), IdAt(position)) << position;
  for (int position = 954; position <= 997; ++position) EXPECT_LT(IdAt(position), 70220) << position;

  // From 998 on, one to four chains stand between season rows; the chain rows end at 1547.
  int chainsInRun = 0, lastChainRow = 0;
  std::vector<int> runs;
  for (int position = 998; position <= 1551; ++position) {
    const BuffInfo& row = *config->GetBuffsByIdx(position - 1);
    // The gold ladder ends before position 819, so from 998 on a gold condition marks a chain row.
    const bool chainRow = row.buffUnlockType == UnlockType::BuildingTotalGetCoin;
    if (chainRow) {
      lastChainRow = position;
      // Only heads wait for a node, so adding them counts chains, however many rows each chain
      // has.
      chainsInRun += row.buffUnlockType2 == UnlockType::BuyInheritID;
    } else if (chainsInRun > 0) {
      // A season row closes the run of chains before it. The last run is closed as well, because
      // 71023 follows the final chain row at 1547.
      runs.push_back(chainsInRun);
      chainsInRun = 0;
    }
  }
  EXPECT_EQ(lastChainRow, 1547);
  int chains = 0;
  for (int run : runs) {
    EXPECT_GE(run, 1);
    EXPECT_LE(run, 4);
    chains += run;
  }
  // With the twelve chains among ids 5133 to 5220, these 47 make the 59 heads counted in
  // ConditionShapes.
  EXPECT_EQ(chains, 47);
}

TEST_F(WholeCatalogue, TierLabelOfRow3018) {
  auto* user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  // The effect values are set up before the test writes its own tier and mine into them.
  user->InitEffectDataValue();
  // Row 3018 is the tier 4 row of mine 1002, so its stratum is 4 and its group is 2.
  const BuffInfo& coal = Row(3018);
  user->SetEffectDataValue(EffectType::HierarchyLabel, 0, 4);
  user->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, 1);
  // The tier matches but the selected mine is 1 instead of 2, so no label is given; both must
  // agree.
  EXPECT_EQ(config->GetHierarchyLabelInfos(coal), nullptr);
  user->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, 2);
  const HierarchyLabelInfo* label = config->GetHierarchyLabelInfos(coal);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Name[2], "Tier: Green");
  EXPECT_EQ(config->GetHierarchyLabelInfos(Row(4504)), nullptr);  // a candle: tier 4, no mine
}

// ---- the unlock pass over the whole catalogue ---------------------------------

class WholeCatalogueUnlockPass : public BuffCatalogueTest {
 protected:
  // Achievement 20107 reached and not claimed (or in the given state).
  void ReachAchievement(InfoState state = InfoState::U) {
    auto& achievements = *GameConfig::Instance->m_AchievementsConfig;
    // The save files achievements under their type, so the type must be known first. Empty means
    // the table has no row for this id yet.
    UnlockType type = achievements.GetAchTypeByID(20107);
    if (type == UnlockType::Empty) {
      // The achievement table has not been filled; file the row the institute asks for.
      type = UnlockType::BuildingByIDTotalGetCoin;
      achievements.InitAchievements(20107, "成就`成就`Achievement", type, "1001", "1E+17", "述`述`Desc",
                                    RewardType::G, 60, "");
    }
    // Replaces an existing record, which lets a test call this a second time to turn a reached
    // achievement into a claimed one.
    save().AchievementDatas[type].insert_or_assign(20107, AchievementData{state, RewardType::G});
  }
  // Moves each unlocked row to bought directly in the save, with no price involved. Rows still
  // locked or already bought keep their state, and no record is added while the loop runs.
  void BuyEveryUnlocked() {
    for (auto& [id, record] : save().BuffDatas)
      if (record.S == InfoState::U) record.S = InfoState::B;
  }
};

TEST_F(WholeCatalogueUnlockPass, NeverUnlocksARowItsFeatureOwns) {
  // Everything the pass can test holds: every mine high, every node bought, gold beyond every threshold.
  for (int mine = 1001; mine <= 1020; ++mine) SetLevel(mine, 5000);
  // With all nodes bought, the chains can start, and the experiments can open.
  for (int node = 7001; node <= 7386; ++node) BuyNode(node);
  SetGoldSum(1E+100);
  ReachAchievement();
  int unlocked = 0;
  // One pass cannot finish the job, since a chain row opens only after the one before it is
  // bought. Passing and buying alternate until a pass unlocks nothing; the limit of 100 keeps a
  // pass that never settles from hanging the test.
  for (int pass = 0; pass < 100; ++pass) {
    const int count = Pass();
    if (count == 0) break;
    unlocked += count;
    BuyEveryUnlocked();
  }
  // Confirms that the loop ended because nothing was left to unlock and not because it ran out of
  // rounds.
  EXPECT_EQ(Pass(), 0);
  // These 364 rows must still be locked although every condition the pass can evaluate has been
  // met.
  for (const auto& [id, row] : catalogue->GetBuffInfos().at("UnlockedFunction"))
    EXPECT_EQ(State(id), InfoState::N) << id;
  // The pass reached the far end of the table: the last chain, the institute and its experiments.
  EXPECT_EQ(State(71022), InfoState::B);
  EXPECT_EQ(State(6301), InfoState::B);
  EXPECT_EQ(State(6318), InfoState::B);
  // Guards against a pass that does nothing, which would satisfy the check on owned rows too. At
  // most 1,551 - 364 = 1,187 rows can unlock here.
  EXPECT_GT(unlocked, 1000);
}

TEST_F(WholeCatalogueUnlockPass, InstituteAndExperimentGates) {
  ReachAchievement();
  // The achievement is in place and level 6 is one short of the 7 required, so the level alone
  // holds the row back.
  SetLevel(1001, 6);
  Pass();
  EXPECT_EQ(State(6301), InfoState::N);
  SetLevel(1001, 7);
  Pass();
  EXPECT_EQ(State(6301), InfoState::U);

  // A claimed achievement no longer opens the institute.
  save().BuffDatas.at(6301).S = InfoState::N;
  // The row was set back to locked just before, since a row already unlocked would not show
  // whether the condition is tested again.
  ReachAchievement(InfoState::B);
  Pass();
  EXPECT_EQ(State(6301), InfoState::N);

  // 6313's own node is bought, but 6312 is still locked and blocks the group.
  BuyNode(7287);
  Pass();
  // Empty although 6313 meets its own condition, because the group is walked from the front.
  EXPECT_EQ(UnlockedIn(6312, 6318), std::vector<int>{});
  BuyNode(7285);
  Pass();
  // One pass opens both rows: once 6312 unlocks it stops blocking, and it need not be bought for
  // 6313 to follow.
  EXPECT_EQ(UnlockedIn(6312, 6318), (std::vector<int>{6312, 6313}));
}

TEST_F(WholeCatalogueUnlockPass, LastChainAdvancesOneRowPerPurchase) {
  // Node 7384 opens the head of the chain, and the gold covers the thresholds of all eleven rows,
  // so only purchases decide the pace.
  BuyNode(7384);
  SetGoldSum(1E+93);
  for (int id = 71012; id <= 71022; ++id) {
    Pass();
    // Exactly one row is open per round: the earlier ones are bought, and the later ones wait for
    // this purchase.
    EXPECT_EQ(UnlockedIn(71012, 71022), std::vector<int>{id});
    Buy(id);
  }
  // One more pass after the final purchase shows that the chain ends at 71022.
  Pass();
  EXPECT_EQ(UnlockedIn(71012, 71022), std::vector<int>{});
}

}  // namespace
