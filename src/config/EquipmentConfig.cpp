#include "config/EquipmentConfig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/state/UserControl.h"
#include "platform/engine/Resources.h"
#include "toolkit/InPlaceText.h"
#include "toolkit/Rounding.h"
#include "toolkit/ToolsManager.h"

namespace {

// The rare chest's kind; every other kind draws from the common tables.
constexpr int kRareChest = 2;
// Ten player levels make one level bracket.
constexpr float kPlayerLevelsPerBracket = 10;
// A level table without the bracket's row draws from this many.
constexpr int kDefaultLevelWeight = 100;
constexpr int kQualityWeights = 10000;
// Worn items of one level and quality that make a set.
constexpr int kSetSize = 4;

SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

}  // namespace

void EquipmentConfig::Init() {
  InitLevelTables();
  InitQualityTables();
  InitEquipmentRows();
  InitAttributeRows();
}

void EquipmentConfig::InitEquipments(int level, EquipmentType type, TextForms name, TextForms att1,
                                     TextForms att2) {
  EquipmentInfo info;
  // The icon path ends in the item key, so both are written at once.
  constexpr std::string_view kIconFolder = "Art/Equipments/";
  toolkit::InPlaceText<48> icon{kIconFolder};
  icon << level << "_" << engine::EnumToName(type);
  info.ID = icon.view().substr(kIconFolder.size());
  info.Level = level;
  info.Icon = engine::Resources::LoadSprite(icon);
  info.Type = type;
  info.Name = std::move(name);
  info.Att1 = std::move(att1);
  info.Att2 = std::move(att2);
  m_EquipmentInfos.Add(info.ID, std::move(info));
}

void EquipmentConfig::InitAttribute(int level, EquipmentQualityType qualityType, EquipmentType type, float min,
                                    float max, int /*tmp*/) {
  EquipmentData keys;
  keys.Level = level;
  keys.QualityType = qualityType;
  keys.Type = type;
  // The key is made once, from the view; a pair given twice is a content error.
  const std::size_t before = m_EquipmentAttribute.size();
  auto& entry = m_EquipmentAttribute.FindOrAdd(keys.UIDText().view());
  if (m_EquipmentAttribute.size() == before) throw std::logic_error("equipment range " + entry.first + " given twice");
  entry.second = EquipmentAttribute{min, max};
}

const EquipmentInfo* EquipmentConfig::GetEquipmentInfosByID(std::string_view id) const {
  return m_EquipmentInfos.Get(std::string(id));
}

EquipmentType EquipmentConfig::GetEquipmentType() const {
  return static_cast<EquipmentType>(
      ToolsManager::GetRandom(engine::EnumInt(EquipmentType::Weapons), engine::EnumInt(EquipmentType::Boots) + 1));
}

int EquipmentConfig::GetLevelBracket() const {
  const SavedData* save = Save();
  const int playerLevel = std::max(save ? save->PlayerLevel : 0, 1);
  const int bracket = static_cast<int>(std::ceil(static_cast<float>(playerLevel) / kPlayerLevelsPerBracket));
  // Player levels past the last bracket keep the last one, the best.
  const int lastBracket = std::max(static_cast<int>(m_EquipmentQualityPro1.size()), 1);
  return std::clamp(bracket, 1, lastBracket);
}

EquipmentQualityType EquipmentConfig::GetEquipmentQuality(int id, int& equipmentLevel) const {
  const bool rare = id == kRareChest;
  const auto& levels = rare ? m_EquipmentLevelPro2 : m_EquipmentLevelPro1;
  const auto& qualities = rare ? m_EquipmentQualityPro2 : m_EquipmentQualityPro1;

  const int* top = levels.Get(GetLevelBracket());
  const int levelDraw = ToolsManager::GetRandom(1, (top ? *top : kDefaultLevelWeight) + 1);
  equipmentLevel = 1;
  int position = 1;
  for (const auto& [row, weight] : levels) {
    if (weight >= levelDraw) {
      equipmentLevel = position;
      break;
    }
    ++position;
  }

  const int qualityDraw = ToolsManager::GetRandom(1, kQualityWeights + 1);
  if (const auto* row = qualities.Get(equipmentLevel))
    for (const auto& [quality, weight] : *row)
      if (weight >= qualityDraw) return quality;
  return EquipmentQualityType::White;
}

double EquipmentConfig::GetEquipmentAttribute(const EquipmentData& data) const {
  if (!m_EquipmentInfos.contains(data.ID)) return 0;
  const EquipmentAttribute* range = m_EquipmentAttribute.Get(data.GetUID());
  if (!range) return 0;
  double value = ToolsManager::GetRandom(std::min(range->Min, range->Max), std::max(range->Min, range->Max));
  if (data.Type == EquipmentType::Belt) value = std::floor(value);
  return toolkit::RoundHalfEven(value, 5);
}

bool EquipmentConfig::CheckSuit() const {
  SavedData* save = Save();
  if (!save) return false;
  engine::OrderedMap<std::string, int> counts;
  for (const auto& [slot, data] : save->EquipmentDatas)
    if (!data.ID.empty()) ++counts[data.GetSuitID()];
  for (const auto& [suit, count] : counts)
    if (count >= kSetSize) {
      save->EquipmentSuitLevel = suit;
      return true;
    }
  save->EquipmentSuitLevel.clear();
  return false;
}

double EquipmentConfig::GetAttribute(EquipmentType type) const {
  const SavedData* save = Save();
  const EquipmentData* slot = save ? save->EquipmentDatas.Get(type) : nullptr;
  if (!slot || slot->ID.empty()) return 0;
  const double* value = slot->Attributes.Get(1);
  const double* bonus = slot->Attributes.Get(2);
  const double worn = value ? *value : 0;
  return bonus && save->EquipmentSuitLevel == slot->GetSuitID() ? worn + *bonus : worn;
}

void EquipmentConfig::DumpRows(const dump::RowSink& sink) const {
  dump::DumpList(sink, "m_EquipmentInfos", m_EquipmentInfos);
  dump::DumpList(sink, "m_EquipmentAttribute", m_EquipmentAttribute);
  dump::DumpList(sink, "m_EquipmentLevelPro1", m_EquipmentLevelPro1, "Weight");
  dump::DumpList(sink, "m_EquipmentLevelPro2", m_EquipmentLevelPro2, "Weight");
  dump::DumpList(sink, "m_EquipmentQualityPro1", m_EquipmentQualityPro1, "Weights");
  dump::DumpList(sink, "m_EquipmentQualityPro2", m_EquipmentQualityPro2, "Weights");
}
