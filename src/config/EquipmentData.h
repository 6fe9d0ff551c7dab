#pragma once
// The player's item in one equipment slot, kept in the save under the slot's
// EquipmentType. An empty ID means the slot is empty.

#include <string>

#include "config/EquipmentQualityType.h"
#include "config/EquipmentType.h"
#include "platform/base/OrderedMap.h"
#include "toolkit/InPlaceText.h"

class EquipmentData {
 public:
  // The item key of the template, such as 3_Helmet.
  std::string ID;
  int Level = 0;
  EquipmentType Type = EquipmentType::Empty;
  EquipmentQualityType QualityType = EquipmentQualityType::Empty;
  // 1: the rolled value; 2: the set bonus, one tenth of it.
  engine::OrderedMap<int, double> Attributes;

  // The set key: level and quality, such as 5_Gold.
  std::string GetSuitID() const;
  // The value-range key: level, quality and slot, such as 5_Gold_Helmet.
  std::string GetUID() const;
  // The same key, written in place.
  toolkit::InPlaceText<48> UIDText() const;
};
