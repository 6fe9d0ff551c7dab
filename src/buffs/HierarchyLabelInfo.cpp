/*
 * Keeps a label's name and description in all their language forms and picks one only when the
 * text is read, which is also when the number goes in.
 */
#include "buffs/HierarchyLabelInfo.h"

#include "config/TextConfigFormat.h"
#include "toolkit/ToolsManager.h"

void HierarchyLabelInfo::InitName(std::string_view text) { Name = ToolsManager::SetTextLanguage(text); }

void HierarchyLabelInfo::InitDesc(std::string_view text) { Desc = ToolsManager::SetTextLanguage(text); }

std::string HierarchyLabelInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string HierarchyLabelInfo::GetDesc(double value) const {
  return textformat::Fill(ToolsManager::GetTextLanguage(Desc), {textformat::GeneralNumber(value)});
}
