// The player's effect values: one slot per effect kind, read by production,
// prices, monster gold and the tier labels, and rewritten by the effect rules;
// the full recalculation derives them all from the save.
#include <cmath>
#include <limits>

#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"

namespace {

constexpr double kOfflineRevenuePro = 0.3;
constexpr double kOfflineRevenueBestSeconds = 10800;
constexpr int kMinerMine = 1001;
// The first monster's first three forms are always unlocked.
constexpr int kFirstMonster = 2001;
constexpr int kAlwaysUnlockedForms = 3;

}  // namespace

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

void UserControl::Calc() {
  GameConfig* hub = GameConfig::Instance;
  for (auto& [type, slot] : EffectDataValue) slot.Clear();
  // The offline earnings before any bonus: 30 % of production for up to three hours.
  SetEffectDataValue(EffectType::OfflineRevenuePro, 0, kOfflineRevenuePro);
  SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, 0, kOfflineRevenueBestSeconds);
  if (!hub || !SData) return;
  hub->m_MonstersConfig->ClearPro();
  hub->m_BuildingsConfig->ClearPro();
  hub->m_InheritsConfig->CalcInheritEffect();
  if (BuildingData* miners = SData->BuildingDatas.Get(kMinerMine); miners && miners->L == 0) {
    const double start = std::trunc(GetEffectDataValue(EffectType::MinerInitLevel));
    if (start > 0 && start <= std::numeric_limits<int>::max()) miners->L = static_cast<int>(start);
  }
  for (int form = 0; form < kAlwaysUnlockedForms; ++form)
    if (MonsterStatisticsData* record = SData->MonsterStatisticsDatas.Get(MonstersConfig::GetUID(kFirstMonster, form)))
      record->S = InfoState::U;
  hub->m_BuildingsConfig->ResetHierarchyLabelPro();
  // Set kinds: the last applied wins, so a buff overrides a node.
  for (const auto& [id, data] : SData->BuffDatas)
    if (data.S == InfoState::B) hub->m_BuffsConfig->CalcBuffEffect(id);
}

void UserControl::DebugEffectDataValue(EffectType type) const { static_cast<void>(EffectDataValue.Get(type)); }
