// Gold: income and spending, the magic coins the gold ever earned is worth, and
// the pay of each played second (the mines, the medals' flat gold and the
// challenge's potions and ham).
#include <algorithm>
#include <cmath>

#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/Balances.h"
#include "toolkit/ToolsManager.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// Income sources with a lifetime counter of their own, and the instant grants.
constexpr int kFirstMine = 1001;
constexpr int kLastMine = 1020;
constexpr int kFirstFieldMonster = 2001;
constexpr int kLastFieldMonster = 2005;
constexpr int kInstantGrantSource = 119;
constexpr int kOtherSource = 99;
// Gold gains are reported to the novice tasks under this target.
constexpr int kGoldTaskTarget = 10;
// Seasons whose gold earned or spent is counted.
constexpr int kValentinesDayFestival = 9005;
constexpr int kBusinessFestival = 9007;
// n magic coins are worth n cubed trillion gold earned.
constexpr double kGoldPerMagicCube = 1e12;
constexpr float kGoldToastSeconds = 2;
// The challenge output's factor while none, one or both of its boosts run.
constexpr double kMatchBoostFactors[] = {1, 1.5, 2.25};

void ShowGoldToast(double val) {
  TipsView* tips = UIControl::CurrentTipsView();
  if (!tips || !GameConfig::Instance) return;
  tips->ShowInformation(TextType::InformationTitle,
                        GameConfig::Instance->m_TextConfig->GetText(TextType::Config142, ToolsManager::NumFormat(val)),
                        kGoldToastSeconds);
}

}  // namespace

void UserControl::SBCoins(int id, CoinType type, double val) {
  if (!SData || type != CoinType::GoldenCoin || !toolkit::IsFiniteAmount(val, "gold income") || !(val > 0)) return;
  toolkit::AddToBalance(SData->Coins[CoinType::GoldenCoin], val, "gold");
  toolkit::AddToBalance(SData->Coins[CoinType::GoldenCoinSum], val, "gold of the run");
  toolkit::AddToBalance(SData->GoldenCoinHistory, val, "lifetime gold");
  if (id == kInstantGrantSource) {
    ShowGoldToast(val);
  } else if (id >= kFirstMine && id <= kLastMine) {
    if (BuildingData* mine = SData->BuildingDatas.Get(id)) toolkit::AddToBalance(mine->LCO, val, "a mine's gold");
  } else if (id >= kFirstFieldMonster && id <= kLastFieldMonster) {
    if (MonsterData* monster = SData->MonsterDatas.Get(id))
      toolkit::AddToBalance(monster->LCO, val, "a monster's gold");
  }
  const double round = std::floor(GetSumMagicCoin() - SData->MagicCoinHistory);
  SData->Coins[CoinType::MagicCoinRound] = round > 0 ? round : 0;
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  // A listener may have unloaded the save.
  if (SData && IsFestivalOpen(kValentinesDayFestival))
    toolkit::AddToBalance(SData->Coins[CoinType::GoldenValentinesDay], val, "festival gold");
  smallgames::UpdateTaskDatas(TaskType::GoldNum, kGoldTaskTarget, val);
}

bool UserControl::ReduceCoins(CoinType type, double val) {
  if (!SData || !toolkit::IsFiniteAmount(val, "gold spent") || !(val > 0) || type != CoinType::GoldenCoin ||
      !toolkit::TakeFromBalance(SData->Coins[CoinType::GoldenCoin], val, "gold"))
    return false;
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  if (SData && IsFestivalOpen(kBusinessFestival))
    toolkit::AddToBalance(SData->Coins[CoinType::GoldenBusinessFestival], val, "festival gold");
  return true;
}

// Cubed in the order the gold of an exact cube is written, so that an exact cube
// compares equal.
double UserControl::GoldOfMagicCoins(double coins) { return coins * coins * coins * kGoldPerMagicCube; }

// The cube root of gold / 10^12, kept between its exact floor and the next whole
// number. std::cbrt can land a hair off a whole root (15 cubed gives 14.999...), so
// its floor is checked by cubing the candidate and its neighbour.
double UserControl::MagicCoinsWorth(double lifetimeGold) {
  const double root = std::cbrt(lifetimeGold / kGoldPerMagicCube);
  if (!std::isfinite(root)) return root;
  double whole = std::floor(root);
  if (GoldOfMagicCoins(whole + 1) <= lifetimeGold)
    whole += 1;
  else if (GoldOfMagicCoins(whole) > lifetimeGold)
    whole -= 1;
  // An exact cube is its whole root, with no way gone towards the next coin.
  if (GoldOfMagicCoins(whole) == lifetimeGold) return whole;
  return std::clamp(root, whole, std::nextafter(whole + 1, whole));
}

double UserControl::GetSumMagicCoin() const { return SData ? MagicCoinsWorth(SData->GoldenCoinHistory) : 0; }

double UserControl::GetSumMagicCoinExp() const {
  const double coins = GetSumMagicCoin();
  return coins - std::floor(coins);
}

void UserControl::SettlementBuildingsCoin() {
  if (!SData) return;
  const double exp = SData->ExpProduceSum;
  toolkit::AddToBalance(SData->PlayerExp, exp, "experience");
  CheckFestivalExp(exp);
  // By position: each payment raises an event whose listeners may touch the save.
  for (std::ptrdiff_t i = 0; SData && i < static_cast<std::ptrdiff_t>(SData->BuildingDatas.size()); ++i) {
    const auto& [id, mine] = *SData->BuildingDatas.AtIndex(i);
    if (mine.L > 0 && mine.CO > 0) SBCoins(id, CoinType::GoldenCoin, mine.CO);
  }
  SBCoins(kOtherSource, CoinType::GoldenCoin, GetMedalValue(MedalAttType::Gold));
}

int UserControl::RunningMatchBoosts() const {
  return SData ? (SData->GameMatchTimer > 0 ? 1 : 0) + (SData->GameMatchMagicCoinTimer > 0 ? 1 : 0) : 0;
}

double UserControl::GetMatchOutputPro() const { return kMatchBoostFactors[RunningMatchBoosts()]; }

void UserControl::SettlementMatchOutput() {
  if (!SData) return;
  const double factor = GetMatchOutputPro();
  toolkit::AddToBalance(SData->BluePotion2, toolkit::SaturatedBalance(SData->BluePotion2ProduceSum * factor),
                        "blue potions");
  toolkit::AddToBalance(SData->GreenPotion2, toolkit::SaturatedBalance(SData->GreenPotion2ProduceSum * factor),
                        "green potions");
  toolkit::AddToBalance(SData->Ham, toolkit::SaturatedBalance(SData->HamProduceSum * factor), "ham");
}
