#pragma once
// The records of a save for the equipment slots, the chest stock and the medals:
// built for a new save, or completed for a loaded one. A new game holds no task
// records; the novice task card gives them one by one.

#include "config/ChestConfig.h"
#include "config/ChestData.h"
#include "config/EquipmentData.h"
#include "config/EquipmentType.h"
#include "config/MedalConfig.h"
#include "config/MedalData.h"
#include "platform/base/OrderedMap.h"

// The six slots Weapons to Boots of a new save, each empty.
engine::OrderedMap<EquipmentType, EquipmentData> NewEquipmentRecords();
// Appends an empty slot for each of Weapons to Boots that slots lacks.
void AddMissingEquipmentRecords(engine::OrderedMap<EquipmentType, EquipmentData>& slots);

// One stock record per chest kind, in table order: 5 chests of the first kind, 3
// of the second and none of any later one.
engine::OrderedMap<int, ChestData> NewChestRecords(const ChestConfig& chests);
// Appends the new-game record of every chest kind that stock lacks.
void AddMissingChestRecords(engine::OrderedMap<int, ChestData>& stock, const ChestConfig& chests);

// Appends a not-claimed record for every medal of the table that records lacks.
void AddMissingMedalRecords(engine::OrderedMap<int, MedalData>& records, const MedalConfig& medals);
