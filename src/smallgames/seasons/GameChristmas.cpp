/*
 * Fills the season registry at construction and looks up the open season in it by the id the save
 * holds. The named rows are written out in full, while the later ones are derived from their
 * position in a node list. The same object also runs its own season's roll, whose chance a bought
 * node raises.
 */
#include "smallgames/seasons/GameChristmas.h"

#include "config/TableNumber.h"
#include "core/state/UserControl.h"

namespace {

constexpr int kBonusNode = 7107;
constexpr int kBonusChance = 5;

// The registry in its order: the eleven named seasons, then 10013 to 10041, whose
// node is their activity node and whose icon numbers run from 24.
struct RegistryRow {
  int festivalID;
  int inheritID;
  int idx;
  double data;
};
constexpr RegistryRow kNamedSeasons[] = {
    {9003, 7107, 2, 0.98},   {9006, 7108, 3, 0.98},   {9004, 7106, 4, 0.98},  {9005, 7109, 5, 0.95},
    {9007, 7110, 6, 0.95},   {10009, 7209, 9, 0.95},  {10006, 7155, 19, 0.95}, {10007, 7156, 20, 0.95},
    {10008, 7188, 21, 0.95}, {10011, 7221, 22, 0.95}, {10012, 7249, 23, 0.95},
};
constexpr int kFirstNumbered = 10013;
// Position is the key: entry k belongs to season 10013 + k and icon 24 + k, so 7259 at k = 2 goes
// with 10015 and 26. Inserting or removing a node midway shifts every later season.
constexpr int kNumberedNodes[] = {7254, 7257, 7259, 7261, 7272, 7276, 7278, 7281, 7289, 7292,
                                  7296, 7300, 7303, 7306, 7310, 7314, 7318, 7322, 7326, 7336,
                                  7343, 7347, 7356, 7360, 7365, 7369, 7374, 7380, 7385};
constexpr int kFirstNumberedIdx = 24;
constexpr double kNumberedData = 0.95;

}  // namespace

GameChristmas::GameChristmas(int ID, int tagetID) : TwoListSeason(ID, tagetID) {
  for (const RegistryRow& row : kNamedSeasons) InitFestival(row.festivalID, row.inheritID, row.idx, row.data);
  for (int k = 0; k < static_cast<int>(std::size(kNumberedNodes)); ++k)
    InitFestival(kFirstNumbered + k, kNumberedNodes[k], kFirstNumberedIdx + k, kNumberedData);
}

void GameChristmas::InitFestival(int festivalID, int inheritID, int idx, double data) {
  m_Festivals.emplace(festivalID, Festival{festivalID, inheritID, idx, data});
}

const Festival* GameChristmas::GetFestivalByID() const {
  const SavedData* save = Save();
  return save ? m_Festivals.Get(TableRecordId(save->GetGameData(GameDataType::GameSeason))) : nullptr;
}

int GameChristmas::GetInheritPro() const {
  return User() && User()->CheckInheritBuy(kBonusNode) ? kBonusChance : 0;
}

// A closed season returns false before any roll; an open one rolls with 20, or 25 once the node is
// bought.
bool GameChristmas::CheckBuff() { return IsOpen() && seasons::RollBuff(m_Upgrade2, kRow.chance + GetInheritPro()); }
