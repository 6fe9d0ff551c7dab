#pragma once
// The whole persistent state of one player, exchanged with the game server as
// one JSON document. Members are declared in the order of that document
// (SaveJsonMembers.h lists them in the same order). Every other part reads and
// writes them in place through UserControl::SData; the save itself builds new
// games, resets a run after an ascension and completes loaded documents.
//
// A map member that a document lacks or holds as null reads as empty, and
// CheckData fills it, so the maps are never missing during play.

#include <optional>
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
#include "core/state/CurrencyData.h"
#include "core/state/GameDataType.h"
#include "core/state/GameState.h"
#include "core/state/SettingType.h"
#include "core/state/StatisticType.h"
#include "platform/base/OrderedMap.h"

class BuffsConfig;

class SavedData {
 public:
  // Server seconds are whole seconds of UserControl::GetTime; a login day is
  // ToolsManager::GetDayOfYear. A day marker holds the login day on which its
  // feature last started a daily count. Switches hold 0 for on.

  // Save and player.
  double DataOrder = 0;  // uploads made of this save, raised just before each
  GameState IsGameState = GameState::Empty;
  std::string OpenID;  // the player's id at the game server, stamped at every load
  std::string Name;
  std::string PlayerName;  // a player-chosen name, compared by two unlock kinds
  int PlayerLevel = 0;
  double PlayerExp = 0;

  // Time stamps (server seconds) and the ascension round.
  int FirstStartTimer = 0;
  int LastStartTimer = 0;
  int AccumulatedGameTimer = 0;  // played seconds in StartGame
  int LastSavedTimer = 0;        // the offline earnings measure the time away from it
  int MagicArrayNumUpTimer = 0;  // the last ascension (or the new game)
  int MagicArrayNum = 0;         // ascensions made so far

  // Magic coins and lifetime gold.
  double MagicCoinCurrent = 0;
  double MagicCoinHistory = 0;
  double GoldenCoinHistory = 0;

  // Feature timers: server seconds at which a feature ends, or game seconds left.
  int DoubleSpeedTimer = 0;
  int GameMatchTimer = 0;
  int GameMatchMagicCoinTimer = 0;
  int GoldSwitchTimer = 0;
  int CandyBarStartTimer = 0;
  int ShiningVeilTimer = 0;
  int ResearchTimer = 0;
  double GameFestival10019Exp = 0;

  // Daily counters: a day marker and the count on that login day.
  int PaperCountDay = 0;
  int ExclusiveCountDay = 0;
  int ShowADCount = 0;
  int ReceiveADCount = 0;
  int ADGameOffLineDay = 0;
  int ADGameOffLineDayCount = 0;
  int ADGameDoubleSpeedDay = 0;
  int ADGameDoubleSpeedDayCount = 0;
  int ADPhilanthropistDay = 0;
  int ADPhilanthropistDayCount = 0;
  int ADCarnivalDay = 0;
  int AD_Carnival_Num = 1;
  int ADDevilsEyeDay = 0;
  int AD_DevilsEye_Num = 1;
  int ADGGameMatchDay = 0;
  int ADGGameMatchCount = 0;
  int GoldenKeyADDay = 0;
  int GoldenKeyADDayCount = 0;

  // Chest capacities of the two chest kinds.
  int ChestMaxNum1 = 12;
  int ChestMaxNum2 = 8;

  // Arcade records: play-counter day and count, points not yet exchanged, best
  // single result and total of all results.
  int TessmoveScoreDay = 0;
  int TessmoveScoreDayCount = 0;
  int TessmoveScore = 0;
  int TessmoveNum = 0;
  int TessmoveSum = 0;
  int TwinBallsScoreDay = 0;
  int TwinBallsScoreDayCount = 0;
  int TwinBallsScore = 0;
  int TwinBallsNum = 0;
  int TwinBallsSum = 0;
  int FifteenPuzlzeScoreDay = 0;
  int FifteenPuzlzeScoreDayCount = 0;
  int FifteenPuzlzeScore = 0;
  int FifteenPuzlzeNum = 0;
  int FifteenPuzlzeSum = 0;
  int SmashOutScoreDay = 0;
  int SmashOutScoreDayCount = 0;
  int SmashOutScore = 0;
  int SmashOutNum = 0;
  int SmashOutSum = 0;

  // Hero resources.
  double CombatAttNum = 0;
  double BluePotion2 = 0;
  double GreenPotion2 = 0;
  double Ham = 0;
  int GoldenKey = 0;
  int GameMatchGoldenKeyDay = 0;

