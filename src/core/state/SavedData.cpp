/*
 * Sets up, resets and repairs the player's save, and gives keyed access to its counters. Init
 * builds the lasting records of a new save and then calls Reset for those of a run; Reset can
 * later start another run on the same save, leaving heroes, equipment and chests alone. CheckData
 * prepares a loaded save: it fills gaps from the tables, then bounds the values. The tables come
 * from GameConfig::Instance, and without it the steps that need them are skipped. The accessors at
 * the end ignore or report a missing key and do not create it.
 */
#include "core/state/SavedData.h"

#include <cmath>

#include "config/GameConfig.h"
#include "core/state/FestivalKeepRules.h"
#include "core/state/SaveDataRanges.h"
#include "core/state/SaveRecordsCollection.h"
#include "core/state/SaveRecordsItems.h"
#include "core/state/SaveRecordsProgress.h"
#include "core/state/SaveRecordsRun.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "toolkit/Balances.h"
#include "toolkit/ToolsManager.h"

namespace {

// The buff whose bought state an ascension turns back into for sale.
constexpr int kRebuyableBuff = 6518;
// Tells a missing key from a stored 0 in GetStatistics and GetGameData.
constexpr int kMissingValue = -999;

// Gives 0 while there is no UserControl, so the start times can be 0.
int ServerTime() { return UserControl::Instance ? UserControl::Instance->GetTime() : 0; }

template <class Key, class Value>
Value ValueOr(const engine::OrderedMap<Key, Value>& map, Key key, Value missing) {
  const Value* value = map.Get(key);
  return value ? *value : missing;
}

}  // namespace

// Meant for a fresh object: most steps only add what is missing and would not clear old progress.
void SavedData::Init() {
  Version = engine::Application::version();
  FirstStartTimer = MagicArrayNumUpTimer = ServerTime();
  if (const GameConfig* hub = GameConfig::Instance) {
    saverecords::AddAchievementDatas(*this, *hub->m_AchievementsConfig);
    saverecords::InitRoleDatas(*this, *hub->m_RolesConfig);
    saverecords::AddBuildingStatisticsDatas(*this, *hub->m_BuildingsConfig);
    saverecords::AddMonsterStatisticsDatas(*this, *hub->m_MonstersConfig);
    saverecords::InitInheritDatas(*this, *hub->m_InheritsConfig);
    ChestDatas = NewChestRecords(*hub->m_ChestConfig);
  }
  saverecords::AddSettingKeys(*this);
  saverecords::AddStatisticKeys(*this);
  // The currency table has no rows, so CurrencyDatas stays empty.
  EquipmentDatas = NewEquipmentRecords();
  // BuffDatas is still empty on a new save, so this adds locked buffs without consulting
  // CheckFestival.
  Reset();
}

// Each map is cleared before it is refilled, because the adding functions leave existing entries
// alone and old gold or levels would otherwise carry over.
void SavedData::Reset() {
  BuildingsProduceSum = 0;
  ChestMonster.clear();
  saverecords::AddChestMonsterSlots(*this);
  Coins.clear();
  saverecords::AddCoinKeys(*this);
  const GameConfig* hub = GameConfig::Instance;
  // Without the tables these maps could not be rebuilt, so they are kept as they are and not
  // emptied.
  if (hub) {
    MonsterDatas.clear();
    saverecords::AddMonsterDatas(*this, *hub->m_MonstersConfig);
    BuildingDatas.clear();
    saverecords::AddBuildingDatas(*this, *hub->m_BuildingsConfig);
    ResetBuffDatas(*hub->m_BuffsConfig);
  }
  GameDatas.clear();
  saverecords::AddGameDataKeys(*this);
  // Achievements reached but not claimed must be reached again in the new run; claimed ones stay
  // claimed.
  if (hub) saverecords::LockReachedAchievementDatas(*this, *hub->m_AchievementsConfig);
}

// Every buff starts the run locked, except the festival buffs that CheckFestival
// keeps bought and buff 6518, which goes back on sale. CheckFestival runs once
// for every catalogue buff, in catalogue order, also for those not bought.
void SavedData::ResetBuffDatas(const BuffsConfig& catalogue) {
  // With no old records there is nothing to keep.
  if (BuffDatas.empty()) {
    saverecords::AddBuffDatas(*this, catalogue);
    return;
  }
  // The old states are moved aside for lookup. The clear gives the moved-from map a known empty
  // state before new records go in.
  const engine::OrderedMap<int, BuffData> before = std::move(BuffDatas);
  BuffDatas.clear();
  for (const auto& [key, group] : catalogue.GetBuffInfos())
    for (const auto& [id, row] : group) {
      // Called before the bought test and not joined with it, since CheckFestival can also zero
      // the festival experience and must do so for unbought buffs too.
      const bool kept = CheckFestival(id);
      const BuffData* old = before.Get(id);
      // A buff new to the catalogue has no old record and counts as not bought.
      const bool wasBought = old && old->S == InfoState::B;
      BuffData record;
      if (kept && wasBought)
        record.S = InfoState::B;
      else if (!kept && wasBought && id == kRebuyableBuff)
        record.S = InfoState::U;
      // Only catalogue ids are added, so an old record without a row ends here. A bought 6518 that
      // is not kept comes back as U, an unbought one as N.
      BuffDatas.Add(id, record);
    }
}

