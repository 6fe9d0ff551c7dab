/*
 * Checks the whole save document: its constructed values, the values of a new game, its accessors,
 * and the completion and repair done after loading. Init fills a save as for a first start, while
 * CheckData adds what is missing, corrects bad values and stamps the start time. Both depend on
 * the configuration tables and the current player's server clock, which the fixture sets up first.
 * The repair tests damage a save, call CheckData and then compare it with what a new game would
 * hold.
 */
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "platform/base/AppSettings.h"

namespace {

// Gives a test a complete new game. The tests may erase or overwrite records freely, as SetUp
// builds another player state for the next one.
class SavedDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // Settings and tables come before the player state, because the new game's records are derived
    // from the tables.
    engine::AppSettings::Load(std::string(BRINDLEWICK_SOURCE_DIR) + "/app-settings.json");
    hub = CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
  }
  SavedData& Save() { return *user->SData; }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
};

TEST(SavedData, ConstructionValues) {
  // No configuration or player exists here: construction alone must give these values, and the
  // maps stay empty until Init or CheckData fills them.
  const SavedData save;
  EXPECT_EQ(save.IsGameState, GameState::Empty);
  EXPECT_EQ(save.AD_Carnival_Num, 1);
  EXPECT_EQ(save.AD_DevilsEye_Num, 1);
  EXPECT_EQ(save.ChestMaxNum1, 12);
  EXPECT_EQ(save.ChestMaxNum2, 8);
  EXPECT_EQ(save.SettingsDevilsEyeVolume, 100.0f);
  EXPECT_EQ(save.SettingsVibrate, 1);
  EXPECT_EQ(save.BattleDatas.L, 1);
  EXPECT_EQ(save.BattleDatas.RL, 1);
  EXPECT_EQ(save.BattleDatas.AD, 1);
  // The version is optional, so a save that was never initialized differs from one with an empty
  // version text.
  EXPECT_FALSE(save.Version.has_value());
  EXPECT_TRUE(save.Coins.empty());
  EXPECT_TRUE(save.BuffDatas.empty());
}

TEST_F(SavedDataTest, ANewGameHasTheValuesOfTheFirstStart) {
  EXPECT_EQ(Save().Version, "1.0.0");
  EXPECT_EQ(Save().Settings.at(SettingType::Language), 0) << "not chosen yet, then the first language";
  EXPECT_EQ(Save().Settings.at(SettingType::FullscreenMode), 1);
  EXPECT_EQ(Save().Settings.at(SettingType::VolumeMusic), 100);
  EXPECT_EQ(Save().RoleDatas.at(101).State, InfoState::Use);
  EXPECT_EQ(Save().RoleDatas.at(102).State, InfoState::U);
  EXPECT_EQ(Save().RoleDatas.at(103).State, InfoState::N);
  for (const auto& [id, hero] : Save().RoleDatas) EXPECT_EQ(hero.L, 1) << id;
  EXPECT_EQ(Save().InheritDatas.at(7001).S, InfoState::U);
  EXPECT_EQ(Save().InheritDatas.at(7002).S, InfoState::N);
  EXPECT_EQ(Save().ChestDatas.at(1).Num, 5);
  EXPECT_EQ(Save().ChestDatas.at(2).Num, 3);
  ASSERT_EQ(Save().ChestMonster.size(), 10u);
  // Monster slots are numbered from 1 to 10, not from 0; a later test relies on that range when
  // keys are dropped.
  for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(Save().ChestMonster.at(slot), 0.0);
  EXPECT_EQ(Save().GetGameData(GameDataType::MinGameCarnivalTimer), 300.0);
  ASSERT_EQ(Save().EquipmentDatas.size(), 6u);
  EXPECT_EQ(Save().EquipmentDatas.AtIndex(0)->first, EquipmentType::Weapons);
  EXPECT_TRUE(Save().TaskDatas.empty()) << "a new player starts in the tutorial";
  EXPECT_TRUE(Save().CurrencyDatas.empty());
  EXPECT_TRUE(Save().BuffNum.empty());

  // One record per table row.
  EXPECT_EQ(Save().InheritDatas.size(), 363u);
  EXPECT_EQ(Save().BuffDatas.size(), 1551u);
  EXPECT_EQ(Save().MedalDatas.size(), 31u);
  EXPECT_EQ(Save().RoleDatas.size(), 10u);
  EXPECT_EQ(Save().BuildingDatas.size(), 20u);
  EXPECT_EQ(Save().BuildingStatisticsDatas.size(), 20u);
  EXPECT_EQ(Save().MonsterDatas.size(), hub->m_MonstersConfig->GetMonsterInfos().size());
  // The key joins the monster ID and a two-digit form index: 2001 * 100 + 2 = 200102.
  EXPECT_EQ(Save().MonsterStatisticsDatas.at(200102).ID, 2001);
  EXPECT_EQ(Save().MonsterStatisticsDatas.at(200102).Idx, 2);
  EXPECT_EQ(Save().BuffDatas.AtIndex(0)->first, 3001) << "the catalogue's group order";

  // Every key of the four keyed maps, Empty and End included.
  EXPECT_EQ(Save().Coins.size(), 7u);
  EXPECT_EQ(Save().Settings.size(), 15u);
  EXPECT_EQ(Save().Statistics.size(), 7u);
  EXPECT_EQ(Save().GameDatas.size(), 12u);
  // A stored 0 is expected here. A key the map lacks would answer -999, so this also proves that
  // the End entry exists.
  EXPECT_EQ(Save().GetStatistics(StatisticType::End), 0);
  EXPECT_EQ(Save().GetGameData(GameDataType::End), 0.0);
}

