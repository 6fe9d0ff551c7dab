/*
 * Starts from the save of a new game and overwrites it in place, first the single fields with
 * literals, then the maps row by row. Most map values come from one running counter, whose
 * remainders choose states, sizes and levels, so no random source is involved. The counter runs on
 * from loop to loop: moving a loop, adding a call to it or adding a table row shifts the values
 * that follow, and the stored fixture then no longer matches. Keys that stand for no real entry
 * are passed over without using up a number.
 */
#pragma once
// A save of a long game, built from the tables as a new game and then played
// far: every table row has its record, every map is filled, values of every
// size and texts that need every escape. The fixture late-game-save.json is its
// upload text; the save-JSON benchmark reads that file.

#include <cmath>
#include <string>

#include "config/GameConfig.h"
#include "core/state/SavedData.h"

// The hub is read for the task table alone, so its m_TaskConfig must be set before the call.
inline SavedData LateGameSave(const GameConfig& hub) {
  SavedData save;
  // Init and CheckData come first because most loops below change records that are already there
  // and add none; on a bare SavedData they would have nothing to walk.
  save.Init();
  save.CheckData();
  int n = 0;  // walks every record; its residues pick states and sizes
  const auto next = [&n] { return ++n; };
  // The test for 5 goes first, so a number divisible by both counts as U: 35 gives U, 7 gives N, 8
  // gives B.
  const auto state = [](int i) { return i % 5 == 0 ? InfoState::U : i % 7 == 0 ? InfoState::N : InfoState::B; };
  // Doubles from 1E-05 to 1E+30, with fractions that need all fifteen digits.
  const auto big = [](int i) { return std::pow(10.0, i % 36 - 5) * (1.0 + 1.0 / (3.0 + i % 11)); };

  save.DataOrder = 4821;
  save.IsGameState = GameState::StartGame;
  save.OpenID = "qPzV3kLm1bT8wR1nYc0aHg==";
  // Holds quotes, a backslash, a newline, two other control characters and UTF-8 sequences of two,
  // three and four bytes. A hex escape takes in all hex digits that follow it, so take care when
  // adding text right after one.
  save.PlayerName = "Tom \"Two\" Wick\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\nthe 2nd\\\a\x01";
  save.PlayerLevel = 87;
  save.PlayerExp = 1.2345678901234567e21;
  save.FirstStartTimer = 1690000000;
  save.LastStartTimer = 1700000000;
  save.AccumulatedGameTimer = 2592000;
  save.LastSavedTimer = 1700003600;
  save.MagicArrayNumUpTimer = 1699000000;
  save.MagicArrayNum = 48;
  save.MagicCoinCurrent = 17;
  save.MagicCoinHistory = 3120;
  save.GoldenCoinHistory = 3.3e22;
  save.DoubleSpeedTimer = 1700007200;
  save.GameMatchTimer = 86400;
  save.GameMatchMagicCoinTimer = 3600;
  save.GoldSwitchTimer = 1700001800;
  save.CandyBarStartTimer = 1700003000;
  save.ShiningVeilTimer = 1700000900;
  save.ResearchTimer = 1700001800;
  save.GameFestival10019Exp = 98765.4321;
  save.PaperCountDay = save.ExclusiveCountDay = 311;
  save.ShowADCount = 10000;
  save.ReceiveADCount = 9995;
  save.ADGameOffLineDay = save.ADGameDoubleSpeedDay = save.ADPhilanthropistDay = save.ADCarnivalDay = 311;
  save.ADDevilsEyeDay = save.ADGGameMatchDay = save.GoldenKeyADDay = save.GameMatchGoldenKeyDay = 311;
  save.ADGameOffLineDayCount = 8;
  save.ADGameDoubleSpeedDayCount = 32;
  save.ADPhilanthropistDayCount = 10;
  save.AD_Carnival_Num = 5;
  save.AD_DevilsEye_Num = 5;
  save.ADGGameMatchCount = 12;
  save.GoldenKeyADDayCount = 3;
  save.ChestMaxNum1 = 15;
  save.ChestMaxNum2 = 9;
  save.TessmoveScoreDay = save.TwinBallsScoreDay = save.FifteenPuzlzeScoreDay = save.SmashOutScoreDay = 311;
  save.TessmoveScoreDayCount = 5;
  save.TessmoveScore = 9;
  save.TessmoveNum = 340;
  save.TessmoveSum = 5120;
  save.TwinBallsScoreDayCount = 2;
  save.TwinBallsScore = 77;
  save.TwinBallsNum = 77;
  save.TwinBallsSum = 901;
  save.FifteenPuzlzeScoreDayCount = 1;
  save.FifteenPuzlzeScore = 3;
  save.FifteenPuzlzeNum = 12;
  save.FifteenPuzlzeSum = 40;
  save.SmashOutScoreDayCount = 4;
  save.SmashOutScore = 48;
  save.SmashOutNum = 2048;
  save.SmashOutSum = 30000;
  save.CombatAttNum = 1e9 / 3;
  // Above 2^53 a double can't hold each integer: this one is stored as 123456789012345680. The
  // fifteen nines of the next line are held exactly.
  save.BluePotion2 = 123456789012345678.0;
  save.GreenPotion2 = 999999999999999;
  save.Ham = 1e-5;
  save.GoldenKey = 14;

  // Empty and End stay at 0, as in play.
  const auto inPlay = [](auto key) { return key != decltype(key)::Empty && key != decltype(key)::End; };
  for (auto& [type, coins] : save.Coins)
    if (inPlay(type)) coins = big(next());
  for (auto& [id, node] : save.InheritDatas) node.S = state(next());
  for (auto& [type, group] : save.AchievementDatas)
    for (auto& [id, achievement] : group) {
      // Drawn once and used twice, so state and reward type go together: 20 gives U and type 1, 21
      // gives N and type 2.
      const int i = next();
      achievement.S = state(i);
      achievement.T = static_cast<RewardType>(1 + i % 4);
    }
  save.Settings.at(SettingType::Language) = 2;
  save.Settings.at(SettingType::NumericalUnits) = 1;
  save.Settings.at(SettingType::BGMusic) = 1;
  save.Settings.at(SettingType::VolumeMusic) = 80;
  save.Settings.at(SettingType::GameBGIdx) = 3;
  save.Settings.at(SettingType::GameMusicIdx) = 2;
  save.Settings.at(SettingType::GameGoldMusicIdx) = 1;
  save.SettingsMonsters = 1;
  save.SettingsDevilsEyeVolume = 33.3f;
  save.SettingsFpsUnits = 3;
  save.SettingsVibrate = 0;
  save.BattleDatas = BattleData{412, 380, 2, 900, 411, 489};
  for (auto& [type, counter] : save.Statistics)
    if (inPlay(type)) counter = next() * 1013;
  save.EquipmentSuitLevel = "5_Gold";
  for (auto& [slot, item] : save.EquipmentDatas) {
    item.ID = "5_" + std::string(engine::EnumToName(slot));
    item.Level = 5;
    item.Type = slot;
    item.QualityType = EquipmentQualityType::Gold;
    // Both attributes grow with the slot's number, so the slots differ: slot number 3 gets 0.28
    // and 0.028.
    item.Attributes.insert_or_assign(1, 0.25 + 0.01 * engine::EnumInt(slot));
    item.Attributes.insert_or_assign(2, 0.025 + 0.001 * engine::EnumInt(slot));
  }
  for (auto& [id, hero] : save.RoleDatas) {
    const int i = next();
    // Different divisors keep the numbers from moving in step: 151 gives 351, 7, 0 and 1.
    hero = RolesData{id == 101 ? InfoState::Use : InfoState::U, 200 + i, i % 36, i % 151, i % 50};
  }
  for (auto& [id, quality] : save.BuildingStatisticsDatas) quality.Q = next() % 40;
  for (auto& [uid, form] : save.MonsterStatisticsDatas) {
    const int i = next();
    form.S = InfoState::U;
    form.L = i % 101;
    form.L1 = i % 121;
    form.L2 = (i * 7) % 121;
    form.C1 = i * 3;
    form.C2 = i * 5;
  }
  for (auto& [kind, chest] : save.ChestDatas) chest = ChestData{1, 240, next() % 12};
  save.ChestsOpenNum = 3120;
  for (const auto& [id, task] : hub.m_TaskConfig->GetTaskInfos())
    save.TaskDatas.Add(id, TaskData{id, static_cast<double>(next()), InfoState::B});
  // Braces evaluate their items from left to right, so state(n) sees the number next() has just
  // drawn. Parentheses would not promise that order.
  for (auto& [id, medal] : save.MedalDatas) medal = MedalData{next() % 3, state(n)};
  save.BluePotion2ProduceSum = 2.5e6;
  save.GreenPotion2ProduceSum = 2083.5;
  save.HamProduceSum = 0.333333333333333;
  save.BuildingsProduceSum = 7.77e24;
  save.ExpProduceSum = 1500;
  for (int buff = 70586; buff <= 70589; ++buff) save.BuffNum.Add(buff, buff == 70587 ? 47 : -1);
  for (int buff = 71023; buff <= 71026; ++buff) save.BuffNum.Add(buff, -1);
  for (auto& [id, mine] : save.BuildingDatas) {
    const int i = next();
    // The offset of 17 sets the two amounts many powers of ten apart: for 1 they are near 1E-04
    // and 1E+13.
    mine = BuildingData{3000 - i, big(i), big(i + 17)};
  }
  for (auto& [id, monster] : save.MonsterDatas) {
    const int i = next();
    monster = MonsterData{big(i), i * 12345, 1.1, (i % 30) / 3.0};
  }
  for (auto& [id, buff] : save.BuffDatas) buff.S = state(next());
  // Slots divisible by 3 stay empty and draw no number, so zeros stand among the large amounts.
  for (auto& [slot, gold] : save.ChestMonster) gold = slot % 3 == 0 ? 0 : big(next());
  for (auto& [type, value] : save.GameDatas)
    if (inPlay(type)) value = next() % 300;
  return save;
}
