#pragma once
// The equipment table: 66 item templates, 258 value ranges, the chest tables that
// decide a drawn item's level and quality, and the rules of drawing an item,
// checking the worn set and reading a worn slot's value.

#include <string>
#include <string_view>

#include "config/EquipmentAttribute.h"
#include "config/EquipmentData.h"
#include "config/EquipmentInfo.h"
#include "config/EquipmentQualityType.h"
#include "config/EquipmentType.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class EquipmentConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "EquipmentConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // One template under its item key (level, "_", slot name).
  void InitEquipments(int level, EquipmentType type, TextForms name, TextForms att1, TextForms att2);
  // One value range under its key (level, quality name, slot name); tmp is not used.
  void InitAttribute(int level, EquipmentQualityType qualityType, EquipmentType type, float min, float max, int tmp);

  const engine::OrderedMap<std::string, EquipmentInfo>& GetEquipmentInfos() const { return m_EquipmentInfos; }
  // Null for a key no template has.
  const EquipmentInfo* GetEquipmentInfosByID(std::string_view id) const;

  // A slot drawn uniformly from Weapons to Boots.
  EquipmentType GetEquipmentType() const;
  // Draws the level (into equipmentLevel) and the quality of an item from chest
  // kind id (2 the rare chest, anything else the common one). The player level
  // picks the level bracket: ten player levels a bracket, brackets 1 to 11.
  EquipmentQualityType GetEquipmentQuality(int id, int& equipmentLevel) const;
  // A value drawn from the record's range, whole seconds for a belt, rounded to 5
  // decimals; 0 when no template or no range has the record's keys.
  double GetEquipmentAttribute(const EquipmentData& data) const;
  // Stores the set key of four or more worn items of one level and quality in the
  // save (true), or the empty key (false).
  bool CheckSuit() const;
  // The value of the item worn in the slot, with its set bonus while its set is
  // the active one; 0 for an empty slot. Reads only the save's record.
  double GetAttribute(EquipmentType type) const;

  // Item key to template.
  engine::OrderedMap<std::string, EquipmentInfo> m_EquipmentInfos;
  // Level, quality and slot key to value range.
  engine::OrderedMap<std::string, EquipmentAttribute> m_EquipmentAttribute;
  // Level bracket to cumulative level weight, for the common and the rare chest.
  engine::OrderedMap<int, int> m_EquipmentLevelPro1;
  engine::OrderedMap<int, int> m_EquipmentLevelPro2;
  // Item level to cumulative quality weights out of 10000, for the two chests.
  engine::OrderedMap<int, engine::OrderedMap<EquipmentQualityType, int>> m_EquipmentQualityPro1;
  engine::OrderedMap<int, engine::OrderedMap<EquipmentQualityType, int>> m_EquipmentQualityPro2;

 private:
  void InitLevelTables();
  void InitQualityTables();
  void InitEquipmentRows();
  void InitAttributeRows();
  // The bracket of the saved player level.
  int GetLevelBracket() const;
};
