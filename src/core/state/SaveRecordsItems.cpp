#include "core/state/SaveRecordsItems.h"

#include <array>

engine::OrderedMap<EquipmentType, EquipmentData> NewEquipmentRecords() {
  engine::OrderedMap<EquipmentType, EquipmentData> slots;
  for (int slot = engine::EnumInt(EquipmentType::Weapons); slot <= engine::EnumInt(EquipmentType::Boots); ++slot)
    slots.Add(static_cast<EquipmentType>(slot), EquipmentData{});
  return slots;
}

engine::OrderedMap<int, ChestData> NewChestRecords(const ChestConfig& chests) {
  // A new player starts with these many chests of the first kinds.
  constexpr std::array<int, 2> kStartingChests = {5, 3};
  engine::OrderedMap<int, ChestData> stock;
  std::size_t position = 0;
  for (const auto& [id, info] : chests.GetChests()) {
    ChestData record;
    record.Num = position < kStartingChests.size() ? kStartingChests[position] : 0;
    stock.Add(id, record);
    ++position;
  }
  return stock;
}

void AddMissingMedalRecords(engine::OrderedMap<int, MedalData>& records, const MedalConfig& medals) {
  for (const auto& [id, info] : medals.GetMedalInfos())
    if (!records.contains(id)) records.Add(id, MedalData{});
}
