/*
 * Checks how the item-side records of a save are built: equipment slots, chest stock, medals and
 * tasks. The free functions are called first on plain maps and tables, then the last test goes
 * through the lookups of the current player's save. The maps are insertion-ordered, so positions
 * are checked as well as keys.
 */
#include "core/PlayerStateFixture.h"
#include "core/state/SaveRecordsItems.h"

namespace {

const GameConfig& Hub() { return *GameConfig::Instance; }

using SaveRecordsItemsTest = PlayerStateTest;

TEST_F(SaveRecordsItemsTest, ANewGameHasSixEmptySlots) {
  const auto slots = NewEquipmentRecords();
  ASSERT_EQ(slots.size(), 6u);
  // Slots must come in enum order with values 1 to 6, so the counter checks both the key and its
  // position.
  int key = 1;
  for (const auto& [slot, data] : slots) {
    EXPECT_EQ(engine::EnumInt(slot), key++);
    EXPECT_EQ(data.ID, "");
    EXPECT_TRUE(data.Attributes.empty());
  }
  EXPECT_EQ(slots.AtIndex(0)->first, EquipmentType::Weapons);
  EXPECT_EQ(slots.AtIndex(5)->first, EquipmentType::Boots);
}

TEST_F(SaveRecordsItemsTest, ANewGameStartsWithFiveCommonAndThreeRareChests) {
  const auto stock = NewChestRecords(*Hub().m_ChestConfig);
  ASSERT_EQ(stock.size(), 2u);
  EXPECT_EQ(stock.at(1).Num, 5);
  EXPECT_EQ(stock.at(2).Num, 3);
  for (const auto& [id, record] : stock) {
    EXPECT_EQ(record.Level, 1);
    EXPECT_EQ(record.Timer, 0);
  }

  // A table with a third kind shows that the record count follows the table, while the starting
  // stock covers kinds 1 and 2 alone.
  ChestConfig longer;
  longer.Init();
  longer.InitChests(3, "宝箱", 240);
  const auto three = NewChestRecords(longer);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three.at(3).Num, 0) << "a later kind starts empty";
}

TEST_F(SaveRecordsItemsTest, MissingMedalsGetRecordsAndClaimedOnesStay) {
  engine::OrderedMap<int, MedalData> records;
  AddMissingMedalRecords(records, *Hub().m_MedalConfig);
  ASSERT_EQ(records.size(), 31u);
  for (const auto& [id, record] : records) {
    EXPECT_EQ(record.S, InfoState::N) << id;
    EXPECT_EQ(record.LV, 0);
  }
  EXPECT_EQ(records.AtIndex(0)->first, 50001) << "table order";

  engine::OrderedMap<int, MedalData> loaded;
  // One medal of the table is already claimed, so 30 of its 31 are missing: 2 loaded + 30 added =
  // 32 records.
  loaded.Add(50011, MedalData{0, InfoState::U});
  loaded.Add(99999, MedalData{});  // a medal the table no longer has
  AddMissingMedalRecords(loaded, *Hub().m_MedalConfig);
  EXPECT_EQ(loaded.size(), 32u);
  EXPECT_EQ(loaded.AtIndex(0)->first, 50011) << "loaded records first, the missing ones after them";
  EXPECT_EQ(loaded.at(50011).S, InfoState::U);
  EXPECT_TRUE(loaded.contains(99999));
  // Positions 0 and 1 hold the loaded records, so the first appended medal is at 2.
  EXPECT_EQ(loaded.AtIndex(2)->first, 50001);
}

TEST_F(SaveRecordsItemsTest, TaskAndMedalLookups) {
  SavedData& save = *UserControl::Instance->SData;
  EXPECT_EQ(save.CheckTaskEnd(), nullptr) << "a new game holds no tasks";
  EXPECT_EQ(save.GetTaskDatasByID(1), nullptr);
  save.TaskDatas.Add(1, TaskData{1, 1, InfoState::U});
  save.TaskDatas.Add(2, TaskData{2, 0, InfoState::N});
  // The last entry by insertion is returned, whatever its state.
  EXPECT_EQ(save.CheckTaskEnd()->ID, 2) << "the task given last";
  EXPECT_EQ(save.GetTaskDatasByID(1)->State, InfoState::U);
  EXPECT_EQ(save.GetMedalDataByID(50001), nullptr);
  AddMissingMedalRecords(save.MedalDatas, *Hub().m_MedalConfig);
  EXPECT_EQ(save.GetMedalDataByID(50001)->S, InfoState::N);
}

}  // namespace
