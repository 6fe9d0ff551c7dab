/*
 * Fills the chest table and works out how long a chest takes to refill, which depends on the
 * equipment table as well as on the row.
 */
#include "config/ChestConfig.h"

#include <cmath>

#include "config/GameConfig.h"
#include "toolkit/Saturating.h"
#include "toolkit/ToolsManager.h"

std::string ChestInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

// A rare chest with a belt value of 30.9 takes 180 - 30 = 150 seconds. Without a GameConfig or its
// equipment table, or with a NaN belt value, the row's own time applies.
int ChestInfo::GetMaxTimer() const {
  const EquipmentConfig* equipment = GameConfig::Instance ? GameConfig::Instance->m_EquipmentConfig.get() : nullptr;
  const double belt = equipment ? equipment->GetAttribute(EquipmentType::Belt) : 0;
  // A save's value is taken as it is; one beyond any timer still gives an int.
  const double timer = MaxTimer - (std::isnan(belt) ? 0 : std::trunc(belt));
  return toolkit::SaturatingInt(timer);
}

void ChestInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void ChestConfig::Init() {
  InitChests(1, "初级宝箱`初級寶箱`Common Equipment Chest", 120);
  InitChests(2, "高级宝箱`高級寶箱`Rare Equipment Chest", 180);
}

void ChestConfig::InitChests(int id, std::string_view name, int timer) {
  ChestInfo info;
  info.ID = id;
  info.InitName(name);
  info.MaxTimer = timer;
  m_ChestInfos.Add(id, std::move(info));
}

void ChestConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_ChestInfos); }
