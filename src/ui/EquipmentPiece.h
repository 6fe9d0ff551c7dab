#pragma once
// A piece of equipment as the views draw it: the table row of a saved piece, and
// the box that shows one (its quality frame "Item", level badge "Item/Image", icon
// "Item/Item", name "Desc/Name", value "Desc/Att1" and set bonus "Desc/Att2").

#include "config/EquipmentData.h"
#include "config/EquipmentInfo.h"
#include "config/EquipmentType.h"
#include "platform/engine/GameObject.h"

namespace views {

// The row of the piece; null for an empty record and for a piece no row knows (a
// save from elsewhere), which the views treat as an empty slot.
const EquipmentInfo* PieceRow(const EquipmentData& data);
// The piece worn in the slot, or null when the slot is empty in that sense.
const EquipmentData* WornPiece(EquipmentType slot);
// Fills the box from the piece and its row; suitShown draws the set bonus as active.
void FillEquipmentPiece(const engine::GameObject* box, const EquipmentData& data, const EquipmentInfo& info,
                        bool suitShown);

}  // namespace views
