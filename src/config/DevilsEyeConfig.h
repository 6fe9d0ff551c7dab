#pragma once
// The five weighted rewards of the golden coin.

#include <string_view>

#include "config/DevilsEyeInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class DevilsEyeConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "DevilsEyeConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitDevilsEye(int id, std::string_view name, std::string_view desc, int pro, DevilsEyeType type, int value);
  const engine::OrderedMap<int, DevilsEyeInfo>& GetDevilsEyes() const { return m_DevilsEyeInfos; }
  // Null for an id without a row.
  const DevilsEyeInfo* GetDevilsEyeByID(int id) const { return m_DevilsEyeInfos.Get(id); }
  // The weighted pick for a draw from 1 to the sum of the weights: the first row,
  // in table order, at which the running sum of the weights reaches draw; null
  // when the weights never do.
  const DevilsEyeInfo* GetDevilsEyeByPro(int draw) const;

  engine::OrderedMap<int, DevilsEyeInfo> m_DevilsEyeInfos;
};