TEST_F(SavedDataTest, StampsComeFromTheServerClock) {
  SavedData save;
  user->m_Timestamp.SetTime(1700000000);
  // Init takes its stamps from the clock set above. LastStartTimer stays 0, because CheckData is
  // what writes it.
  save.Init();
  EXPECT_EQ(save.FirstStartTimer, 1700000000);
  EXPECT_EQ(save.MagicArrayNumUpTimer, 1700000000);
  EXPECT_EQ(save.LastStartTimer, 0);
  user->m_Timestamp.SetTime(1700000500);
  // Run 500 seconds later, the check moves the last start and must leave the first start alone.
  save.CheckData();
  EXPECT_EQ(save.LastStartTimer, 1700000500);
  EXPECT_EQ(save.FirstStartTimer, 1700000000);
}

TEST_F(SavedDataTest, Accessors) {
  SavedData& save = Save();
  // The first call creates the marker with -1; the second finds it present and changes nothing.
  save.SetBuffNum(70586, -1);
  save.SetBuffNum(70586, 4);
  EXPECT_EQ(save.BuffNum.at(70586), -1) << "an existing marker is never overwritten";
  EXPECT_TRUE(save.CheckBuffNum(70586));
  EXPECT_TRUE(save.CheckBuffNum(70587)) << "no marker";
  // The marker holds the round of the drop. Equal to the current MagicArrayNum it blocks the buff;
  // -1 or no marker lets it through.
  save.BuffNum.at(70586) = save.MagicArrayNum;
  EXPECT_FALSE(save.CheckBuffNum(70586)) << "dropped in this round";

  // Each call raises a maximum by one. Kind 1 goes from 12 to 13; kinds 2 and 3 share the second
  // maximum, which goes from 8 to 10.
  save.SetChestMaxNum(1);
  save.SetChestMaxNum(2);
  save.SetChestMaxNum(3);
  EXPECT_EQ(save.GetChestMaxNum(1), 13);
  EXPECT_EQ(save.GetChestMaxNum(2), 10);
  // An unknown kind reads the second maximum too, so 7 answers the same 10 as kind 2.
  EXPECT_EQ(save.GetChestMaxNum(7), 10);

  save.MagicCoinCurrent = 5;
  // A price above the balance is refused without taking a part of it; a price equal to the balance
  // is accepted and leaves 0.
  EXPECT_FALSE(save.DelMagicCoinCurrent(5.5));
  EXPECT_EQ(save.MagicCoinCurrent, 5);
  EXPECT_TRUE(save.DelMagicCoinCurrent(5));
  EXPECT_EQ(save.MagicCoinCurrent, 0);

  save.AddStatistics(StatisticType::ClickNum, 3);
  save.AddStatistics(StatisticType::ClickNum, 2);
  EXPECT_EQ(save.GetStatistics(StatisticType::ClickNum), 5);
  save.SetStatistics(StatisticType::ClickNum, 1);
  EXPECT_EQ(save.GetStatistics(StatisticType::ClickNum), 1);

  save.SetGameData(GameDataType::GameAutoBattleSecondTime, 1.5);
  // 1.5 + 1 = 2.5, then the timer call takes one off, which brings the value back to 1.5.
  save.AddGameData(GameDataType::GameAutoBattleSecondTime, 1);
  save.SetGameDataTimer(GameDataType::GameAutoBattleSecondTime);
  EXPECT_EQ(save.GetGameData(GameDataType::GameAutoBattleSecondTime), 1.5);
  save.SetGameDataTimer(GameDataType::GameSeason);
  EXPECT_EQ(save.GetGameData(GameDataType::GameSeason), 0.0) << "a timer at 0 stays";

  // Keys the maps lack: nothing changes and lookups answer -999.
  save.Statistics.erase(StatisticType::ClickNum);
  save.GameDatas.erase(GameDataType::GameSeason);
  save.AddStatistics(StatisticType::ClickNum, 1);
  save.SetGameData(GameDataType::GameSeason, 9003);
  save.SetGameDataTimer(GameDataType::GameSeason);
  EXPECT_EQ(save.GetStatistics(StatisticType::ClickNum), -999);
  EXPECT_EQ(save.GetGameData(GameDataType::GameSeason), -999.0);
  EXPECT_FALSE(save.Statistics.contains(StatisticType::ClickNum));
}

