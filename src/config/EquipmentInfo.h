#pragma once
// One equipment item template: its key, level, slot, icon and texts.

#include <string>
#include <string_view>

#include "config/EquipmentData.h"
#include "config/EquipmentQualityType.h"
#include "config/EquipmentType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class EquipmentInfo {
 public:
  // The item key: level, "_" and the slot's member name, such as 3_Helmet.
  std::string ID;
  int Level = 0;
  const engine::Sprite* Icon = nullptr;
  EquipmentType Type = EquipmentType::Empty;
  TextForms Name;
  // What the value does; {0} is the formatted value.
  TextForms Att1;
  // The set bonus text.
  TextForms Att2;

  // The name in the current language, in the colour tag of the quality for
  // qualities White to Red.
  std::string GetName(EquipmentQualityType qualityType) const;
  // Att1 with the value: whole seconds for a belt, otherwise percent with two decimals.
  std::string GetAtt1(double value) const;
  // Att2 in white when flag is set or data's set is the active one, else in grey.
  std::string GetAtt2(const EquipmentData& data, bool flag) const;
  void InitName(std::string_view str);
  void InitAtt1(std::string_view str);
  void InitAtt2(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Level", Level)("Icon", Icon)("Type", Type)("Name", Name)("Att1", Att1)("Att2", Att2);
  }
};
