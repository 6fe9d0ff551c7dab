#pragma once
// One row of the buff catalogue: an upgrade with up to three effects and up to
// three unlock conditions (unused slots are Empty).

#include <string>
#include <string_view>

#include "buffs/BuffType.h"
#include "config/EffectType.h"
#include "config/TableDump.h"
#include "config/UnlockType.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class BuffInfo {
 public:
  void InitName(std::string_view text);
  void InitDesc(std::string_view text);
  std::string GetName() const;
  std::string GetDesc() const;

  void Describe(dump::FieldWriter& w) const;

  int ID = 0;
  // "Art/Buffs/<id>", or null when the game ships no such picture.
  const engine::Sprite* Icon = nullptr;
  BuffType Type = BuffType::Ordinary;
  TextForms Name;
  TextForms Desc;
  double BuyCoin = 0;
  // Tier label number 1 to 20, 0 for none.
  int stratum = 0;
  // Ordinal of the mine the tier label belongs to (mine id - 1000), 0 for none.
  int group = 0;

  ::EffectType EffectType = ::EffectType::Empty;
  double targetID = 0;
  double targetVal = 0;
  ::EffectType EffectType2 = ::EffectType::Empty;
  double targetID2 = 0;
  double targetVal2 = 0;
  ::EffectType EffectType3 = ::EffectType::Empty;
  double targetID3 = 0;
  double targetVal3 = 0;

  UnlockType buffUnlockType = UnlockType::Empty;
  double primaryID = 0;
  double primaryVal = 0;
  UnlockType buffUnlockType2 = UnlockType::Empty;
  double primaryID2 = 0;
  double primaryVal2 = 0;
  UnlockType buffUnlockType3 = UnlockType::Empty;
  double primaryID3 = 0;
  double primaryVal3 = 0;
};
