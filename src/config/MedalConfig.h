#pragma once
// The 31 medals in eight series of up to four levels.

#include <string_view>

#include "config/MedalInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class MedalConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "MedalConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitMedal(int id, std::string_view name, std::string_view desc, std::string_view medalLevel,
                 std::string_view descCondition, std::string_view descAttribute, double buyCoin, double value1,
                 double value2, double value3, double value4, double value5, double value6, double value7,
                 double value8);
  const engine::OrderedMap<int, MedalInfo>& GetMedalInfos() const { return m_MedalInfos; }
  // Null for an id that is not a medal.
  const MedalInfo* GetMedalInfosByID(int id) const { return m_MedalInfos.Get(id); }

  // Medal id to row, in id order.
  engine::OrderedMap<int, MedalInfo> m_MedalInfos;
};
