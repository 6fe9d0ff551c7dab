// Gold: income and spending, the magic coins the gold ever earned is worth, and
// the pay of each played second (the mines, the medals' flat gold and the
// challenge's potions and ham).
#include <algorithm>
#include <cmath>

#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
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

// The gold n whole coins are worth, cubed in the order the gold of an exact cube is
// written, so that an exact cube compares equal.
double GoldOfCoins(double n) { return n * n * n * kGoldPerMagicCube; }

// The cube root of gold / 10^12, kept between its exact floor and the next whole
// number. std::cbrt can land a hair off a whole root (15 cubed gives 14.999...), so
// its floor is checked by cubing the candidate and its neighbour.
double MagicCoinRoot(double gold) {
  const double root = std::cbrt(gold / kGoldPerMagicCube);
  if (!std::isfinite(root)) return root;
  double whole = std::floor(root);
  if (GoldOfCoins(whole + 1) <= gold)
    whole += 1;
  else if (GoldOfCoins(whole) > gold)
    whole -= 1;
  // An exact cube is its whole root, with no way gone towards the next coin.
  if (GoldOfCoins(whole) == gold) return whole;
  return std::clamp(root, whole, std::nextafter(whole + 1, whole));
}

}  // namespace

void UserControl::SBCoins(int id, CoinType type, double val) {
  if (!SData || type != CoinType::GoldenCoin || !(val > 0)) return;
  SData->Coins[CoinType::GoldenCoin] += val;
  SData->Coins[CoinType::GoldenCoinSum] += val;
  SData->GoldenCoinHistory += val;
  if (id == kInstantGrantSource) {
    ShowGoldToast(val);
  } else if (id >= kFirstMine && id <= kLastMine) {
    if (BuildingData* mine = SData->BuildingDatas.Get(id)) mine->LCO += val;
  } else if (id >= kFirstFieldMonster && id <= kLastFieldMonster) {
    if (MonsterData* monster = SData->MonsterDatas.Get(id)) monster->LCO += val;
  }
  const double round = std::floor(GetSumMagicCoin() - SData->MagicCoinHistory);
  SData->Coins[CoinType::MagicCoinRound] = round > 0 ? round : 0;
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  // A listener may have unloaded the save.
  if (SData && IsFestivalOpen(kValentinesDayFestival)) SData->Coins[CoinType::GoldenValentinesDay] += val;
  // The novice task card counts the gold once it is part of the UI root.
}

bool UserControl::ReduceCoins(CoinType type, double val) {
  if (!SData || !(val > 0) || type != CoinType::GoldenCoin || GetCoins(type) < val) return false;
  SData->Coins[CoinType::GoldenCoin] -= val;
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  if (SData && IsFestivalOpen(kBusinessFestival)) SData->Coins[CoinType::GoldenBusinessFestival] += val;
  return true;
}

double UserControl::GetSumMagicCoin() const { return SData ? MagicCoinRoot(SData->GoldenCoinHistory) : 0; }

double UserControl::GetSumMagicCoinExp() const {
  const double coins = GetSumMagicCoin();
  return coins - std::floor(coins);
}

void UserControl::SettlementBuildingsCoin() {
  if (!SData) return;
  const double exp = SData->ExpProduceSum;
  SData->PlayerExp += exp;
  CheckFestivalExp(exp);
  // By position: each payment raises an event whose listeners may touch the save.
  for (std::ptrdiff_t i = 0; SData && i < static_cast<std::ptrdiff_t>(SData->BuildingDatas.size()); ++i) {
    const auto& [id, mine] = *SData->BuildingDatas.AtIndex(i);
    if (mine.L > 0 && mine.CO > 0) SBCoins(id, CoinType::GoldenCoin, mine.CO);
  }
  SBCoins(kOtherSource, CoinType::GoldenCoin, GetMedalValue(MedalAttType::Gold));
}

void UserControl::SettlementMatchOutput() {
  if (!SData) return;
  const int boosts = (SData->GameMatchTimer > 0 ? 1 : 0) + (SData->GameMatchMagicCoinTimer > 0 ? 1 : 0);
  const double factor = kMatchBoostFactors[boosts];
  SData->BluePotion2 += SData->BluePotion2ProduceSum * factor;
  SData->GreenPotion2 += SData->GreenPotion2ProduceSum * factor;
  SData->Ham += SData->HamProduceSum * factor;
}
