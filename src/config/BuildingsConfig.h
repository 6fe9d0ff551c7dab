#pragma once
// The twenty mines in the order of play, the price of a range of levels and the
// number of levels the player's gold buys.

#include <string_view>

#include "config/BuildingInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class BuildingsConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "BuildingsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitBuildings(int id, std::string_view name, std::string_view buyCoin, std::string_view produceCoin,
                     std::string_view desc, std::string_view qualityDesc);

  engine::OrderedMap<int, BuildingInfo>& GetBuildingInfos() { return m_BuildingInfos; }
  const engine::OrderedMap<int, BuildingInfo>& GetBuildingInfos() const { return m_BuildingInfos; }
  // The row, or null.
  BuildingInfo* GetBuildingInfosByID(int id);
  // The idx-th row in table order, or null outside 0 .. count - 1.
  BuildingInfo* GetBuildingInfosByIdx(int idx);

  // Every row's upgrade factors back to 1 and MinerCount to 0; the tier-label
  // factor is reset separately by the effect recalculation.
  void ClearPro();
  // Every row's tier-label factor back to 1.
  void ResetHierarchyLabelPro();

  // Base price of count levels of mine id from currentLevel: the geometric sum of
  // BuyCoin x 1.1487^k. A mine without a row, or a price beyond the double range,
  // costs infinity or the largest double, which no balance reaches.
  double GetBuyCoin(int id, int currentLevel, int count) const;
  // Levels the spendable gold buys at the base price, at least 1.
  int GetTargetLevel(int id) const;

  engine::OrderedMap<int, BuildingInfo> m_BuildingInfos;
};
