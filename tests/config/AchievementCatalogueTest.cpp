/*
 * Checks the achievement table that GameConfig holds: its groups, row order, prices, names and
 * platform codes, and how a new save fares against it. The fixture borrows the table and offers
 * lookups from an id to its position, from an id to its row and from a type to its ids in table
 * order. The last test fills the save with records and then runs the unlock pass over it. Order
 * matters to many of the checks, because the pass walks a group from its front and stops at the
 * first row that is not met.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/state/SaveRecordsProgress.h"

namespace {

class AchievementCatalogueTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the next line already dereferences
    // GameConfig::Instance.
    PlayerStateTest::SetUp();
    table = GameConfig::Instance->m_AchievementsConfig.get();
  }
  // The row's position in table order; -1 when absent.
  int Position(int id) const {
    for (int i = 0; i < table->GetCount(); ++i)
      if (table->GetAchByIdx(i)->ID == id) return i;
    return -1;
  }
  // Goes from the id to its type, then from type and id to the row, so the two lookups have to
  // agree on where a row is filed. The reference points into the table and lives as long as the
  // table does.
  const AchievementInfo& Row(int id) const {
    const AchievementInfo* row = table->GetAchievementInfosByID(table->GetAchTypeByID(id), id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
  }
  // Keeps the iteration order of the group, which is table order and not id order, so front() and
  // back() are the first and last rows of a chain rather than its lowest and highest id. The type
  // must have rows, since the lookup answers null for a type without a group.
  std::vector<int> GroupIds(UnlockType type) const {
    std::vector<int> ids;
    for (const auto& [id, row] : *table->GetAchievementInfos(type)) ids.push_back(id);
    return ids;
  }

  // Borrowed; m_AchievementsConfig keeps the ownership.
  AchievementsConfig* table = nullptr;
};

TEST_F(AchievementCatalogueTest, GroupsStandInTableOrderWithTheirRowCountsAndIdRanges) {
  struct Group {
    UnlockType type;
    int rows;
    int first;
    int last;
  };
  // Listed in the order in which GetAchTypeByIdx counts the groups. The id ranges overlap, for
  // instance 20001 to 23025 and 20047 to 22038, so a type cannot be worked out from the range an
  // id falls in.
  const Group groups[] = {
      {UnlockType::CumulativeLogin, 9, 18010, 18018},        {UnlockType::GoldenSumCoin, 71, 20001, 23025},
      {UnlockType::SecondProduceCoin, 84, 20047, 22038},     {UnlockType::KillMonstersGetCoin, 35, 20093, 21620},
      {UnlockType::BuildingByIDTotalGetCoin, 82, 20107, 20194}, {UnlockType::BuildingLevelUp, 280, 20201, 20480},
      {UnlockType::BuildingTotalLevelUp, 11, 20481, 20506},  {UnlockType::BuildingLowestLevel, 23, 20488, 20514},
      {UnlockType::QualityLevel, 70, 20601, 20670},          {UnlockType::BuffsNum, 15, 20701, 20715},
      {UnlockType::ClickGoldenCookiesNum, 7, 20803, 20808},  {UnlockType::ClickMimicNum, 5, 20809, 20813},
      {UnlockType::ChristmaLevel, 2, 20822, 20823},          {UnlockType::BuyEggs, 4, 20827, 20830},
      {UnlockType::MagicStartNum, 3, 20832, 20834},          {UnlockType::InheritsNum, 5, 20835, 24003},
      {UnlockType::BattleLevel, 12, 20851, 20862},           {UnlockType::TessmoveNum, 17, 20900, 20916},
      {UnlockType::TessmoveSum, 10, 21000, 21009},           {UnlockType::SmashOutNum, 10, 21100, 21109},
      {UnlockType::SmashOutSum, 10, 21200, 21209},           {UnlockType::FifteenPuzlzeNum, 10, 21300, 21309},
      {UnlockType::FifteenPuzlzeSum, 10, 21310, 21319},      {UnlockType::TwinBallsNum, 10, 21400, 21409},
      {UnlockType::TwinBallsSum, 10, 21410, 21419},          {UnlockType::OpenChestNum, 8, 21500, 21507},
  };
  // The row counts above add up to this number, so no row stands outside the 26 groups.
  EXPECT_EQ(table->GetCount(), 813);
  ASSERT_EQ(table->GetAch().size(), std::size(groups));
  // Groups take the indexes 0 to 25; 26 is the first one past the end and answers Empty.
  EXPECT_EQ(table->GetAchTypeByIdx(26), UnlockType::Empty);
  EXPECT_EQ(table->GetAchByIdx(812)->ID, 21507);
  for (std::size_t g = 0; g < std::size(groups); ++g) {
    const Group& group = groups[g];
    SCOPED_TRACE(engine::EnumToName(group.type));
    EXPECT_EQ(table->GetAchTypeByIdx(static_cast<int>(g)), group.type);
    const std::vector<int> ids = GroupIds(group.type);
    // Fatal on a mismatch, so that front() and back() below are not called on an empty list.
    ASSERT_EQ(static_cast<int>(ids.size()), group.rows);
    EXPECT_EQ(ids.front(), group.first);
    EXPECT_EQ(ids.back(), group.last);
    for (int id : ids) {
      EXPECT_EQ(Row(id).unlockType, group.type);
      EXPECT_EQ(table->GetAchTypeByID(id), group.type);
    }
  }
}

// The place in a chain decides when a row can be reached, because the pass stops at the chain's
// first unmet row. Row 20108 has a lower threshold than 20107, 1e14 against 1e17, and still stands
// after it.
TEST_F(AchievementCatalogueTest, ChainsFollowTheTableOrderNotTheIds) {
  EXPECT_LT(Position(20838), Position(20808)) << "2777 eyes before 7777";
  EXPECT_LT(Position(20107), Position(20108)) << "mine 1001 at 10^17 before mine 1002 at 10^14";
  EXPECT_LT(Position(20202), Position(20205));
  EXPECT_EQ(GroupIds(UnlockType::BuildingLevelUp).back(), 20480);
  // Index 7 is the eighth of the group's 11 rows; the last one, at index 10, is 20506.
  EXPECT_EQ(GroupIds(UnlockType::BuildingTotalLevelUp)[7], 20503);
  EXPECT_EQ(GroupIds(UnlockType::InheritsNum), (std::vector<int>{20835, 20836, 24001, 24002, 24003}));
}

// The level rows run in the price order of the mines table: the price of buying
// the row's levels from level 0 rises by at least 4 % from row to row.
TEST_F(AchievementCatalogueTest, MineLevelRowsRiseInThePriceOfTheirLevels) {
  const BuildingsConfig& mines = *GameConfig::Instance->m_BuildingsConfig;
  // Starting from 0 asks of the first row no more than a price above zero.
  double previous = 0;
  int previousId = 0;
  for (const auto& [id, row] : *table->GetAchievementInfos(UnlockType::BuildingLevelUp)) {
    // Primary1 is the mine and Primary2 the level to reach; both are stored as doubles, hence the
    // casts. Row 20201 asks for one level of mine 1001, about 15, so the row after it has to cost
    // more than 15.6. An unknown mine would be priced at the largest double, and the row following
    // it would fail.
    const double price = mines.GetBuyCoin(static_cast<int>(row.Primary1), 0, static_cast<int>(row.Primary2));
    EXPECT_GT(price, previous * 1.04) << id << " after " << previousId;
    previous = price;
    previousId = id;
  }
}

TEST_F(AchievementCatalogueTest, TellingRows) {
  // An empty code means that the row carries none; a null englishName leaves the name unchecked.
  struct Case {
    int id;
    double primary1;
    double primary2;
    RewardType reward;
    int value;
    const char* code;
    const char* englishName;
  };
  const Case cases[] = {
      {18010, 0, 1, RewardType::G, 180, "5_10", "New players"},
      {18018, 0, 199, RewardType::M, 10, "", nullptr},
      {20001, 0, 1, RewardType::G, 60, "", "The first pot of gold"},
      {20046, 0, 1e69, RewardType::M, 2, "6_6", nullptr},
      {23024, 0, 1e93, RewardType::G, 60, "", nullptr},
      {23025, 0, 1e94, RewardType::G, 60, "", nullptr},
      {20092, 0, 1e54, RewardType::M, 2, "7_16", nullptr},
      {22038, 0, 1e92, RewardType::M, 10, "", "Genesis Tide"},
      {21600, 1e32, 1e32, RewardType::G, 60, "", nullptr},
      {21610, 1e62, 1e62, RewardType::M, 10, "", nullptr},
      {20107, 1001, 1e17, RewardType::G, 60, "", nullptr},
      {20108, 1002, 1e14, RewardType::G, 60, "", nullptr},
      {20166, 1020, 1e46, RewardType::M, 2, "8_11", nullptr},
      {20194, 1020, 1e90, RewardType::M, 5, "", nullptr},
      {20201, 1001, 1, RewardType::G, 60, "", "Miner Pioneer"},
      {20205, 1001, 50, RewardType::G, 60, "", nullptr},
      {20480, 1020, 650, RewardType::M, 2, "", "Sharp diamond"},
      {20506, 0, 20000, RewardType::M, 2, "", nullptr},
      {20514, 0, 1050, RewardType::M, 5, "", nullptr},
      {20670, 1014, 40, RewardType::G, 60, "", nullptr},
      {20808, 0, 7777, RewardType::M, 2, "8_19", nullptr},
      {20836, 0, 200, RewardType::M, 5, "8_20", nullptr},
      {20862, 0, 600, RewardType::M, 2, "", nullptr},
      {21504, 0, 1000, RewardType::M, 2, "", nullptr},
      {21507, 0, 5000, RewardType::M, 5, "", "Treasure Box Myth"},
  };
  // Language 2 picks the English form and has to be set before the GetName and GetDesc calls
  // below.
  SetLanguage(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const AchievementInfo& row = Row(c.id);
    // Compared exactly: a threshold such as 1e69 has to end up as the same double as the literal
    // here.
    EXPECT_EQ(row.Primary1, c.primary1);
    EXPECT_EQ(row.Primary2, c.primary2);
    EXPECT_EQ(row.rewardType, c.reward);
    EXPECT_EQ(row.Value, c.value);
    EXPECT_EQ(row.SteamKey, c.code);
    if (c.englishName) {
      EXPECT_EQ(row.GetName(), c.englishName);
    }
  }
  // The threshold takes the place of {0}, and the text around it stays as the row has it, the
  // doubled space before Copper included.
  EXPECT_EQ(Row(20001).GetDesc(), "Get 1 gold coins in one ascension.");
  EXPECT_EQ(Row(20202).GetDesc(), "Have 1 class coal.");
  EXPECT_EQ(Row(20201).GetDesc(), "Have 1 miner.");
  EXPECT_EQ(Row(20204).GetDesc(), "Have 1 class  Copper Nugget.");
  // Comparing the whole list also proves that this row has a single form.
  EXPECT_EQ(Row(20503).Name, std::vector<std::string>{"突破的矿产"});
}

// 88 rows carry codes of a running number from 170 that leaves out 210, 216 to
// 221 and 224 to 235; the codes are the number / 32 and the number % 32.
TEST_F(AchievementCatalogueTest, PlatformCodesRunInTableOrder) {
  std::vector<int> numbers;
  for (int i = 0; i < table->GetCount(); ++i) {
    const std::string& code = table->GetAchByIdx(i)->SteamKey;
    // Rows without a code do not break the run; gaps are measured between neighbouring coded rows.
    if (code.empty()) continue;
    const auto bar = code.find('_');
    // 5_10 gives 5 * 32 + 10 = 170 and 8_20 gives 8 * 32 + 20 = 276, the two ends checked below.
    numbers.push_back(std::stoi(code.substr(0, bar)) * 32 + std::stoi(code.substr(bar + 1)));
  }
  // 170 to 276 are 107 numbers; less the 1 + 6 + 12 left out, 88 remain.
  ASSERT_EQ(numbers.size(), 88u);
  EXPECT_EQ(numbers.front(), 170);
  EXPECT_EQ(numbers.back(), 276);
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    const int gap = numbers[k] - numbers[k - 1];
    // The three longer steps are 209 to 211, 215 to 222 and 223 to 236. A repeated number gives a
    // gap of 0 and a code out of order a negative one, and both fail.
    const bool skipped = gap == 1 || (numbers[k - 1] == 209 && gap == 2) || (numbers[k - 1] == 215 && gap == 7) ||
                         (numbers[k - 1] == 223 && gap == 13);
    EXPECT_TRUE(skipped) << numbers[k - 1] << " then " << numbers[k];
  }
}

// Every row has a name of its own, in three forms (four where the description
// has a Japanese form, one for 20503 to 20506); every description form quotes
// the threshold.
TEST_F(AchievementCatalogueTest, NamesAndDescriptionsInTheirForms) {
  // Holds whole lists of forms, so two rows may share one form as long as another differs.
  std::set<std::vector<std::string>> names;
  int japanese = 0;
  for (int i = 0; i < table->GetCount(); ++i) {
    const AchievementInfo& row = *table->GetAchByIdx(i);
    SCOPED_TRACE(row.ID);
    EXPECT_TRUE(names.insert(row.Name).second) << "name given twice";
    // The fourth form may be missing or present but empty; both count as no Japanese text.
    const bool japaneseDesc = row.Desc.size() > 3 && !row.Desc[3].empty();
    const std::size_t forms = row.ID >= 20503 && row.ID <= 20506 ? 1 : japaneseDesc ? 4 : 3;
    EXPECT_EQ(row.Name.size(), forms);
    japanese += japaneseDesc;
    for (const std::string& form : row.Desc) {
      if (!form.empty()) {
        EXPECT_NE(form.find("{0}"), std::string::npos) << form;
      }
    }
  }
  EXPECT_EQ(japanese, 37);
}

// A new game's save with every record a new game has: the first pass reaches
// only the first login day.
TEST_F(AchievementCatalogueTest, OnAFreshSaveThePassReachesOnlyTheFirstLoginDay) {
  GameConfig& hub = *GameConfig::Instance;
  SavedData& save = *UserControl::Instance->SData;
  // Zero entries stand for a game in which nothing has been earned yet.
  for (const auto& member : engine::EnumMembers<CoinType>()) save.Coins.Add(member.value, 0);
  for (const auto& member : engine::EnumMembers<StatisticType>()) save.Statistics.Add(member.value, 0);
  for (const auto& [id, mine] : hub.m_BuildingsConfig->GetBuildingInfos()) {
    save.BuildingDatas.Add(id, BuildingData{});
    save.BuildingStatisticsDatas.Add(id, BuildingStatisticsData{});
  }
  for (const auto& [id, monster] : hub.m_MonstersConfig->GetMonsterInfos()) save.MonsterDatas.Add(id, MonsterData{});
  // The config files buffs by group, the save by buff id alone, so the groups are flattened here.
  for (const auto& [key, group] : hub.m_BuffsConfig->GetBuffInfos())
    for (const auto& [id, buff] : group) save.BuffDatas.Add(id, BuffData{});
  saverecords::InitInheritDatas(save, *hub.m_InheritsConfig);
  // Has to come before the pass, which passes over a row that has no record.
  saverecords::AddAchievementDatas(save, *table);
  // One day meets the threshold of 1 in row 18010.
  UserControl::Instance->UData.AccumulatedDays = 1;

  // The return value counts the rows newly reached by this pass.
  EXPECT_EQ(table->CheckAchievementUnlock(), 1);
  EXPECT_EQ(UserControl::Instance->GetAchievementDatasCount(), 1);
  const AchievementData* first = UserControl::Instance->GetAchievementDatasByID(UnlockType::CumulativeLogin, 18010);
  ASSERT_NE(first, nullptr);
  // Reaching a row moves its state to U and puts the row's reward kind, G for 18010, into T.
  EXPECT_EQ(first->S, InfoState::U);
  EXPECT_EQ(first->T, RewardType::G);
}

}  // namespace