TEST_F(SavedDataTest, ALoadedSaveIsCompletedAndItsRecordsRepaired) {
  SavedData& save = Save();
  // Level 0 is below the lowest hero level and must come back as 1.
  save.RoleDatas.at(104).L = 0;
  save.MonsterStatisticsDatas.at(200101).S = InfoState::U;
  // From here on records are removed one by one, so the check has to complete maps that are partly
  // filled, not empty ones.
  save.InheritDatas.erase(7386);
  save.BuffDatas.erase(3001);
  save.MedalDatas.erase(50001);
  save.RoleDatas.erase(110);
  save.MonsterStatisticsDatas.erase(200100);
  save.AchievementDatas.erase(UnlockType::CumulativeLogin);
  // Buying 7001 is what opens 7004 at the end of this test.
  save.InheritDatas.at(7001).S = InfoState::B;

  save.CheckData();
  EXPECT_EQ(save.RoleDatas.at(104).L, 1);
  EXPECT_EQ(save.MonsterStatisticsDatas.at(200101).S, InfoState::N) << "the effect recalculation unlocks forms";
  // The map holds 363 records again, so index 362 is the last place. The new game's order is not
  // restored; the re-added record goes to the end.
  EXPECT_EQ(save.InheritDatas.AtIndex(362)->first, 7386) << "missing records follow the loaded ones";
  EXPECT_EQ(save.BuffDatas.AtIndex(1550)->first, 3001);
  EXPECT_EQ(save.MedalDatas.AtIndex(30)->first, 50001);
  EXPECT_EQ(save.RoleDatas.at(110).State, InfoState::N);
  EXPECT_EQ(save.RoleDatas.at(110).L, 1);
  EXPECT_EQ(save.MonsterStatisticsDatas.at(200100).ID, 2001);
  EXPECT_EQ(save.AchievementDatas.at(UnlockType::CumulativeLogin).size(), 9u);
  // The pass needs the records to exist, so running it before the completion could miss a node
  // that had just been added.
  EXPECT_EQ(save.InheritDatas.at(7004).S, InfoState::U) << "the unlock pass runs after the completion";
}

