#pragma once
// One day of the sign-in board.

#include <string>
#include <string_view>

#include "config/RewardType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class DailyRewardsInfo {
 public:
  // The value the server's sign-in counter must have for the day to be claimable.
  int ID = 0;
  // The day number shown on the board.
  int Idx = 0;
  // Null for a day whose icon name is empty.
  const engine::Sprite* Icon = nullptr;
  RewardType Type = RewardType::E;
  int Value = 0;
  // The amount label shown on the board.
  std::string Num;
  // Nothing shows it.
  TextForms Desc;

  std::string GetDesc() const;
  void InitDesc(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Idx", Idx)("Icon", Icon)("Type", Type)("Value", Value)("Num", Num)("Desc", Desc);
  }
};
