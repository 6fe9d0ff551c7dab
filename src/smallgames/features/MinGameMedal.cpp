/*
 * Rebuilds one total per bonus kind from the owned medals and serves it from memory. Opened resets
 * the totals before it walks the rules, so it can run again without counting a medal twice.
 */
#include "smallgames/features/MinGameMedal.h"

#include "config/GameConfig.h"
#include "core/state/SavedData.h"
#include "smallgames/features/MedalSeries.h"

MinGameMedal::MinGameMedal() : SmallGame(0, 0) {
  for (const auto& member : engine::EnumMembers<MedalAttType>()) m_Value.emplace(member.value, 0);
}

void MinGameMedal::Opened() {
  for (auto& [type, value] : m_Value) value = 0;
  // The product has to start at 1, as from 0 it would stay 0.
  m_Value.insert_or_assign(MedalAttType::OffLinePro, WithoutMedals(MedalAttType::OffLinePro));
  SavedData* save = Save();
  if (!save || !GameConfig::Instance) return;
  for (const medals::MedalRule& rule : medals::Rules()) {
    const MedalInfo* row = GameConfig::Instance->m_MedalConfig->GetMedalInfosByID(rule.id);
    if (!row || !medals::IsOwned(save->GetMedalDataByID(rule.id))) continue;
    // Not checked for null: the constructor made an entry for each member of the enum.
    double& sum = *m_Value.Get(rule.kind);
    const double value = medals::ValueOf(*row, rule.kind);
    sum = rule.kind == MedalAttType::OffLinePro ? sum * value : sum + value;
  }
}

double MinGameMedal::GetValue(MedalAttType type) const {
  const double* value = m_Value.Get(type);
  return value ? *value : 0;
}

