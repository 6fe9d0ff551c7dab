// The player's effect values: one slot per effect kind, read by production,
// prices, monster gold and the tier labels, and rewritten by the effect rules.
#include <limits>

#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"

void UserControl::InitEffectDataValue() {
  for (const auto& member : engine::EnumMembers<EffectType>()) EffectDataValue.emplace(member.value, member.value);
}

double UserControl::GetEffectDataValue(EffectType type) const {
  const DataValue* slot = EffectDataValue.Get(type);
  return slot ? slot->Data : std::numeric_limits<double>::lowest();
}

void UserControl::AddEffectDataValue(EffectType type, int /*id*/, double data) {
  if (DataValue* slot = EffectDataValue.Get(type)) slot->Data += data;
}

void UserControl::MultEffectDataValue(EffectType type, int /*id*/, double data) {
  DataValue* slot = EffectDataValue.Get(type);
  if (!slot) return;
  slot->Data *= data;
  if (type == EffectType::BuffTotalPricePro) TriggerGameEvent(TSEvent::buffTotalPriceChange);
}

void UserControl::SetEffectDataValue(EffectType type, int /*id*/, double data) {
  if (DataValue* slot = EffectDataValue.Get(type)) slot->Data = data;
}