// The order matters: unknown keys go before missing ones are added, and the number and range
// checks come last so that they cover the final contents.
void SavedData::CheckData() {
  // The identity stored in the document is overwritten by that of the current user.
  OpenID = UserControl::Instance ? UserControl::Instance->GetGUID() : std::string();
  Name = UserControl::GetUserName();
  if (const GameConfig* hub = GameConfig::Instance) {
    saverecords::AddInheritDatas(*this, *hub->m_InheritsConfig);
    // Runs after the missing nodes are added, so it receives a record for every node of the table.
    hub->m_InheritsConfig->CheckInheritUlocked(InheritDatas);
    saverecords::AddBuffDatas(*this, *hub->m_BuffsConfig);
    AddMissingMedalRecords(MedalDatas, *hub->m_MedalConfig);
    saverecords::AddRoleDatas(*this, *hub->m_RolesConfig);
    // Locks only what was loaded; the records added next are locked already.
    saverecords::LockMonsterStatisticsDatas(*this, *hub->m_MonstersConfig);
    saverecords::AddMonsterStatisticsDatas(*this, *hub->m_MonstersConfig);
    saverecords::AddAchievementDatas(*this, *hub->m_AchievementsConfig);
    // Beyond the loaded save's own records: what the tables promise every
    // operation, for documents that lack a map or some of its entries.
    saverecords::AddBuildingDatas(*this, *hub->m_BuildingsConfig);
    saverecords::AddBuildingStatisticsDatas(*this, *hub->m_BuildingsConfig);
    saverecords::AddMonsterDatas(*this, *hub->m_MonstersConfig);
    // Afterwards the stock holds exactly the kinds of the table.
    DropUnknownChestKinds(*this, *hub->m_ChestConfig);
    AddMissingChestRecords(ChestDatas, *hub->m_ChestConfig);
  }
  AddMissingEquipmentRecords(EquipmentDatas);
  DropUnknownMimicSlots(*this);
  saverecords::AddChestMonsterSlots(*this);
  saverecords::AddCoinKeys(*this);
  saverecords::AddGameDataKeys(*this);
  saverecords::AddStatisticKeys(*this);
  saverecords::AddSettingKeys(*this);
  LastStartTimer = ServerTime();
  // Must follow AddSettingKeys, which can bring in the -1, and precede BringIndicesIntoRange,
  // which would turn -1 into language 0.
  if (int* language = Settings.Get(SettingType::Language); language && *language == -1)
    *language = ToolsManager::GetCurrentGameLanguage();
  MakeNumbersFinite(*this);
  BringIndicesIntoRange(*this);
}

// Tells whether a reset keeps the buff: it needs a festival row, must not be marked as never kept,
// and the row's KeepNode must be bought. This is more than a query, as a festival 10019 buff whose
// node is not bought also sets GameFestival10019Exp to 0. The two early returns leave that value
// alone.
bool SavedData::CheckFestival(int id) {
  const std::optional<FestivalKeepRow> row = FindFestivalKeepRow(id);
  if (!row) return false;
  if (row->IsNeverKept(id)) return false;
  const InheritData* node = InheritDatas.Get(row->KeepNode);
  const bool kept = node && node->S == InfoState::B;
  if (!kept && row->SeasonID == kFestival10019) GameFestival10019Exp = 0;
  return kept;
}

void SavedData::SetBuffNum(int id, int val) { BuffNum.emplace(id, val); }

// True if the buff has no marker or its marker differs from MagicArrayNum: with MagicArrayNum at
// 4, a marker of 3 gives true and a marker of 4 gives false.
bool SavedData::CheckBuffNum(int id) const {
  const int* marker = BuffNum.Get(id);
  return !marker || *marker != MagicArrayNum;
}

// Every id other than 1 counts towards ChestMaxNum2, here and in the getter.
void SavedData::SetChestMaxNum(int id) { ++(id == 1 ? ChestMaxNum1 : ChestMaxNum2); }

int SavedData::GetChestMaxNum(int id) const { return id == 1 ? ChestMaxNum1 : ChestMaxNum2; }

// The negated test also catches NaN, which gives 0 just like a negative or too large order. A
// fraction is rounded down, so 7.9 gives 7.
double SavedData::ValidDataOrder(double order) {
  if (!(order >= 0 && order <= kMaxDataOrder)) return 0;
  return std::floor(order);
}

// Only the current balance is passed on; MagicCoinHistory does not shrink when coins are spent.
bool SavedData::DelMagicCoinCurrent(double val) {
  return toolkit::TakeFromBalance(MagicCoinCurrent, val, "magic coins");
}

// A key missing from the map is ignored, so AddStatisticKeys must have run before counts are kept.
void SavedData::AddStatistics(StatisticType type, int value) {
  if (int* counter = Statistics.Get(type)) *counter += value;
}

void SavedData::SetStatistics(StatisticType type, int value) {
  if (int* counter = Statistics.Get(type)) *counter = value;
}

// Gives -999 for a missing key, so callers should not add the result up unchecked.
int SavedData::GetStatistics(StatisticType type) const { return ValueOr(Statistics, type, kMissingValue); }

void SavedData::AddGameData(GameDataType type, double value) {
  if (double* slot = GameDatas.Get(type)) *slot += value;
}

void SavedData::SetGameData(GameDataType type, double value) {
  if (double* slot = GameDatas.Get(type)) *slot = value;
}

// Counts down by 1 per call and stops once the value is no longer above 0: 2 becomes 1, then 0,
// and stays there.
void SavedData::SetGameDataTimer(GameDataType type) {
  if (double* slot = GameDatas.Get(type); slot && *slot > 0) *slot -= 1;
}

// Uses the same -999 marker as the statistics, converted to double.
double SavedData::GetGameData(GameDataType type) const {
  return ValueOr(GameDatas, type, static_cast<double>(kMissingValue));
}
