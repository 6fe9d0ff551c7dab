/*
 * Runs the shipped book against the node records of a new game, covering both passes over them:
 * the one that unlocks nodes and the one that applies the effects of bought nodes. Tests put nodes
 * into the bought state directly, run a pass, and read back node states or effect values. Effects
 * build on what the slots already hold, so they are reset before each calculation. The closing
 * test needs no game and feeds rows to an empty table.
 */
#include <set>
#include <stdexcept>

#include "core/PlayerStateFixture.h"
#include "core/state/SaveRecordsProgress.h"

namespace {

// The shipped book over a new game's node records.
class InheritsConfigTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because the instances read below must exist by then. The records
    // are then laid out from the book, one for each node.
    PlayerStateTest::SetUp();
    user = UserControl::Instance;
    save = user->SData.get();
    book = GameConfig::Instance->m_InheritsConfig.get();
    saverecords::InitInheritDatas(*save, *book);
  }
  // Sets the state only: no price is paid and no prerequisite checked, so a test can buy a node
  // whose chain is not bought. An id without a record throws.
  void Buy(std::initializer_list<int> ids) {
    for (int id : ids) save->InheritDatas.at(id).S = InfoState::B;
  }
  InfoState State(int id) const { return save->InheritDatas.at(id).S; }
  // Holds nodes that can be bought but have not been; a bought node drops out of this set.
  std::set<int> Unlocked() const {
    std::set<int> ids;
    for (const auto& [id, data] : save->InheritDatas)
      if (data.S == InfoState::U) ids.insert(id);
    return ids;
  }
  // The effect values as a full recalculation leaves them before the nodes
  // apply: every slot cleared, then the offline defaults.
  void ResetEffects() {
    // Clearing has to come before the two defaults, or it would wipe them. 0.3 is the offline
    // share before any node, and 10800 seconds are three hours.
    user->InitEffectDataValue();
    for (auto& [type, slot] : user->EffectDataValue) slot.Clear();
    user->SetEffectDataValue(EffectType::OfflineRevenuePro, 0, 0.3);
    user->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, 0, 10800);
  }
  double Effect(EffectType type) const { return user->GetEffectDataValue(type); }

  UserControl* user = nullptr;
  SavedData* save = nullptr;
  const InheritsConfig* book = nullptr;
};

TEST_F(InheritsConfigTest, UnlockPassFollowsThePrerequisites) {
  book->CheckInheritUlocked();
  EXPECT_EQ(Unlocked(), std::set<int>{7001}) << "a new game";

  Buy({7001});
  book->CheckInheritUlocked();
  // The nine nodes whose only prerequisite is the book. Nothing further down opens, since being
  // unlocked does not count as bought.
  EXPECT_EQ(Unlocked(), (std::set<int>{7002, 7004, 7010, 7032, 7033, 7085, 7105, 7112, 7138}));

  // 7122 waits for all four of its prerequisites.
  Buy({7112, 7113, 7114, 7115});
  book->CheckInheritUlocked();
  EXPECT_EQ(State(7122), InfoState::N);
  Buy({7116});
  book->CheckInheritUlocked();
  EXPECT_EQ(State(7122), InfoState::U);

  // 7008 needs 7004 and 7093.
  Buy({7004});
  book->CheckInheritUlocked();
  EXPECT_EQ(State(7008), InfoState::N);
  // Only 7093 matters to 7008; the other three are not among its prerequisites.
  Buy({7085, 7087, 7091, 7093});
  book->CheckInheritUlocked();
  EXPECT_EQ(State(7008), InfoState::U);

  // Nothing goes back: not an unlocked node whose prerequisite is no longer
  // bought, not a bought one.
  save->InheritDatas.at(7116).S = InfoState::N;
  book->CheckInheritUlocked();
  EXPECT_EQ(State(7122), InfoState::U);
  EXPECT_EQ(State(7001), InfoState::B);
}

TEST_F(InheritsConfigTest, RecordsWithoutANodeAreSkipped) {
  // The book has no node 7003 or 7005. The first shows that the unlock pass leaves such a record
  // alone, the second that a bought one is not counted.
  save->InheritDatas.Add(7003, InheritData{});
  save->InheritDatas.Add(7005, InheritData{InfoState::B});
  book->CheckInheritUlocked();
  EXPECT_EQ(State(7003), InfoState::N);
  ResetEffects();
  EXPECT_EQ(book->CalcInheritEffect(), 0) << "no bought node of the book";
}

