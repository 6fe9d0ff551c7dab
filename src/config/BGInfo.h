#pragma once
// A background's name in each language; no table creates one.

#include <string>
#include <string_view>

#include "toolkit/ToolsManager.h"
#include "toolkit/TextForms.h"

struct BGInfo {
  TextForms Name;

  std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
  void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
};
