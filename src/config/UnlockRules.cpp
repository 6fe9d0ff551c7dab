// The one rule that decides every unlock condition of achievements and buffs,
// and the quantity each condition measures. Both only read the player state.
#include <cmath>
#include <limits>

#include "config/GameConfig.h"
#include "config/TableNumber.h"
#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

namespace {

// Bought buffs of this range count as eggs.
constexpr int kFirstEgg = 6501;
constexpr int kLastEgg = 6520;
// Achievement rows above this id compare the gold sum with primary2, the others
// with primary1.
constexpr int kLastOldGoldRow = 10000;

// What a condition measures. A condition that names a record the save lacks, or
// a counter it has no entry for, is never met: present is false and value is 0
// (-999 for a missing counter).
struct Measure {
  double value = 0;
  bool present = true;
};

constexpr Measure Missing(double value = 0) { return {value, false}; }

bool IsBought(const BuffData* data) { return data && data->S == InfoState::B; }

int BoughtBuffsIn(const UserControl& user, int first, int last) {
  int count = 0;
  for (int id = first; id <= last; ++id)
    if (IsBought(user.GetBuffDatasByID(id))) ++count;
  return count;
}

Measure Statistic(const SavedData& save, StatisticType type) {
  const int value = save.GetStatistics(type);
  return save.Statistics.contains(type) ? Measure{static_cast<double>(value)} : Missing(value);
}

Measure MineLevel(const UserControl& user, int mineID) {
  const BuildingData* data = user.GetBuildingInfoDataByID(mineID);
  return data ? Measure{static_cast<double>(data->L)} : Missing();
}

// The dishes of the Spring Festival's chain bought; unknown before the run's
// small games are made.
Measure ChristmasChainBought(const UserControl& user) {
  const SmallGameManager* games = user.m_SmallGameManager.get();
  return games ? Measure{static_cast<double>(games->Christmas->GetUpgrade1Buy())} : Missing();
}

bool IsMineLevelKind(UnlockType kind) {
  const int value = static_cast<int>(kind);
  return value >= static_cast<int>(UnlockType::BuildingLevelUp1001) &&
         value <= static_cast<int>(UnlockType::BuildingLevelUp1020);
}

// The quantity a kind measures; a missing measure of 0 for the kinds that measure
// nothing.
Measure MeasureOf(UnlockType kind, double primary1, const UserControl& user) {
  const SavedData& save = *user.SData;
  // Rows of some kinds keep a threshold in primary1, beyond the int range: it names no record.
  const int p1 = TableRecordId(primary1);
  switch (kind) {
    case UnlockType::CumulativeLogin: return {static_cast<double>(user.UData.AccumulatedDays)};
    case UnlockType::GoldenSumCoin:
    case UnlockType::BuildingTotalGetCoin: return {user.GetCoins(CoinType::GoldenCoinSum)};
    case UnlockType::SecondProduceCoin: return {user.GetBuildingsProduceSum()};
    case UnlockType::KillMonstersGetCoin: return {user.GetGoldenCoinMonstersRound(0)};
    case UnlockType::BuildingLowestLevel: return {static_cast<double>(user.GetBuildingsMinLevel(0))};
    case UnlockType::BuildingTotalLevelUp: return {static_cast<double>(user.GetBuildingLevelSum())};
    case UnlockType::BuffsNum: return {static_cast<double>(user.GetBuffDatasCount())};
    case UnlockType::ClickGoldenCookiesNum:
    case UnlockType::ClickGoldenCookiesSameTime: return Statistic(save, StatisticType::DevilsEyeClickGoldenCookiesNum);
    case UnlockType::ClickMimicNum: return Statistic(save, StatisticType::DevilsEyeClickMimicNum);
    case UnlockType::ChristmaLevel: return ChristmasChainBought(user);
    case UnlockType::BuyEggs: return {static_cast<double>(BoughtBuffsIn(user, kFirstEgg, kLastEgg))};
    case UnlockType::MagicStartNum: return {static_cast<double>(save.MagicArrayNum)};
    case UnlockType::InheritsNum: return {static_cast<double>(user.GetInheritDatasUlockCount())};
    case UnlockType::OpenChestNum: return {static_cast<double>(save.ChestsOpenNum)};
    case UnlockType::TessmoveNum: return {static_cast<double>(save.TessmoveNum)};
    case UnlockType::TessmoveSum: return {static_cast<double>(save.TessmoveSum)};
    case UnlockType::SmashOutNum: return {static_cast<double>(save.SmashOutNum)};
    case UnlockType::SmashOutSum: return {static_cast<double>(save.SmashOutSum)};
    case UnlockType::FifteenPuzlzeNum: return {static_cast<double>(save.FifteenPuzlzeNum)};
    case UnlockType::FifteenPuzlzeSum: return {static_cast<double>(save.FifteenPuzlzeSum)};
    case UnlockType::TwinBallsNum: return {static_cast<double>(save.TwinBallsNum)};
    case UnlockType::TwinBallsSum: return {static_cast<double>(save.TwinBallsSum)};
    case UnlockType::BattleLevel: return {static_cast<double>(save.BattleDatas.L)};
    case UnlockType::BuildingByIDTotalGetCoin:
      if (p1 != 0 && !user.GetBuildingInfoDataByID(p1)) return Missing();
      return {user.GetGoldenCoinBuildingsRound(p1)};
    case UnlockType::BuildingLevelUp:
    case UnlockType::MinerNum: return MineLevel(user, p1);
    case UnlockType::QualityLevel: {
      const BuildingStatisticsData* data = save.BuildingStatisticsDatas.Get(p1);
      return data ? Measure{static_cast<double>(data->Q)} : Missing();
    }
    case UnlockType::AchievementsNum: return {static_cast<double>(user.GetAchievementDatasCount())};
    case UnlockType::KillMonstersNum: {
      const MonsterData* data = user.GetMonsterDataByID(p1);
      return data ? Measure{static_cast<double>(data->K)} : Missing();
    }
    case UnlockType::ParadiseCoinNum: return {user.GetCoins(CoinType::MagicCoinRound)};
    default: return Missing();
  }
}

const UserControl* LoadedPlayer() {
  const UserControl* user = UserControl::Instance;
  return user && user->SData ? user : nullptr;
}

}  // namespace

