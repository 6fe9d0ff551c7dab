#pragma once
// The village prop templates of the town scene, under "Prefabs/VillageProps/". No
// prop template ships yet, so Init loads none and GetProps answers null. The hub
// holds no props table; only the table dump builds one.

#include <string_view>

#include "config/TableDump.h"
#include "config/TemplateList.h"

class PropsConfig : public ConfigTable {
 public:
  static constexpr std::string_view kFolder = "Prefabs/VillageProps/";

  void Init() override {}
  std::string_view TableName() const override { return "PropsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override { m_Props.DumpRows(sink); }

  // One prop template at random; null while none is loaded.
  const engine::ObjectBuilder* GetProps() const { return m_Props.GetRandom(); }

  TemplateList m_Props;
};