  // Maps, settings and the remaining records.
  engine::OrderedMap<CoinType, double> Coins;
  engine::OrderedMap<int, InheritData> InheritDatas;
  // Achievement records by kind, then id, in the table's group and row order.
  engine::OrderedMap<UnlockType, engine::OrderedMap<int, AchievementData>> AchievementDatas;
  engine::OrderedMap<SettingType, int> Settings;
  int SettingsMonsters = 0;     // switch of the floating numbers over kills
  int SettingsFloatingObj = 0;  // switch of the floating reward texts
  float SettingsDevilsEyeVolume = 100;
  int SettingsDevilsEyeMusic = 0;
  int SettingsFpsUnits = 0;  // 0: 60, 1: 45, 2: 30, 3: 144 frames per second
  int SettingsVibrate = 1;
  BattleData BattleDatas;
  engine::OrderedMap<StatisticType, int> Statistics;
  // The set key of the complete equipment set, or empty when no set is complete.
  std::string EquipmentSuitLevel;
  // The worn item of each slot, Weapons to Boots; an empty ID is an empty slot.
  engine::OrderedMap<EquipmentType, EquipmentData> EquipmentDatas;
  engine::OrderedMap<int, RolesData> RoleDatas;
  engine::OrderedMap<int, BuildingStatisticsData> BuildingStatisticsDatas;
  engine::OrderedMap<int, MonsterStatisticsData> MonsterStatisticsDatas;
  engine::OrderedMap<int, CurrencyData> CurrencyDatas;
  int DecomposeNum = 0;
  // Equipment chests held, by chest kind.
  engine::OrderedMap<int, ChestData> ChestDatas;
  int ChestsOpenNum = 0;
  // The novice tasks given so far, in the order given; the last is the current one.
  engine::OrderedMap<int, TaskData> TaskDatas;
  engine::OrderedMap<int, MedalData> MedalDatas;
  // Per played second at the current challenge level.
  double BluePotion2ProduceSum = 0;
  double GreenPotion2ProduceSum = 0;
  double HamProduceSum = 0;
  // Gold per second of all mines together.
  double BuildingsProduceSum = 0;
  double ExpProduceSum = 0;
  // Festival drop markers: buff id to the round in which it dropped, -1 for never.
  engine::OrderedMap<int, int> BuffNum;
  engine::OrderedMap<int, BuildingData> BuildingDatas;
  engine::OrderedMap<int, MonsterData> MonsterDatas;
  engine::OrderedMap<int, BuffData> BuffDatas;
  // Mimic slots 1 to 10: the gold the slot's mimic holds, 0 for an empty slot.
  engine::OrderedMap<int, double> ChestMonster;
  engine::OrderedMap<GameDataType, double> GameDatas;

  // The app's version text, written once by Init; none before.
  std::optional<std::string> Version;

  // A new game on a freshly constructed save: the stamps, one record per table
  // row, the settings and statistics keys, then Reset.
  void Init();
  // A new run on the same save: the run's records and balances start again;
  // festival buffs that CheckFestival keeps stay bought.
  void Reset();
  // Completes a save after it was read or built: stamps the player and the load
  // time, adds what the tables and the key enumerations promise and the save
  // lacks, and brings read values that index tables into range.
  void CheckData();
  // Whether a bought buff keeps its state through an ascension.
  bool CheckFestival(int id);

  // Drop markers: SetBuffNum adds one only where there is none; CheckBuffNum is
  // true when the buff has no marker or has not dropped in this round.
  void SetBuffNum(int id, int val);
  bool CheckBuffNum(int id) const;

  // Chest capacity of kind 1, or of kind 2 for any other id.
  void SetChestMaxNum(int id);
  int GetChestMaxNum(int id) const;

  // Pays val magic coins; false, with nothing changed, when the balance is short
  // or val is not a finite number of at least 0 (an error says so).
  bool DelMagicCoinCurrent(double val);

  // The largest upload order the game server takes: 2^53, the last whole number
  // a double counts exactly.
  static constexpr double kMaxDataOrder = 9007199254740992.0;
  // order as a valid upload order: cut to a whole number; NaN, a negative order and
  // one beyond kMaxDataOrder read as 0 (the server replaces a copy stored with
  // such an order by the next valid upload).
  static double ValidDataOrder(double order);

  // Counters and small-game values change only where the map has the key; a
  // lookup of a key the map lacks answers -999.
  void AddStatistics(StatisticType type, int value);
  void SetStatistics(StatisticType type, int value);
  int GetStatistics(StatisticType type) const;
  void AddGameData(GameDataType type, double value);
  void SetGameData(GameDataType type, double value);
  // Counts a positive value down by one.
  void SetGameDataTimer(GameDataType type);
  double GetGameData(GameDataType type) const;

  // Null for a task or medal without a record.
  TaskData* GetTaskDatasByID(int id) { return TaskDatas.Get(id); }
  MedalData* GetMedalDataByID(int id) { return MedalDatas.Get(id); }
  // The record of the most recently given task; null before the first.
  TaskData* CheckTaskEnd() {
    auto* last = TaskDatas.AtIndex(static_cast<std::ptrdiff_t>(TaskDatas.size()) - 1);
    return last ? &last->second : nullptr;
  }

 private:
  void ResetBuffDatas(const BuffsConfig& catalogue);
};
