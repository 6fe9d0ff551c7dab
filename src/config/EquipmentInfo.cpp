/*
 * Turns a template's stored texts into the rich text shown for an item. The getters resolve the
 * language when called, then add a colour tag or the formatted value, and GetAtt2 also reads the
 * live player state, so its colour can change between calls.
 */
#include "config/EquipmentInfo.h"

#include <cmath>

#include "config/TextConfigFormat.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"

namespace {

// The colour tag of each quality's name.
const char* QualityColorTag(EquipmentQualityType quality) {
  switch (quality) {
    case EquipmentQualityType::White: return "<color=#FFFFFF>";
    case EquipmentQualityType::Green: return "<color=#399D5E>";
    case EquipmentQualityType::Blue: return "<color=#4BA9DA>";
    case EquipmentQualityType::Purple: return "<color=#7030a0>";
    case EquipmentQualityType::Gold: return "<color=#D8B557>";
    case EquipmentQualityType::Red: return "<color=#c00000>";
    // Null tells GetName to leave out the closing tag as well.
    default: return nullptr;
  }
}

bool IsActiveSet(const EquipmentData& data) {
  const UserControl* user = UserControl::Instance;
  // Level and quality must both match: 5_Gold is not active while the player's set is 4_Gold.
  // Without a player or save no set is active.
  return user && user->SData && user->SData->EquipmentSuitLevel == data.GetSuitID();
}

}  // namespace

std::string EquipmentInfo::GetName(EquipmentQualityType qualityType) const {
  const std::string name = ToolsManager::GetTextLanguage(Name);
  const char* tag = QualityColorTag(qualityType);
  return tag ? tag + name + "</color>" : name;
}

std::string EquipmentInfo::GetAtt1(double value) const {
  // A belt value of 12.7 is cut to 12; for other slots 0.125 is passed on as 12.5.
  const std::string number =
      Type == EquipmentType::Belt ? ToolsManager::NumberText(std::floor(value), 0) : ToolsManager::NumberText(value * 100, 2);
  return textformat::Fill(ToolsManager::GetTextLanguage(Att1), {number});
}

std::string EquipmentInfo::GetAtt2(const EquipmentData& data, bool flag) const {
  const char* tag = flag || IsActiveSet(data) ? "<color=#FFFFFF>" : "<color=#5E5E5E>";
  return tag + ToolsManager::GetTextLanguage(Att2) + "</color>";
}

void EquipmentInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void EquipmentInfo::InitAtt1(std::string_view str) { Att1 = ToolsManager::SetTextLanguage(str); }

void EquipmentInfo::InitAtt2(std::string_view str) { Att2 = ToolsManager::SetTextLanguage(str); }
