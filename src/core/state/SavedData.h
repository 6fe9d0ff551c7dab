#pragma once
// The whole persistent state of one player. Members are declared in the order of
// the save document; members that nothing reads yet are added in their place as
// their features arrive.

#include <string>

#include "buffs/BuffData.h"
#include "config/AchievementData.h"
#include "config/BattleData.h"
#include "config/BuildingData.h"
#include "config/BuildingStatisticsData.h"
#include "config/ChestData.h"
#include "config/EquipmentData.h"
#include "config/EquipmentType.h"
#include "config/InheritData.h"
#include "config/MedalData.h"
#include "config/MonsterData.h"
#include "config/MonsterStatisticsData.h"
#include "config/RolesData.h"
#include "config/TaskData.h"
#include "config/UnlockType.h"
#include "core/state/CoinType.h"
#include "core/state/SettingType.h"
#include "core/state/StatisticType.h"
#include "platform/base/OrderedMap.h"

class SavedData {
 public:
  // A name the player chose; empty in a new save.
  std::string PlayerName;
  // The player level; picks the level bracket of equipment drawn from chests.
  int PlayerLevel = 0;
  // Ascensions made so far.
  int MagicArrayNum = 0;
  // Rewarded ads watched, held at 10000.
  int ShowADCount = 0;
  // Best single result and total of all results of each arcade game.
  int TessmoveNum = 0;
  int TessmoveSum = 0;
  int TwinBallsNum = 0;
  int TwinBallsSum = 0;
  int FifteenPuzlzeNum = 0;
  int FifteenPuzlzeSum = 0;
  int SmashOutNum = 0;
  int SmashOutSum = 0;
  double CombatAttNum = 0;
  double BluePotion2 = 0;
  double GreenPotion2 = 0;
  double Ham = 0;
  engine::OrderedMap<CoinType, double> Coins;
  engine::OrderedMap<int, InheritData> InheritDatas;
  // Achievement records by kind, then id, in the table's group and row order.
  engine::OrderedMap<UnlockType, engine::OrderedMap<int, AchievementData>> AchievementDatas;
  engine::OrderedMap<SettingType, int> Settings;
  // Volume (0 to 100) and mute switch (0: on) of the golden-coin popup sound.
  float SettingsDevilsEyeVolume = 100;
  int SettingsDevilsEyeMusic = 0;
  BattleData BattleDatas;
  engine::OrderedMap<StatisticType, int> Statistics;
  // The set key of the complete equipment set, or empty when no set is complete.
  std::string EquipmentSuitLevel;
  // The worn item of each slot, Weapons to Boots; an empty ID is an empty slot.
  engine::OrderedMap<EquipmentType, EquipmentData> EquipmentDatas;
  engine::OrderedMap<int, RolesData> RoleDatas;
  engine::OrderedMap<int, BuildingStatisticsData> BuildingStatisticsDatas;
  engine::OrderedMap<int, MonsterStatisticsData> MonsterStatisticsDatas;
  // Equipment chests held, by chest kind.
  engine::OrderedMap<int, ChestData> ChestDatas;
  // Equipment chests opened.
  int ChestsOpenNum = 0;
  // The novice tasks given so far, in the order given; the last is the current one.
  engine::OrderedMap<int, TaskData> TaskDatas;
  engine::OrderedMap<int, MedalData> MedalDatas;
  // Gold per second of all mines together.
  double BuildingsProduceSum = 0;
  engine::OrderedMap<int, BuildingData> BuildingDatas;
  engine::OrderedMap<int, MonsterData> MonsterDatas;
  engine::OrderedMap<int, BuffData> BuffDatas;

  // The counter of that kind; -999 when the save has no entry for it.
  int GetStatistics(StatisticType type) const {
    const int* value = Statistics.Get(type);
    return value ? *value : -999;
  }

  // Null for a task or medal without a record.
  TaskData* GetTaskDatasByID(int id) { return TaskDatas.Get(id); }
  MedalData* GetMedalDataByID(int id) { return MedalDatas.Get(id); }
  // The record of the most recently given task; null before the first.
  TaskData* CheckTaskEnd() {
    auto* last = TaskDatas.AtIndex(static_cast<std::ptrdiff_t>(TaskDatas.size()) - 1);
    return last ? &last->second : nullptr;
  }
};
