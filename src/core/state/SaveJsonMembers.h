/*
 * Declares, type by type, which members of the save travel to and from its document. The records
 * held in the save's maps are described first and SavedData last, whose list names those maps as
 * members next to its plain counters and timers. Reading through these lists does not make a save
 * complete or valid: SavedData::CheckData afterwards adds records a document lacks and brings
 * numbers and indices into range. A new persistent member therefore needs an entry in its type's
 * list and, where it can be missing or out of bounds, a matching step in that check.
 */
#pragma once
// The save document's member lists: for the save and every record it holds, the
// members in document order. These lists are the only description of the
// document's shape; ToolsJson writes and reads through them. A record member
// that is missing here is neither written nor read.

#include "buffs/BuffData.h"
#include "config/AchievementData.h"
#include "config/BattleData.h"
#include "config/BuildingData.h"
#include "config/BuildingStatisticsData.h"
#include "config/ChestData.h"
#include "config/EquipmentData.h"
#include "config/InheritData.h"
#include "config/MedalData.h"
#include "config/MonsterData.h"
#include "config/MonsterStatisticsData.h"
#include "config/RolesData.h"
#include "config/TaskData.h"
#include "core/state/CurrencyData.h"
#include "core/state/SavedData.h"
#include "platform/json/JsonMembers.h"

// These records last one run: with the tables present, SavedData::Reset clears the map and builds
// fresh ones, while BuildingStatisticsData below is left untouched by it. After loading, CheckData
// holds L at 0 or more and makes CO and LCO finite.
ENGINE_JSON_MEMBERS(BuildingData,
                    ENGINE_JSON_FIELD(L),
                    ENGINE_JSON_FIELD(CO),
                    ENGINE_JSON_FIELD(LCO))

ENGINE_JSON_MEMBERS(BuildingStatisticsData,
                    ENGINE_JSON_FIELD(Q))

ENGINE_JSON_MEMBERS(MonsterData,
                    ENGINE_JSON_FIELD(LCO),
                    ENGINE_JSON_FIELD(K),
                    ENGINE_JSON_FIELD(P),
                    ENGINE_JSON_FIELD(M))

ENGINE_JSON_MEMBERS(MonsterStatisticsData,
                    ENGINE_JSON_FIELD(S),
                    ENGINE_JSON_FIELD(ID),
                    ENGINE_JSON_FIELD(Idx),
                    ENGINE_JSON_FIELD(L),
                    ENGINE_JSON_FIELD(L1),
                    ENGINE_JSON_FIELD(L2),
                    ENGINE_JSON_FIELD(C1),
                    ENGINE_JSON_FIELD(C2))

ENGINE_JSON_MEMBERS(RolesData,
                    ENGINE_JSON_FIELD(State),
                    ENGINE_JSON_FIELD(L),
                    ENGINE_JSON_FIELD(QL),
                    ENGINE_JSON_FIELD(AL),
                    ENGINE_JSON_FIELD(FT))

ENGINE_JSON_MEMBERS(InheritData,
                    ENGINE_JSON_FIELD(S))

ENGINE_JSON_MEMBERS(AchievementData,
                    ENGINE_JSON_FIELD(S),
                    ENGINE_JSON_FIELD(T))

ENGINE_JSON_MEMBERS(BuffData,
                    ENGINE_JSON_FIELD(S))

ENGINE_JSON_MEMBERS(BattleData,
                    ENGINE_JSON_FIELD(L),
                    ENGINE_JSON_FIELD(RL),
                    ENGINE_JSON_FIELD(AD),
                    ENGINE_JSON_FIELD(CC),
                    ENGINE_JSON_FIELD(VC),
                    ENGINE_JSON_FIELD(FC))

ENGINE_JSON_MEMBERS(EquipmentData,
                    ENGINE_JSON_FIELD(ID),
                    ENGINE_JSON_FIELD(Level),
                    ENGINE_JSON_FIELD(Type),
                    ENGINE_JSON_FIELD(QualityType),
                    ENGINE_JSON_FIELD(Attributes))

