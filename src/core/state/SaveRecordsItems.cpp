/*
 * Builds the equipment, chest and medal records of a save. The two New functions start from an
 * empty map and call the matching AddMissing function, so a new save and a completed one follow
 * the same rules. Existing entries keep their contents.
 */
#include "core/state/SaveRecordsItems.h"

#include <array>

engine::OrderedMap<EquipmentType, EquipmentData> NewEquipmentRecords() {
  engine::OrderedMap<EquipmentType, EquipmentData> slots;
  AddMissingEquipmentRecords(slots);
  return slots;
}

// Steps through the enumeration by number, so the slot types must stay consecutive from Weapons to
// Boots.
void AddMissingEquipmentRecords(engine::OrderedMap<EquipmentType, EquipmentData>& slots) {
  for (int slot = engine::EnumInt(EquipmentType::Weapons); slot <= engine::EnumInt(EquipmentType::Boots); ++slot)
    slots.emplace(static_cast<EquipmentType>(slot));
}

engine::OrderedMap<int, ChestData> NewChestRecords(const ChestConfig& chests) {
  engine::OrderedMap<int, ChestData> stock;
  AddMissingChestRecords(stock, chests);
  return stock;
}

void AddMissingChestRecords(engine::OrderedMap<int, ChestData>& stock, const ChestConfig& chests) {
  // A new player starts with these many chests of the first kinds.
  constexpr std::array<int, 2> kStartingChests = {5, 3};
  // Counts table rows, not added records. A save that lacks only the second kind therefore still
  // gets 3 chests of it, and one that lacks only the third gets 0.
  std::size_t position = 0;
  for (const auto& [id, info] : chests.GetChests()) {
    ChestData record;
    record.Num = position < kStartingChests.size() ? kStartingChests[position] : 0;
    stock.emplace(id, record);
    ++position;
  }
}

// Only the medal's id is taken from the table; the new record has its default values.
void AddMissingMedalRecords(engine::OrderedMap<int, MedalData>& records, const MedalConfig& medals) {
  for (const auto& [id, info] : medals.GetMedalInfos()) records.emplace(id);
}