// Kinds that set a value keep the last one applied, in the order of the save's
// records, which is table order for a new game.
TEST_F(InheritsConfigTest, SetKindsKeepTheLastValueInRecordOrder) {
  Buy({7022, 7028});
  ResetEffects();
  // Counts the bought nodes applied, including 7022, whose 21600 is then overwritten by 86400.
  EXPECT_EQ(book->CalcInheritEffect(), 2);
  EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 86400);

  Buy({7031});
  ResetEffects();
  book->CalcInheritEffect();
  // 7031 adds 10800 seconds on top of 86400 instead of setting a value of its own.
  EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 97200);

  for (int id = 7041; id <= 7054; ++id) Buy({id});
  Buy({7247});
  ResetEffects();
  book->CalcInheritEffect();
  EXPECT_EQ(Effect(EffectType::HierarchyLabel), 15);

  // A save whose records list 7028 before 7022 ends with the earlier value.
  save->InheritDatas.erase(7022);
  save->InheritDatas.Add(7022, InheritData{InfoState::B});
  save->InheritDatas.at(7031).S = InfoState::N;
  ResetEffects();
  book->CalcInheritEffect();
  EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 21600);
}

TEST_F(InheritsConfigTest, BoughtNodesApplyTheirEffects) {
  Buy({7001, 7010, 7011, 7012, 7013, 7014, 7015, 7020, 7021, 7112, 7138});
  // The effect of 7138 acts on this record, so it has to be there before the calculation.
  save->MonsterStatisticsDatas.Add(200200, MonsterStatisticsData{});
  ResetEffects();
  EXPECT_EQ(book->CalcInheritEffect(), 11) << "the book's own node counts, though it has no effect";
  // The eight nodes multiply the default share: 0.3 * 1.1667 is about 0.35, then * 1.1429 about
  // 0.40, and so on in steps of roughly 0.05 up to 0.70013. The rounded factors are why it is not
  // exactly 0.7.
  EXPECT_NEAR(Effect(EffectType::OfflineRevenuePro), 0.70013, 5e-6);
  EXPECT_DOUBLE_EQ(Effect(EffectType::TotalProducePro), 1.1);
  EXPECT_EQ(save->MonsterStatisticsDatas.at(200200).S, InfoState::U) << "2002.1 names form 0 of the zombie";

  Buy({7031});
  ResetEffects();
  book->CalcInheritEffect();
  EXPECT_NEAR(Effect(EffectType::OfflineRevenuePro), 0.80015, 5e-6);
}

TEST(InheritsConfigRows, BuilderParsesItsTextsAndRefusesBrokenOnes) {
  InheritsConfig table;
  table.InitInherits(7008, "名`名`Name", EffectType::Empty, "0", "述`述`Desc", "7004,7093", "99999999999");
  table.InitInherits(7169, "名`名`Name", EffectType::UnlockMonsterID, "2009.2", "述`述`Desc", "7168", "2E+13");
  EXPECT_EQ(table.GetInheritInfosByID(7008)->NeedID, (std::vector<int>{7004, 7093}));
  EXPECT_EQ(table.GetInheritInfosByID(7169)->DataValue, 2009.2);
  EXPECT_EQ(table.GetInheritInfosByID(7169)->BuyCoin, 2e13);
  EXPECT_EQ(table.GetInheritInfosByID(7170), nullptr);

  // Prerequisites must be whole numbers separated by single commas. Exponent form is refused here
  // although the price accepts it, as in "2E+13" above.
  const char* brokenNeeds[] = {"", "7004,", "7004;7093", "7004.5", "1E+10"};
  for (const char* needs : brokenNeeds)
    EXPECT_ANY_THROW(table.InitInherits(7200, "名", EffectType::Empty, "0", "述", needs, "1")) << needs;
  // 7008 is already filed, so the second row is refused even though its texts parse.
  EXPECT_THROW(table.InitInherits(7008, "名", EffectType::Empty, "0", "述", "0", "1"), std::logic_error);
  EXPECT_EQ(table.GetInheritInfos().size(), 2u) << "nothing of a refused row is filed";
}

}  // namespace
