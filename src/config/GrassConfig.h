#pragma once
// The grass templates of the field scenes, under "Prefabs/Grass/". No grass
// template ships yet, so Init loads none and GetGrass answers null. The hub holds
// no grass table; only the table dump builds one.

#include <string_view>

#include "config/TableDump.h"
#include "config/TemplateList.h"

class GrassConfig : public ConfigTable {
 public:
  static constexpr std::string_view kFolder = "Prefabs/Grass/";

  void Init() override {}
  std::string_view TableName() const override { return "GrassConfig"; }
  void DumpRows(const dump::RowSink& sink) const override { m_Grass.DumpRows(sink); }

  // One grass template at random; null while none is loaded.
  const engine::ObjectBuilder* GetGrass() const { return m_Grass.GetRandom(); }

  TemplateList m_Grass;
};
