/*
 * Turns experience gained into unlocks for one season, and chain purchases into mine levels for
 * another. Both work on the save's data, so their progress is not held in the season objects.
 */
#include "smallgames/seasons/LanternAndChainFestivals.h"

#include <vector>

#include "core/state/UserControl.h"

namespace {

constexpr int kExpStep = 5000;
// The chain's buffs and the mine each one raises.
struct MineLevels {
  int buffID;
  int mineID;
};
constexpr MineLevels kChainMines[] = {{70654, 1001}, {70655, 1002}, {70656, 1003}, {70657, 1004}};
constexpr int kChainLevels = 5;

}  // namespace

GameFestival10019::GameFestival10019(int ID, int tagetID) : OneListSeason(ID, tagetID) {
  // The base constructor has to fill the list first, as its size sets the count: entry 0 needs
  // 5000, entry 1 needs 10000.
  for (int i = 0; i < static_cast<int>(m_Upgrade.size()); ++i) m_Exp.emplace(i, kExpStep * (i + 1));
}

bool GameFestival10019::CheckBuff(double exp) {
  if (!IsOpen()) return false;
  SavedData& save = *Save();
  save.GameFestival10019Exp += exp;
  std::vector<double> thresholds;
  for (const auto& [index, threshold] : m_Exp) thresholds.push_back(threshold);
  seasons::UnlockReached(m_Upgrade, save.GameFestival10019Exp, thresholds);
  return true;
}

GameFestival10020::GameFestival10020(int ID, int tagetID) : TwoListSeason(ID, tagetID) {
  seasons::PresetDropMarkers(m_Upgrade2);
}

void GameFestival10020::CheckBuyBuff(int id) {
  UserControl* user = User();
  if (!user || !user->SData) return;
  for (const MineLevels& chain : kChainMines)
    if (chain.buffID == id)
      if (BuildingData* mine = user->GetBuildingInfoDataByID(chain.mineID)) mine->L += kChainLevels;
  // Comes after the levels are raised, so production counts them: buying 70655 first gives mine
  // 1002 five levels.
  user->CalcBuildingsProduce(0);
}
