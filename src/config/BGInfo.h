#pragma once
// A background's name in each language; no table creates one.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ToolsManager.h"

struct BGInfo {
  std::vector<std::string> Name;

  std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
  void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
};
