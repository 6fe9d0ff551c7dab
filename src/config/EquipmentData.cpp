#include "config/EquipmentData.h"

std::string EquipmentData::GetSuitID() const {
  return std::to_string(Level) + "_" + std::string(engine::EnumToName(QualityType));
}

std::string EquipmentData::GetUID() const { return GetSuitID() + "_" + std::string(engine::EnumToName(Type)); }
