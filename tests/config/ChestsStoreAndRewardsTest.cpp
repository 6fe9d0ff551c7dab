/*
 * Checks four small tables: chests with their refill times, the bottle store, the sign-in days and
 * the weighted coin rewards. Rows are reached through Hub(), and their texts follow the language
 * set before the call. The chest times also depend on the worn belt, which WearBelt writes into
 * the save and GetMaxTimer reads at each call. The other tests compare rows with expected values
 * and try ids beyond both ends.
 */
#include <limits>
#include <string>

#include "core/PlayerStateFixture.h"
#include "core/state/SaveRecordsItems.h"

namespace {

const GameConfig& Hub() { return *GameConfig::Instance; }

class ChestsStoreAndRewardsTest : public PlayerStateTest {
 protected:
  static SavedData& Save() { return *UserControl::Instance->SData; }

  // Puts a level 11 red belt into otherwise new equipment records. Attribute 1 holds the seconds
  // taken off the refill, attribute 2 the extra seconds that count when the set is active.
  static void WearBelt(double seconds, double bonus) {
    // Starts from new records each time, so a second call does not meet the attributes of the
    // first.
    Save().EquipmentDatas = NewEquipmentRecords();
    EquipmentData& belt = Save().EquipmentDatas.at(EquipmentType::Belt);
    belt.ID = "11_Belt";
    belt.Level = 11;
    belt.Type = EquipmentType::Belt;
    belt.QualityType = EquipmentQualityType::Red;
    belt.Attributes.Add(1, seconds);
    belt.Attributes.Add(2, bonus);
  }
};

TEST_F(ChestsStoreAndRewardsTest, ChestKindsAndTheBeltShortenedRefill) {
  const ChestConfig& chests = *Hub().m_ChestConfig;
  ASSERT_EQ(chests.GetChests().size(), 2u);
  const ChestInfo& common = *chests.GetChestsByID(1);
  const ChestInfo& rare = *chests.GetChestsByID(2);
  EXPECT_EQ(chests.GetChestsByID(3), nullptr);
  SetLanguage(2);
  EXPECT_EQ(common.GetName(), "Common Equipment Chest");
  EXPECT_EQ(rare.GetName(), "Rare Equipment Chest");
  EXPECT_EQ(common.MaxTimer, 120);
  EXPECT_EQ(rare.MaxTimer, 180);

  EXPECT_EQ(common.GetMaxTimer(), 120) << "no equipment slots at all";
  WearBelt(30.7, 3.07);
  // The set bonus of 3.07 is left out, as no set is active yet, and 30.7 is cut to 30.
  EXPECT_EQ(common.GetMaxTimer(), 90) << "120 - 30: the belt's whole seconds";
  EXPECT_EQ(rare.GetMaxTimer(), 150);
  // Matches the level and quality given in WearBelt, which activates the set: 30.7 + 3.07 = 33.77,
  // cut to 33, and 120 - 33 = 87.
  Save().EquipmentSuitLevel = "11_Red";
  EXPECT_EQ(common.GetMaxTimer(), 87) << "with its set bonus the belt gives 33.77 seconds";
  // WearBelt leaves the set level alone, so the set stays active from here on with a bonus of 0.
  WearBelt(std::numeric_limits<double>::quiet_NaN(), 0);
  EXPECT_EQ(common.GetMaxTimer(), 120) << "a value that is not a number shortens nothing";
  WearBelt(1e300, 0);
  // The huge value is held to the int range instead of being cast, since casting a double outside
  // that range is undefined.
  EXPECT_EQ(common.GetMaxTimer(), std::numeric_limits<int>::min()) << "a value beyond any timer stays an int";
}

TEST_F(ChestsStoreAndRewardsTest, BottleStoreSellsFiveHeroes) {
  const CurrencyConfig& store = *Hub().m_CurrencyConfig;
  ASSERT_EQ(store.GetStoreInfos().size(), 5u);
  EXPECT_EQ(store.GetStoreInfosByID(0), nullptr);
  EXPECT_EQ(store.GetStoreInfosByID(6), nullptr);
  // Prices are stored as negative amounts.
  const int prices[] = {-100, -500, -1000, -1899, -2899};
  // The hero ids are not consecutive, 108 being left out, so they cannot be derived from the item
  // id.
  const int heroes[] = {105, 106, 107, 109, 110};
  for (int id = 1; id <= 5; ++id) {
    SCOPED_TRACE(id);
    const StoreInfo& item = *store.GetStoreInfosByID(id);
    EXPECT_EQ(item.MagicBottle, prices[id - 1]);
    EXPECT_EQ(item.Value, heroes[id - 1]);
    EXPECT_EQ(item.Value2, 0);
    EXPECT_EQ(item.commodityType, CommodityType::Role);
    EXPECT_EQ(item.storeType, StoreType::Store1);
    ASSERT_NE(item.Icon, nullptr);
    // The icon path follows from the item id alone.
    EXPECT_EQ(item.Icon->path(), "Art/Stores/" + std::to_string(id));
  }
  SetLanguage(2);
  EXPECT_EQ(store.GetStoreInfosByID(1)->GetName(), "Unlock Miss Frog");
  EXPECT_EQ(store.GetStoreInfosByID(2)->GetName(), "解锁英雄\n海盗先生") << "a Chinese form only";
  SetLanguage(1);
  EXPECT_EQ(store.GetStoreInfosByID(1)->GetName(), "解鎖怪獸\n青蛙小姐");
}

TEST_F(ChestsStoreAndRewardsTest, SignInDays) {
  const DailyRewardsConfig& days = *Hub().m_DailyRewardsConfig;
  ASSERT_EQ(days.GetDailyRewardsInfos().size(), 21u);
  EXPECT_EQ(days.GetDailyRewardsInfosByID(0), nullptr);
  EXPECT_EQ(days.GetDailyRewardsInfosByID(22), nullptr) << "a counter of 22 or more claims nothing";
  // idx is the number within a run of days and starts again at 1 on day 15, so day 21 has idx 7.
  // Rows of type R have neither an amount text nor an icon.
  struct Case {
    int id, idx;
    RewardType type;
    int value;
    const char* num;
    const char* icon;  // null: no icon
    const char* desc;
  };
  const Case cases[] = {
      {1, 1, RewardType::M, 5, "5", "Art/Common/Red Potion3", "5个魔法瓶"},
      {2, 2, RewardType::M, 10, "10", "Art/Common/Red Potion3", "10个魔法瓶"},
      {3, 3, RewardType::R, 103, "", nullptr, "解锁女法师皮肤"},
      {5, 5, RewardType::G, 3600, "1H", "Art/Common/Golden Coin", "1小时金币收益"},
      {10, 10, RewardType::R, 104, "", nullptr, "解锁角斗士皮肤"},
      {14, 14, RewardType::G, 3600, "1H", "Art/Common/Golden Coin", "1小时金币收益"},
      {15, 1, RewardType::M, 5, "5", "Art/Common/Red Potion3", "5个魔法瓶"},
      {21, 7, RewardType::M, 10, "10", "Art/Common/Red Potion3", "10个魔法瓶"},
  };
  // The descriptions below stay Chinese under language 2, which shows that they have no English
  // form.
  SetLanguage(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const DailyRewardsInfo& day = *days.GetDailyRewardsInfosByID(c.id);
    EXPECT_EQ(day.Idx, c.idx);
    EXPECT_EQ(day.Type, c.type);
    EXPECT_EQ(day.Value, c.value);
    EXPECT_EQ(day.Num, c.num);
    EXPECT_EQ(day.GetDesc(), c.desc);
    if (c.icon) {
      ASSERT_NE(day.Icon, nullptr);
      EXPECT_EQ(day.Icon->path(), c.icon);
    } else {
      EXPECT_EQ(day.Icon, nullptr);
    }
  }
  // A row without an icon must skip the lookup; joining an empty name to the folder would leave
  // this bare path among the misses.
  for (const auto& miss : engine::Resources::Misses()) EXPECT_NE(miss.path, "Art/Common/") << "no empty icon name was looked up";
}

TEST_F(ChestsStoreAndRewardsTest, GoldenCoinRewardsAndTheWeightedPick) {
  const DevilsEyeConfig& rewards = *Hub().m_DevilsEyeConfig;
  ASSERT_EQ(rewards.GetDevilsEyes().size(), 5u);
  EXPECT_EQ(rewards.GetDevilsEyeByID(6), nullptr);
  int weights = 0;
  for (const auto& [id, row] : rewards.GetDevilsEyes()) {
    weights += row.Pro;
    EXPECT_EQ(row.Type, DevilsEyeType::CoinTimer);
    EXPECT_EQ(row.Icon, nullptr);
  }
  // The weights add up to 99 and not to 100, which is why a draw of 100 finds no row below.
  EXPECT_EQ(weights, 99);
  SetLanguage(2);
  EXPECT_EQ(rewards.GetDevilsEyeByID(5)->GetName(), "Every Dog Has His Day");
  // The seconds in the text are the row's own value.
  EXPECT_EQ(rewards.GetDevilsEyeByID(5)->GetDesc(), "180s mines output");
  EXPECT_EQ(rewards.GetDevilsEyeByID(4)->Value1, 90);

  struct Case {
    int draw;
    int id;  // 0: none
  };
  // A draw goes to the first row whose running total of weights reaches it. The totals are 70, 90,
  // 96, 98 and 99, so each pair of draws stands on the two edges of a row: 70 still gives row 1
  // and 71 already row 2.
  const Case cases[] = {{1, 1}, {70, 1}, {71, 2}, {90, 2}, {91, 3}, {96, 3}, {97, 4}, {98, 4}, {99, 5}, {100, 0}};
  for (const Case& c : cases) {
    const DevilsEyeInfo* row = rewards.GetDevilsEyeByPro(c.draw);
    // Null is turned into 0, which is no row's id, so one comparison covers both outcomes.
    EXPECT_EQ(row ? row->ID : 0, c.id) << c.draw;
  }
}

}  // namespace