// A document may lack whole maps or entries of them: they come back as a new
// game or a new run has them, so no operation finds a record missing.
TEST_F(SavedDataTest, MissingMapsAndEntriesAreRebuilt) {
  SavedData save;
  // The stock of 2 differs from the 5 of a new game, so a rebuilt record would show up below.
  save.ChestDatas.Add(1, ChestData{1, 40, 2});
  save.EquipmentDatas.Add(EquipmentType::Belt, EquipmentData{});
  save.EquipmentDatas.at(EquipmentType::Belt).ID = "3_Belt";
  save.Settings.Add(SettingType::Language, 2);
  save.GameDatas.Add(GameDataType::GameSeason, 9003);
  // The other maps are still empty here, as Init was never called on this save; the check alone
  // has to fill them.
  save.CheckData();

  EXPECT_EQ(save.BuildingDatas.size(), 20u);
  EXPECT_EQ(save.BuildingStatisticsDatas.size(), 20u);
  EXPECT_EQ(save.MonsterDatas.size(), hub->m_MonstersConfig->GetMonsterInfos().size());
  EXPECT_EQ(save.BuffDatas.size(), 1551u);
  EXPECT_EQ(save.ChestMonster.size(), 10u);
  EXPECT_EQ(save.ChestDatas.at(1).Num, 2) << "a present record stays as it is";
  EXPECT_EQ(save.ChestDatas.at(2).Num, 3);
  EXPECT_EQ(save.EquipmentDatas.size(), 6u);
  // In a new game the weapon slot is first. Here the loaded belt keeps position 0 and the five
  // missing slots follow it.
  EXPECT_EQ(save.EquipmentDatas.AtIndex(0)->second.ID, "3_Belt");
  EXPECT_EQ(save.Settings.at(SettingType::Language), 2);
  EXPECT_EQ(save.Settings.at(SettingType::VolumeMusic), 100);
  // The loaded season survives while the missing timer beside it gets its starting value of 300.
  EXPECT_EQ(save.GetGameData(GameDataType::GameSeason), 9003.0);
  EXPECT_EQ(save.GetGameData(GameDataType::MinGameCarnivalTimer), 300.0);
  EXPECT_EQ(save.Coins.size(), 7u);
  EXPECT_EQ(save.GetStatistics(StatisticType::ClickNum), 0);
}

// Read values that index a list are brought into range; keys without a table
// entry are dropped.
TEST_F(SavedDataTest, ReadIndicesAreBroughtIntoRange) {
  SavedData& save = Save();
  // Settings out of range go back to 0 and not to the nearest valid index: 7, -2 and 4 all become
  // 0, while 3 is valid for the music index and stays.
  save.Settings.at(SettingType::Language) = 7;
  save.Settings.at(SettingType::GameBGIdx) = -2;
  save.Settings.at(SettingType::GameMusicIdx) = 3;
  save.Settings.at(SettingType::GameGoldMusicIdx) = 4;
  save.ChestDatas.Add(9, ChestData{});
  // Slots 0 and 11 lie just outside the range 1 to 10, one on each side.
  save.ChestMonster.Add(11, 500.0);
  save.ChestMonster.Add(0, 500.0);
  save.ChestMonster.at(3) = 250;
  // Levels are clamped to the nearest bound, unlike the settings: 99 becomes 35, -1 becomes 0 and
  // 500 becomes 120.
  save.RoleDatas.at(101).QL = 99;
  save.RoleDatas.at(101).AL = -1;
  save.RoleDatas.at(102).L = -4;
  save.MonsterStatisticsDatas.at(200100).L1 = 500;
  // A building may stand at level 0, so -3 becomes 0, while heroes and the battle level start at
  // 1.
  save.BuildingDatas.at(1001).L = -3;
  save.BattleDatas.L = 0;

  save.CheckData();
  EXPECT_EQ(save.Settings.at(SettingType::Language), 0);
  EXPECT_EQ(save.Settings.at(SettingType::GameBGIdx), 0);
  EXPECT_EQ(save.Settings.at(SettingType::GameMusicIdx), 3);
  EXPECT_EQ(save.Settings.at(SettingType::GameGoldMusicIdx), 0);
  EXPECT_FALSE(save.ChestDatas.contains(9));
  EXPECT_FALSE(save.ChestMonster.contains(11));
  EXPECT_FALSE(save.ChestMonster.contains(0));
  EXPECT_EQ(save.ChestMonster.at(3), 250.0);
  EXPECT_EQ(save.RoleDatas.at(101).QL, 35);
  EXPECT_EQ(save.RoleDatas.at(101).AL, 0);
  EXPECT_EQ(save.RoleDatas.at(102).L, 1);
  EXPECT_EQ(save.MonsterStatisticsDatas.at(200100).L1, 120);
  EXPECT_EQ(save.BuildingDatas.at(1001).L, 0);
  EXPECT_EQ(save.BattleDatas.L, 1);
}

}  // namespace
