#pragma once
// One buff row as the row families describe it: its effects and conditions as
// slots, unused slots Empty. AddBuffRow hands it to the row builder. The number
// texts are held in place (buffs::NumberText), so a row makes no heap text for
// its numbers.

#include <array>
#include <utility>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffsConfig.h"

struct BuffEffectSlot {
  EffectType type = EffectType::Empty;
  buffs::NumberText target = "0";
  buffs::NumberText value = "0";
};

struct BuffConditionSlot {
  UnlockType type = UnlockType::Empty;
  buffs::NumberText primaryID = "0";
  buffs::NumberText primaryVal = "0";
};

struct BuffRow {
  int id = 0;
  BuffType type = BuffType::Ordinary;
  TextForms name;
  std::array<BuffEffectSlot, 3> effects;
  std::array<BuffConditionSlot, 3> conditions;
  TextForms desc;
  buffs::NumberText buyCoin;
  int stratum = 0;
  int group = 0;
};

inline void AddBuffRow(BuffsConfig& config, BuffRow&& row) {
  const auto& [e1, e2, e3] = row.effects;
  const auto& [c1, c2, c3] = row.conditions;
  config.InitBuffs(row.id, row.type, std::move(row.name), e1.type, e1.target, e1.value, e2.type, e2.target, e2.value, e3.type,
                   e3.target, e3.value, c1.type, c1.primaryID, c1.primaryVal, c2.type, c2.primaryID, c2.primaryVal,
                   c3.type, c3.primaryID, c3.primaryVal, std::move(row.desc), row.buyCoin, row.stratum, row.group);
}