ENGINE_JSON_MEMBERS(ChestData,
                    ENGINE_JSON_FIELD(Level),
                    ENGINE_JSON_FIELD(Timer),
                    ENGINE_JSON_FIELD(Num))

// The task record's document names its progress and state before its id.
ENGINE_JSON_MEMBERS(TaskData,
                    ENGINE_JSON_FIELD(Value),
                    ENGINE_JSON_FIELD(State),
                    ENGINE_JSON_FIELD(ID))

ENGINE_JSON_MEMBERS(CurrencyData)

ENGINE_JSON_MEMBERS(MedalData,
                    ENGINE_JSON_FIELD(LV),
                    ENGINE_JSON_FIELD(S))

ENGINE_JSON_MEMBERS(SavedData,
                    ENGINE_JSON_FIELD(DataOrder),
                    ENGINE_JSON_FIELD(IsGameState),
                    ENGINE_JSON_FIELD(OpenID),
                    ENGINE_JSON_FIELD(Name),
                    ENGINE_JSON_FIELD(PlayerName),
                    ENGINE_JSON_FIELD(PlayerLevel),
                    ENGINE_JSON_FIELD(PlayerExp),
                    ENGINE_JSON_FIELD(FirstStartTimer),
                    ENGINE_JSON_FIELD(LastStartTimer),
                    ENGINE_JSON_FIELD(AccumulatedGameTimer),
                    ENGINE_JSON_FIELD(LastSavedTimer),
                    ENGINE_JSON_FIELD(MagicArrayNumUpTimer),
                    ENGINE_JSON_FIELD(MagicArrayNum),
                    ENGINE_JSON_FIELD(MagicCoinCurrent),
                    ENGINE_JSON_FIELD(MagicCoinHistory),
                    ENGINE_JSON_FIELD(GoldenCoinHistory),
                    ENGINE_JSON_FIELD(DoubleSpeedTimer),
                    ENGINE_JSON_FIELD(GameMatchTimer),
                    ENGINE_JSON_FIELD(GameMatchMagicCoinTimer),
                    ENGINE_JSON_FIELD(GoldSwitchTimer),
                    ENGINE_JSON_FIELD(CandyBarStartTimer),
                    ENGINE_JSON_FIELD(ShiningVeilTimer),
                    ENGINE_JSON_FIELD(ResearchTimer),
                    ENGINE_JSON_FIELD(GameFestival10019Exp),
                    ENGINE_JSON_FIELD(PaperCountDay),
                    ENGINE_JSON_FIELD(ExclusiveCountDay),
                    ENGINE_JSON_FIELD(ShowADCount),
                    ENGINE_JSON_FIELD(ReceiveADCount),
                    ENGINE_JSON_FIELD(ADGameOffLineDay),
                    ENGINE_JSON_FIELD(ADGameOffLineDayCount),
                    ENGINE_JSON_FIELD(ADGameDoubleSpeedDay),
                    ENGINE_JSON_FIELD(ADGameDoubleSpeedDayCount),
                    ENGINE_JSON_FIELD(ADPhilanthropistDay),
                    ENGINE_JSON_FIELD(ADPhilanthropistDayCount),
                    ENGINE_JSON_FIELD(ADCarnivalDay),
                    ENGINE_JSON_FIELD(AD_Carnival_Num),
                    ENGINE_JSON_FIELD(ADDevilsEyeDay),
                    ENGINE_JSON_FIELD(AD_DevilsEye_Num),
                    ENGINE_JSON_FIELD(ADGGameMatchDay),
                    ENGINE_JSON_FIELD(ADGGameMatchCount),
                    ENGINE_JSON_FIELD(GoldenKeyADDay),
                    ENGINE_JSON_FIELD(GoldenKeyADDayCount),
                    ENGINE_JSON_FIELD(ChestMaxNum1),
                    ENGINE_JSON_FIELD(ChestMaxNum2),
                    ENGINE_JSON_FIELD(TessmoveScoreDay),
                    ENGINE_JSON_FIELD(TessmoveScoreDayCount),
                    ENGINE_JSON_FIELD(TessmoveScore),
                    ENGINE_JSON_FIELD(TessmoveNum),
                    ENGINE_JSON_FIELD(TessmoveSum),
                    ENGINE_JSON_FIELD(TwinBallsScoreDay),
                    ENGINE_JSON_FIELD(TwinBallsScoreDayCount),
                    ENGINE_JSON_FIELD(TwinBallsScore),
                    ENGINE_JSON_FIELD(TwinBallsNum),
                    ENGINE_JSON_FIELD(TwinBallsSum),
                    ENGINE_JSON_FIELD(FifteenPuzlzeScoreDay),
                    ENGINE_JSON_FIELD(FifteenPuzlzeScoreDayCount),
                    ENGINE_JSON_FIELD(FifteenPuzlzeScore),
                    ENGINE_JSON_FIELD(FifteenPuzlzeNum),
                    ENGINE_JSON_FIELD(FifteenPuzlzeSum),
                    ENGINE_JSON_FIELD(SmashOutScoreDay),
                    ENGINE_JSON_FIELD(SmashOutScoreDayCount),
                    ENGINE_JSON_FIELD(SmashOutScore),
                    ENGINE_JSON_FIELD(SmashOutNum),
                    ENGINE_JSON_FIELD(SmashOutSum),
                    ENGINE_JSON_FIELD(CombatAttNum),
                    ENGINE_JSON_FIELD(BluePotion2),
                    ENGINE_JSON_FIELD(GreenPotion2),
                    ENGINE_JSON_FIELD(Ham),
                    ENGINE_JSON_FIELD(GoldenKey),
                    ENGINE_JSON_FIELD(GameMatchGoldenKeyDay),
                    ENGINE_JSON_FIELD(Coins),
                    ENGINE_JSON_FIELD(InheritDatas),
                    ENGINE_JSON_FIELD(AchievementDatas),
                    ENGINE_JSON_FIELD(Settings),
                    ENGINE_JSON_FIELD(SettingsMonsters),
                    ENGINE_JSON_FIELD(SettingsFloatingObj),
                    ENGINE_JSON_FIELD(SettingsDevilsEyeVolume),
                    ENGINE_JSON_FIELD(SettingsDevilsEyeMusic),
                    ENGINE_JSON_FIELD(SettingsFpsUnits),
                    ENGINE_JSON_FIELD(SettingsVibrate),
                    ENGINE_JSON_FIELD(BattleDatas),
                    ENGINE_JSON_FIELD(Statistics),
                    ENGINE_JSON_FIELD(EquipmentSuitLevel),
                    ENGINE_JSON_FIELD(EquipmentDatas),
                    ENGINE_JSON_FIELD(RoleDatas),
                    ENGINE_JSON_FIELD(BuildingStatisticsDatas),
                    ENGINE_JSON_FIELD(MonsterStatisticsDatas),
                    ENGINE_JSON_FIELD(CurrencyDatas),
                    ENGINE_JSON_FIELD(DecomposeNum),
                    ENGINE_JSON_FIELD(ChestDatas),
                    ENGINE_JSON_FIELD(ChestsOpenNum),
                    ENGINE_JSON_FIELD(TaskDatas),
                    ENGINE_JSON_FIELD(MedalDatas),
                    ENGINE_JSON_FIELD(BluePotion2ProduceSum),
                    ENGINE_JSON_FIELD(GreenPotion2ProduceSum),
                    ENGINE_JSON_FIELD(HamProduceSum),
                    ENGINE_JSON_FIELD(BuildingsProduceSum),
                    ENGINE_JSON_FIELD(ExpProduceSum),
                    ENGINE_JSON_FIELD(BuffNum),
                    ENGINE_JSON_FIELD(BuildingDatas),
                    ENGINE_JSON_FIELD(MonsterDatas),
                    ENGINE_JSON_FIELD(BuffDatas),
                    ENGINE_JSON_FIELD(ChestMonster),
                    ENGINE_JSON_FIELD(GameDatas),
                    ENGINE_JSON_FIELD(Version))
