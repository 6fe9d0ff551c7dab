/*
 * Declares the table of store items, keyed by item id. Init fills it through InitStore, and until
 * then the getters find no row.
 */
#pragma once
// The magic-bottle store: five heroes for sale.

#include <string_view>

#include "config/StoreInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class CurrencyConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "CurrencyConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Builds one row; magicBottle is the price as a negative amount, and commodityType decides how
  // value is read.
  void InitStore(int id, std::string_view name, int magicBottle, CommodityType commodityType, int value,
                 StoreType storeType);
  const engine::OrderedMap<int, StoreInfo>& GetStoreInfos() const { return m_StoreInfos; }
  // Null for an id without a row.
  const StoreInfo* GetStoreInfosByID(int id) const { return m_StoreInfos.Get(id); }

  engine::OrderedMap<int, StoreInfo> m_StoreInfos;
};