bool GameConfig::SwitchUnlockType(int id, UnlockType unlockType, double primary1, double primary2) const {
  if (unlockType == UnlockType::Empty) return true;
  const UserControl* user = LoadedPlayer();
  if (!user) return false;
  const int p1 = TableRecordId(primary1);
  switch (unlockType) {
    case UnlockType::GoldenSumCoin: {
      const double threshold = id > kLastOldGoldRow ? primary2 : primary1;
      return user->GetCoins(CoinType::GoldenCoinSum) >= threshold;
    }
    case UnlockType::BuildingLowestLevel:
      return user->SData->BuildingDatas.empty() || user->GetBuildingsMinLevel(0) >= primary2;
    case UnlockType::KillMonstersNum: {
      // Whole kills against the threshold cut to a whole number.
      const MonsterData* data = user->GetMonsterDataByID(p1);
      return data && static_cast<double>(data->K) >= std::trunc(primary2);
    }
    case UnlockType::BuyInheritID: return user->CheckInheritBuy(p1);
    case UnlockType::BuyBuffID: return IsBought(user->GetBuffDatasByID(p1));
    case UnlockType::BuyAchievementID: {
      const AchievementData* data = user->GetAchievementDatasByID(m_AchievementsConfig->GetAchTypeByID(p1), p1);
      return data && data->S == InfoState::U;
    }
    case UnlockType::GiveName:
      return user->SData->PlayerName != m_TextConfig->GetText(TextType::Text1) &&
             user->SData->PlayerName != m_TextConfig->GetText(TextType::Text2);
    case UnlockType::ModifyName: return user->SData->PlayerName == m_TextConfig->GetText(TextType::Text2);
    default: break;
  }
  const UnlockType measured = IsMineLevelKind(unlockType) ? UnlockType::BuildingLevelUp : unlockType;
  const Measure measure = MeasureOf(measured, primary1, *user);
  return measure.present && measure.value >= primary2;
}

double GameConfig::GetUnlockTypeValue(UnlockType unlockType, int /*id*/, double primary1, double /*primary2*/) const {
  const UserControl* user = LoadedPlayer();
  if (!user) return 0;
  return MeasureOf(unlockType, primary1, *user).value;
}
