#pragma once
// One dungeon of the dungeon scene: its name, its place and its horizontal bounds.

#include <string>
#include <string_view>

#include "config/TableDump.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/TextForms.h"

struct DungeonInfo {
  int ID = 0;
  TextForms Name;
  float X = 0;
  float Y = 0;
  float Left_x = 0;
  float Right_x = 0;

  std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
  void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Name", Name)("X", X)("Y", Y)("Left_x", Left_x)("Right_x", Right_x);
  }
};
