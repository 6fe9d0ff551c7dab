// Purchases for gold and magic coins: mine levels, buffs with their instant
// grants, inherit nodes and festival seasons, and the features' own unlock of
// their buffs. None of them uploads the save; the next upload carries them.
#include <cmath>

#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"

namespace {

constexpr int kInstantGrantSource = 119;
// Node 7131 ties the buff prices to mine 1001's level in steps of 100.
constexpr int kMinerPriceNode = 7131;
constexpr int kMinerPriceLevelStep = 100;
constexpr double kSecondsPerMinute = 60;

// What a buff pays at once when bought: a share of the gold left after paying
// for it, or minutes of production.
struct InstantGrant {
  int buffID;
  double goldShare;
  double productionMinutes;
};
constexpr InstantGrant kInstantGrants[] = {
    {6225, 0.5, 0},  {6251, 0.5, 0},  {6518, 0.05, 0},  {6226, 0, 60}, {6252, 0, 60},
    {70405, 0, 60},  {70401, 0, 10},  {70402, 0, 15},   {70403, 0, 20}, {70404, 0, 30},
};

}  // namespace

bool UserControl::BuyBuildingLevel(int id, int level) {
  BuildingData* mine = GetBuildingInfoDataByID(id);
  const GameConfig* hub = GameConfig::Instance;
  if (!mine || !hub) return false;
  const double price = std::floor(hub->GetBuildingsBuyCoin(id, mine->L, level));
  if (!ReduceCoins(CoinType::GoldenCoin, price)) return false;
  mine->L += level;
  if (CheckInheritBuy(kMinerPriceNode) && mine->L >= kMinerPriceLevelStep) TriggerGameEvent(TSEvent::buffTotalPriceChange);
  CalcBuildingsProduce(0);
  CheckLaborDayBuff();
  smallgames::UpdateTaskDatas(TaskType::BuildingNum, id, level);
  return true;
}

bool UserControl::SellBuildingLevel(int id, int level) {
  BuildingData* mine = GetBuildingInfoDataByID(id);
  if (!mine || mine->L < level) return false;
  mine->L -= level;
  return true;
}

bool UserControl::BuyBuff(int buffID, bool flag) {
  BuffData* data = GetBuffDatasByID(buffID);
  const GameConfig* hub = GameConfig::Instance;
  if (!data || !hub || (flag && data->S != InfoState::U)) return false;
  const double price = hub->m_BuffsConfig->GetBuyCoin(buffID);
  if (!(price > 0) || !ReduceCoins(CoinType::GoldenCoin, price)) return false;
  data->SetState(buffID, InfoState::B);
  hub->m_BuffsConfig->CalcBuffEffect(buffID);
  for (const InstantGrant& grant : kInstantGrants) {
    if (grant.buffID != buffID) continue;
    const double amount = grant.goldShare > 0 ? GetCoins(CoinType::GoldenCoin) * grant.goldShare
                                              : GetBuildingsProduceSum() * grant.productionMinutes * kSecondsPerMinute;
    SBCoins(kInstantGrantSource, CoinType::GoldenCoin, amount);
  }
  CheckBuyBuffFestival(buffID);
  smallgames::UpdateTaskDatas(TaskType::BuffID, buffID, 1);
  return true;
}

bool UserControl::BuyInherit(int inheritID) {
  InheritData* data = GetInheritDatasByID(inheritID);
  const GameConfig* hub = GameConfig::Instance;
  const InheritInfo* row = hub ? hub->m_InheritsConfig->GetInheritInfosByID(inheritID) : nullptr;
  if (!data || !row || data->S != InfoState::U || !SData->DelMagicCoinCurrent(row->BuyCoin)) return false;
  data->S = InfoState::B;
  hub->m_InheritsConfig->CheckInheritUlocked();
  return true;
}

bool UserControl::BuySeason(int gameID, double openCoin) {
  if (!ReduceCoins(CoinType::GoldenCoin, openCoin)) return false;
  SData->SetGameData(GameDataType::GameSeason, gameID);
  return true;
}

InfoState UserControl::FunctionUnlockedBuff(int buffID) {
  BuffData* data = GetBuffDatasByID(buffID);
  if (!data) return InfoState::N;
  if (data->S == InfoState::N) data->SetState(buffID, InfoState::U);
  return data->S;
}
