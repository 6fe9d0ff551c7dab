// The catalogue's rules that read the player state: the unlock pass, the
// application of a bought buff's effects and the prices.
#include <array>

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "config/TableNumber.h"
#include "core/state/UserControl.h"

namespace {

// Buffs priced in minutes of the production per second, whatever their row says.
struct FixedTimePrice {
  int id;
  double minutes;
};
// Looked up by id, so the order of entries has no effect. Buff 70404 costs 10 × 60 = 600 seconds
// of production.
constexpr FixedTimePrice kFixedTimePrices[] = {{70401, 1},  {70402, 2},  {70403, 4},  {70404, 10}, {70654, 10},
                                               {70655, 20}, {70405, 30}, {70656, 30}, {70657, 40}};
constexpr double kSecondsPerMinute = 60;
// Node 7131 lowers prices by 1 % for every 100 levels of mine 1001.
constexpr int kMinerDiscountNode = 7131;
constexpr int kMinerDiscountLevels = 100;
// With node 7131 bought, 300 levels give a factor of 1 - 0.01 × 3 = 0.97.
constexpr double kMinerDiscountStep = 0.01;
// Node 7097 sells biscuits at a fifth.
constexpr int kBiscuitDiscountNode = 7097;
constexpr double kBiscuitDiscount = 0.2;

bool ConditionsHold(const GameConfig& hub, const BuffInfo& row) {
  // Empty slots are asked about too, so a row with fewer than three conditions unlocks only if the
  // hub accepts Empty. The first failing condition ends the check.
  return hub.SwitchUnlockType(row.ID, row.buffUnlockType, row.primaryID, row.primaryVal) &&
         hub.SwitchUnlockType(row.ID, row.buffUnlockType2, row.primaryID2, row.primaryVal2) &&
         hub.SwitchUnlockType(row.ID, row.buffUnlockType3, row.primaryID3, row.primaryVal3);
}

}  // namespace

int BuffsConfig::CheckBuffUnlock() const {
  UserControl* user = UserControl::Instance;
  const GameConfig* hub = GameConfig::Instance;
  if (!user || !hub) return 0;
  const std::string_view featureOwned = engine::EnumToName(UnlockType::UnlockedFunction);
  int count = 0;
  for (const auto& [key, group] : m_Buffs) {
    // Only the bare name matches: a row that adds a second condition to UnlockedFunction has a
    // longer key and is still checked.
    if (key == featureOwned) continue;
    for (const auto& [id, row] : group) {
      BuffData* data = user->GetBuffDatasByID(id);
      // Passed over rather than ending the group, so rows already unlocked or bought do not hide
      // the locked ones behind them.
      if (!data || data->S != InfoState::N) continue;
      // Within a group, table order must run from the easiest condition to the hardest; a row
      // placed after a harder one waits for it.
      if (!ConditionsHold(*hub, row)) break;
      data->SetState(id, InfoState::U);
      ++count;
    }
  }
  return count;
}

bool BuffsConfig::CalcBuffEffect(int buffID) const {
  const UserControl* user = UserControl::Instance;
  GameConfig* hub = GameConfig::Instance;
  const BuffData* data = user ? user->GetBuffDatasByID(buffID) : nullptr;
  const BuffInfo* row = GetBuffInfosByID(buffID);
  if (!data || data->S != InfoState::B || !row || !hub) return false;
  // All three calls are made before any result is tested, since joining them with && would skip
  // the slots after a failure. The braces fix their order, left to right. A false result can
  // therefore follow effects that did apply.
  const std::array<bool, 3> applied = {
      hub->SwitchEffectType(row->ID, row->EffectType, TableRecordId(row->targetID), row->targetVal),
      hub->SwitchEffectType(row->ID, row->EffectType2, TableRecordId(row->targetID2), row->targetVal2),
      hub->SwitchEffectType(row->ID, row->EffectType3, TableRecordId(row->targetID3), row->targetVal3)};
  return applied[0] && applied[1] && applied[2];
}

double BuffsConfig::GetBuyCoin(int id) const {
  const UserControl* user = UserControl::Instance;
  const GameConfig* hub = GameConfig::Instance;
  const BuffInfo* row = GetBuffInfosByID(id);
  if (!row || !user || !user->SData || !hub) return 0;
  // Returns before any discount is worked out, so these prices follow production alone.
  for (const FixedTimePrice& fixed : kFixedTimePrices)
    if (fixed.id == id) return user->GetBuildingsProduceSum() * fixed.minutes * kSecondsPerMinute;
  const double miner =
      user->CheckInheritBuy(kMinerDiscountNode)
          ? 1 - kMinerDiscountStep * static_cast<double>(user->GetBuildingLevelMiner() / kMinerDiscountLevels)
          : 1;
  const double boots = 1 - hub->m_EquipmentConfig->GetAttribute(EquipmentType::Boots);
  // For example, a row price of 1000 with an effect value of 0.9, a miner factor of 0.97 and a
  // boots attribute of 0.1 gives 1000 × 0.9 × 0.97 × 0.9 = 785.7.
  const double price = row->BuyCoin * user->GetEffectDataValue(EffectType::BuffTotalPricePro) * miner * boots;
  // The factor of the kind comes on top of the shared discounts. A new BuffType needs a case here,
  // or its buffs cost 0.
  switch (row->Type) {
    case BuffType::Ordinary: return price;
    case BuffType::Biscuit: return user->CheckInheritBuy(kBiscuitDiscountNode) ? price * kBiscuitDiscount : price;
    case BuffType::Candle: return price * user->GetEffectDataValue(EffectType::CandlePricePro);
    case BuffType::Coordination:
    case BuffType::Special: return price * user->GetEffectDataValue(EffectType::CoordinationTotalPricePro);
  }
  return 0;
}
