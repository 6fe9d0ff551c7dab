#pragma once
// A piece of equipment as a chest draws it: its key from the level and the slot, its
// value, and the set bonus of a tenth of it.

#include <string>

#include "config/EquipmentData.h"

inline EquipmentData MakePiece(EquipmentType slot, int level, EquipmentQualityType quality, double value) {
  EquipmentData piece;
  piece.ID = std::to_string(level) + "_" + std::string(engine::EnumToName(slot));
  piece.Level = level;
  piece.Type = slot;
  piece.QualityType = quality;
  piece.Attributes.insert_or_assign(1, value);
  piece.Attributes.insert_or_assign(2, value / 10);
  return piece;
}
