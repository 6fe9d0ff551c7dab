// The effect rule shared by bought buffs and inherit nodes: how one effect
// (source id, kind, target id, value) changes the player's effect values and the
// run-time multipliers of the mine and monster rows.
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "config/TableNumber.h"
#include "core/state/UserControl.h"

namespace {

// Offline bonus of the Qimeila effect.
constexpr double kQimeilaOfflinePro = 1.14286;
constexpr double kQimeilaOfflineBestSeconds = 97200;
constexpr double kQimeilaCoordinationPrice = 0.98;
// What each GlitterVeilProduce effect adds, whatever its value.
constexpr double kGlitterVeilStep = 0.1;
// Gold factor of a monster species named by MonsterOneProduce.
constexpr double kMonsterOneProducePro = 1.1;
// A form uid holds this many forms per species (MonstersConfig::GetUID).
constexpr int kFormsPerSpecies = 100;

// A tier buff adds its tier factor only once the magic book has lifted its tier
// and its mine: the effect values HierarchyLabel and HierarchyLabelBuilding.
bool TierLifted(const UserControl& user, const BuffInfo& buff) {
  return user.GetEffectDataValue(EffectType::HierarchyLabel) >= buff.stratum &&
         user.GetEffectDataValue(EffectType::HierarchyLabelBuilding) >= buff.group;
}

// Every monster-form record after the first whose species' form 0 is unlocked
// adds value to MonsterProduce.
void AddMonsterTypeProduce(UserControl& user, int id, double value) {
  const auto& forms = user.SData->MonsterStatisticsDatas;
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    if (it == forms.begin()) continue;
    const MonsterStatisticsData* firstForm = forms.Get(MonstersConfig::GetUID(it->second.ID, 0));
    if (firstForm && firstForm->S != InfoState::N) user.AddEffectDataValue(EffectType::MonsterProduce, id, value);
  }
}

// value names a monster form as "<monster id>.<form number from 1>" (2002.1 is
// form 0 of monster 2002). A whole number names no form.
bool UnlockMonsterForm(UserControl& user, double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return false;
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto point = text.find('.');
  if (point == std::string_view::npos) return false;
  int monster = 0;
  int form = 0;
  const std::string_view monsterText = text.substr(0, point), formText = text.substr(point + 1);
  if (std::from_chars(monsterText.data(), monsterText.data() + monsterText.size(), monster).ec != std::errc() ||
      std::from_chars(formText.data(), formText.data() + formText.size(), form).ec != std::errc())
    return false;
  // Numbers outside the uid's ranges would name another species' form or overflow.
  if (form < 1 || form > kFormsPerSpecies || monster < 0 ||
      monster > std::numeric_limits<int>::max() / kFormsPerSpecies - 1)
    return false;
  MonsterStatisticsData* record = user.SData->MonsterStatisticsDatas.Get(MonstersConfig::GetUID(monster, form - 1));
  if (!record) return false;
  record->S = InfoState::U;
  return true;
}

}  // namespace

bool GameConfig::SwitchEffectType(int id, EffectType effectType, int targetID, double targetVal) {
  UserControl* user = UserControl::Instance;
  switch (GetEffectClass(effectType)) {
    case EffectClass::Special: return AddSpecial(id, effectType, targetID, targetVal);
    case EffectClass::Multiply:
      if (!user) return false;
      user->MultEffectDataValue(effectType, id, targetVal);
      return true;
    case EffectClass::Set:
      if (!user) return false;
      user->SetEffectDataValue(effectType, id, targetVal);
      return true;
    case EffectClass::None: return false;
  }
  return false;
}

bool GameConfig::AddSpecial(int id, EffectType effectType, int targetID, double targetVal) {
  UserControl* user = UserControl::Instance;
  if (!user) return false;
  BuildingInfo* mine = m_BuildingsConfig->GetBuildingInfosByID(targetID);
  switch (effectType) {
    case EffectType::BuildingProduce:
      if (!mine) return false;
      mine->SetLevelPro(targetVal);
      return true;
    case EffectType::BuildingProduceHierarchyLabel: {
      const BuffInfo* buff = m_BuffsConfig->GetBuffInfosByID(id);
      if (!mine || !buff) return false;
      if (TierLifted(*user, *buff)) mine->SetHierarchyLabelPro(targetVal);
      return true;
    }
    case EffectType::BuildingPrice:
      if (!mine) return false;
      mine->SetBuyPro(targetVal);
      return true;
    case EffectType::MinerProduce:
      if (!mine) return false;
      mine->MinerCount = targetVal;
      return true;
    case EffectType::MonsterProduce:
      user->AddEffectDataValue(EffectType::MonsterProduce, id, targetVal);
      return true;
    case EffectType::MonsterOneProduce:
      if (MonsterData* monster = user->GetMonsterDataByID(TableRecordId(targetVal)))
        monster->P = kMonsterOneProducePro;
      return true;
    case EffectType::MonsterTypeProduce:
      if (user->SData) AddMonsterTypeProduce(*user, id, targetVal);
      return true;
    case EffectType::GlitterVeilProduce:
      user->AddEffectDataValue(EffectType::GlitterVeilInterruption, id, kGlitterVeilStep);
      return true;
    case EffectType::Qimeila:
      user->MultEffectDataValue(EffectType::OfflineRevenuePro, id, kQimeilaOfflinePro);
      user->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, id, kQimeilaOfflineBestSeconds);
      user->MultEffectDataValue(EffectType::CoordinationTotalPricePro, id, kQimeilaCoordinationPrice);
      return true;
    case EffectType::UnlockMonsterID: return user->SData && UnlockMonsterForm(*user, targetVal);
    case EffectType::GoldenCookiesPro:
      user->MultEffectDataValue(EffectType::GoldenCookiesPro, id, targetVal);
      return true;
    default: return false;
  }
}
