#include "buffs/HierarchyLabelInfo.h"

#include <charconv>

#include "toolkit/ToolsManager.h"

namespace {

std::string ShortestText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

void HierarchyLabelInfo::InitName(std::string_view text) { Name = ToolsManager::SetTextLanguage(text); }

void HierarchyLabelInfo::InitDesc(std::string_view text) { Desc = ToolsManager::SetTextLanguage(text); }

std::string HierarchyLabelInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string HierarchyLabelInfo::GetDesc(double value) const {
  std::string text = ToolsManager::GetTextLanguage(Desc);
  const std::string number = ShortestText(value);
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
    text.replace(at, 3, number);
  return text;
}
