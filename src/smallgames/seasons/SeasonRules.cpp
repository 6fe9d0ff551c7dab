/*
 * Carries out the rules the season classes share, mostly on the one player object that User()
 * returns, and changes nothing while that object or its save is not there. The random rules start
 * from the buff states in the save: LockedBuffs gathers the candidates in state N, a draw picks
 * one, and the player object unlocks or buys it. DropBuff depends on markers that
 * PresetDropMarkers has written before, and LevelUpChain takes its next id from FirstNotBought.
 */
#include "smallgames/seasons/SeasonRules.h"

#include <vector>

#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/seasons/GameChristmas.h"
#include "toolkit/ToolsManager.h"

namespace seasons {

namespace {

UserControl* User() { return UserControl::Instance && UserControl::Instance->SData ? UserControl::Instance : nullptr; }

bool IsLocked(const UserControl& user, int id) {
  const BuffData* data = user.GetBuffDatasByID(id);
  return data && data->S == InfoState::N;
}

// The ids of the list whose buff is locked, in list order; ids without a save
// record are no candidates.
std::vector<int> LockedBuffs(const UserControl& user, const UpgradeList& list) {
  std::vector<int> locked;
  for (const auto& [id, kind] : list)
    if (IsLocked(user, id)) locked.push_back(id);
  return locked;
}

// Needs a non-empty list, which both callers test first. The upper bound is exclusive: with 3 ids
// the index is 0, 1 or 2.
int PickOne(const std::vector<int>& ids) { return ids[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(ids.size())))]; }

// A list is spent for this ascension while one of its buffs carries its count.
bool DroppedThisAscension(const SavedData& save, const UpgradeList& list) {
  for (const auto& [id, kind] : list)
    if (!save.CheckBuffNum(id)) return true;
  return false;
}

}  // namespace

UpgradeList BuffList(BuffRange range) {
  UpgradeList list;
  for (int id = range.first; id <= range.last; ++id) list.emplace(id, UpgradeType::Buff);
  return list;
}

const Festival* OpenFestival() {
  // The registry is asked through the Christmas season, whichever season is open. Unlike User(),
  // this does not test the save.
  const SmallGameManager* games = UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
  return games && games->Christmas ? games->Christmas->GetFestivalByID() : nullptr;
}

bool IsSeasonOpen(int gameID) {
  const Festival* open = OpenFestival();
  return open && open->FestivalID == gameID;
}

double OpeningPrice(const SmallGame& season, int factor) { return season.GetOpenCoin() * factor; }

void OpenSeason(int gameID, double price) {
  UserControl* user = User();
  if (!user) return;
  user->BuySeason(gameID, price);
  user->CalcBuildingsProduce(0);
}

void CloseSeason() {
  UserControl* user = User();
  if (!user) return;
  user->SData->SetGameData(GameDataType::GameSeason, 0);
  user->CalcBuildingsProduce(0);
}

void PresetDropMarkers(const UpgradeList& list) {
  if (UserControl* user = User())
    for (const auto& [id, kind] : list) user->SData->SetBuffNum(id, -1);
}

// With chance 5 and range 100 the draws 0 to 4 succeed, 5 in 100; a chance of 0 never succeeds,
// one of range or more always does.
bool RollChance(int chance, int range) { return ToolsManager::GetRandom(0, range) < chance; }

bool RollBuff(const UpgradeList& list, int chance, int range) {
  UserControl* user = User();
  if (!user || !RollChance(chance, range)) return false;
  const std::vector<int> locked = LockedBuffs(*user, list);
  if (locked.empty()) return false;
  user->FunctionUnlockedBuff(PickOne(locked));
  return true;
}

bool DropBuff(const UpgradeList& list, int chance) {
  UserControl* user = User();
  if (!user || DroppedThisAscension(*user->SData, list) || !RollChance(chance)) return false;
  const std::vector<int> locked = LockedBuffs(*user, list);
  if (locked.empty()) return false;
  const int id = PickOne(locked);
  int* marker = user->SData->BuffNum.Get(id);
  // The count goes only into a marker already there, as PresetDropMarkers leaves it; without one
  // the pick is reported but nothing is bought.
  if (!marker) return true;
  // The marker is set before the purchase: a drop that cannot be paid is spent.
  *marker = user->SData->MagicArrayNum;
  if (user->BuyBuff(id, false)) TriggerGameEvent(TSEvent::BuffsStateBuy);
  return true;
}

// 0 also stands for no player, so it cannot serve as a buff id here; ids without a save record are
// passed over.
int FirstNotBought(const UpgradeList& list) {
  const UserControl* user = User();
  if (!user) return 0;
  for (const auto& [id, kind] : list)
    if (const BuffData* data = user->GetBuffDatasByID(id); data && data->S != InfoState::B) return id;
  return 0;
}

int CountBought(const UpgradeList& list) {
  const UserControl* user = User();
  int bought = 0;
  if (user)
    for (const auto& [id, kind] : list)
      if (user->CheckBuffBuy(id)) ++bought;
  return bought;
}

bool LevelUpChain(const UpgradeList& list) {
  const int id = FirstNotBought(list);
  UserControl* user = User();
  if (id == 0 || !user) return false;
  // A locked buff is moved to U before the purchase is tried, and a refused purchase puts it to N.
  // The record exists, as FirstNotBought has just returned its id.
  if (BuffData* data = user->GetBuffDatasByID(id); data->S == InfoState::N) data->SetState(id, InfoState::U);
  if (!user->BuyBuff(id, true)) {
    // The purchase's listeners may have replaced the save: the record is looked up again.
    if (BuffData* data = user->SData ? user->GetBuffDatasByID(id) : nullptr) data->SetState(id, InfoState::N);
    return false;
  }
  TriggerGameEvent(TSEvent::BuffsStateBuy);
  return true;
}

void UnlockEntry(const UpgradeList& list, int index, bool reached) {
  UserControl* user = User();
  const auto* entry = list.AtIndex(index);
  if (user && entry && reached && IsLocked(*user, entry->first)) user->FunctionUnlockedBuff(entry->first);
}

void UnlockReached(const UpgradeList& list, double value, std::span<const double> thresholds) {
  // For value 120 and thresholds 50, 100 and 200, entries 0 and 1 are reached and entry 2 is not.
  for (std::size_t i = 0; i < thresholds.size(); ++i) UnlockEntry(list, static_cast<int>(i), value >= thresholds[i]);
}

}  // namespace seasons
