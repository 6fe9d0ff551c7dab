/*
 * Builds the text keys of an item from its level and enum names, so that the set key is the
 * leading part of the full key.
 */
#include "config/EquipmentData.h"

#include "toolkit/TextConcat.h"

std::string EquipmentData::GetSuitID() const {
  toolkit::InPlaceText<16> level;
  level << Level << "_";
  return toolkit::Concat({level, engine::EnumToName(QualityType)});
}

std::string EquipmentData::GetUID() const { return std::string(UIDText().view()); }

toolkit::InPlaceText<48> EquipmentData::UIDText() const {
  toolkit::InPlaceText<48> uid;
  uid << Level << "_" << engine::EnumToName(QualityType) << "_" << engine::EnumToName(Type);
  return uid;
}
