#pragma once
// One row of the small-game registry: a festival, random event or feature small
// game with its name, icon and place in the activity list.

#include <string>
#include <string_view>

#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class SmallGameInfo {
 public:
  int ID = 0;
  // Running number from 1 in table order: the place in the activity list.
  int Idx = 0;
  TextForms Name;
  const engine::Sprite* Icon = nullptr;

  std::string GetName() const;
  void InitName(std::string_view str);

  void Describe(dump::FieldWriter& w) const { w("ID", ID)("Idx", Idx)("Name", Name)("Icon", Icon); }
};
