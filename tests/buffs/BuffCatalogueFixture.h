#pragma once
// The table hub with the whole buff catalogue and a player whose save holds a
// locked record for every buff, in group order, and a record at level 0 for
// every mine: the state a new run starts the unlock pass from.

#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"

class BuffCatalogueTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    PlayerStateTest::SetUp();
    user = UserControl::Instance;
    catalogue = GameConfig::Instance->m_BuffsConfig.get();
    for (const auto& [key, group] : catalogue->GetBuffInfos())
      for (const auto& [id, row] : group) save().BuffDatas.Add(id);
    for (int mine = 1001; mine <= 1020; ++mine) save().BuildingDatas.Add(mine);
    save().Coins.Add(CoinType::GoldenCoinSum, 0);
  }

  SavedData& save() { return *user->SData; }
  const BuffInfo& Row(int id) const {
    const BuffInfo* row = catalogue->GetBuffInfosByID(id);
    if (!row) throw std::out_of_range("no buff " + std::to_string(id));
    return *row;
  }
  // 1-based table position, as the positions of the families are counted.
  int PositionOf(int id) const {
    return static_cast<int>(catalogue->m_BuffsByKey.IndexOf(id)) + 1;
  }
  std::vector<int> IdsAt(int firstPosition, int lastPosition) const {
    std::vector<int> ids;
    for (int p = firstPosition; p <= lastPosition; ++p) ids.push_back(catalogue->GetBuffsByIdx(p - 1)->ID);
    return ids;
  }

  void SetLevel(int mine, int level) { save().BuildingDatas.at(mine).L = level; }
  void SetGoldSum(double gold) { save().Coins.insert_or_assign(CoinType::GoldenCoinSum, gold); }
  void BuyNode(int node) { save().InheritDatas.insert_or_assign(node, InheritData{InfoState::B}); }
  void Buy(int id) { save().BuffDatas.at(id).S = InfoState::B; }
  InfoState State(int id) const { return user->SData->BuffDatas.at(id).S; }
  bool Unlocked(int id) const { return State(id) == InfoState::U; }
  // The ids of [first, last] in state U.
  std::vector<int> UnlockedIn(int first, int last) const {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
      if (const BuffData* data = user->GetBuffDatasByID(id); data && data->S == InfoState::U) ids.push_back(id);
    return ids;
  }
  int Pass() const { return catalogue->CheckBuffUnlock(); }

  static std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
  }
  static int NewlineCount(const std::string& text) {
    int count = 0;
    for (char c : text) count += c == '\n';
    return count;
  }

  UserControl* user = nullptr;
  BuffsConfig* catalogue = nullptr;
};
