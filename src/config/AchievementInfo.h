#pragma once
// One achievement: a threshold on one measure of the player's progress, and the
// reward its claim pays.

#include <string>
#include <string_view>

#include "config/RewardType.h"
#include "config/TableDump.h"
#include "config/UnlockType.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class AchievementInfo {
 public:
  int ID = 0;
  const engine::Sprite* Icon = nullptr;
  TextForms Name;
  // Every form carries {0}, the threshold.
  TextForms Desc;
  // The kind of measure, which is also the row's group.
  UnlockType unlockType = UnlockType::Empty;
  // The mine id for the per-mine kinds, else unused by the condition.
  double Primary1 = 0;
  // The threshold.
  double Primary2 = 0;
  RewardType rewardType = RewardType::E;
  // Seconds of production for gold, bottles, or chests.
  int Value = 0;
  // The row's code on a PC achievement platform; nothing reads it.
  std::string SteamKey;

  std::string GetName() const;
  // The description in the current language with the threshold in place of {0}.
  std::string GetDesc() const;
  void InitName(std::string_view str);
  void InitDesc(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Icon", Icon)("Name", Name)("Desc", Desc)("unlockType", unlockType)("Primary1", Primary1)(
        "Primary2", Primary2)("rewardType", rewardType)("Value", Value)("SteamKey", SteamKey);
  }
};
