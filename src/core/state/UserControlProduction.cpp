// The production recalculation: each mine's gold per second from its level and
// every bonus of the game, one mine per step of a timed routine, and the total
// per second at the end. Runs may overlap: each writes the mines it reaches, and
// the one that finishes last writes the total.
#include <cmath>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/Balances.h"
#include "toolkit/Rounding.h"

namespace {

constexpr float kMineStepSeconds = 0.01f;
constexpr int kMinerMine = 1001;
constexpr int kCoalMine = 1002;
constexpr int kCrystalMine = 1011;
// Buffs and inherit nodes that the formula names.
constexpr int kOmnipotentMinerBuff = 3004;
constexpr int kCandleRateBuff = 6405;
constexpr int kMinerPickBuff = 6306;
constexpr int kMinerCartBuff = 6308;
constexpr int kMinerAndCrystalBuff = 6310;
constexpr int kAchievementCandleNode = 7016;
constexpr int kMinerCandleNode = 7018;
constexpr int kMinerAchievementNode = 7019;
constexpr int kLowestLevelNode = 7118;
constexpr double kCandleRate = 0.04;
constexpr double kRaisedCandleRate = 0.042;
// The candle node counts as a candle of weight 0.1.
constexpr double kAchievementCandleWeight = 0.1;
// Node 7118: every mine, more once the lowest mine level is 10.
constexpr int kLowestLevelStep = 10;
constexpr double kLowestLevelBelowStep = 1.05;
constexpr double kLowestLevelFromStep = 1.0605;
// Node 7018: per bought candle buff; the factor is the single-precision 1.09.
constexpr double kMinerCandleFactor = static_cast<double>(1.09f);
// Node 7019: 5 % for every 25 achievements, and 5 % more.
constexpr int kAchievementsPerStep = 25;
constexpr double kMinerAchievementStep = 0.05;

// What every mine of one run shares, read once when the run starts.
struct SharedFactors {
  double total = 1;         // TotalProducePro
  double buildingTotal = 1;  // BuildingTotalProducePro
  double candles = 1;       // the bought candle buffs over the reached achievements
  double magic = 1;         // every magic coin ever granted adds 1 %
  double candyBar = 1;
  double goldSwitch = 1;
  double shiningVeil = 1;
  double carnival = 1;
  double doubleSpeed = 1;
  double helmet = 1;
  double armour = 1;
  double heroGold = 1;      // the heroes' gold talents
  double heroQuality = 1;   // the owned heroes' quality rows
  double medalGold = 1;     // the medals' gold factor
  double medalFlatGold = 0;  // added to the total, not to a mine
  int achievements = 0;     // reached or claimed
};

double HeroQualityFactor(UserControl& user, const RolesConfig& heroes) {
  double factor = 1;
  for (const auto& [id, hero] : *user.GetRoleDatas())
    if (user.CheckRoleState(id))
      if (const RoleQualityInfo* row = heroes.GetRoleQualityInfoByLv(hero.QL)) factor += row->SumPro / 100.0;
  return factor;
}

double CandleFactor(const UserControl& user, const OthersConfig& others, int achievements) {
  const double rate = user.CheckBuffBuy(kCandleRateBuff) ? kRaisedCandleRate : kCandleRate;
  double factor = 1;
  for (const auto& [buff, weight] : others.GetCandleBuffs())
    if (user.CheckBuffBuy(buff)) factor *= rate * achievements * weight + 1;
  if (user.CheckInheritBuy(kAchievementCandleNode) && achievements != 0)
    factor *= rate * achievements * kAchievementCandleWeight + 1;
  return factor;
}

SharedFactors ReadSharedFactors(UserControl& user, const GameConfig& hub) {
  SharedFactors f;
  f.heroQuality = HeroQualityFactor(user, *hub.m_RolesConfig);
  f.total = user.GetEffectDataValue(EffectType::TotalProducePro);
  f.buildingTotal = user.GetEffectDataValue(EffectType::BuildingTotalProducePro);
  f.achievements = user.GetAchievementDatasCount();
  f.candles = CandleFactor(user, *hub.m_OthersConfig, f.achievements);
  f.magic = user.SData->MagicCoinHistory * hub.MagicCoinHistoryPro + 1;
  f.candyBar = user.GetCandyBarPro();
  f.goldSwitch = user.GetGoldSwitchPro();
  f.shiningVeil = user.GetShiningVeilPro();
  f.carnival = user.GetCarnivalPro();
  f.doubleSpeed = user.GetDoubleSpeedPro();
  f.helmet = 1 + hub.m_EquipmentConfig->GetAttribute(EquipmentType::Helmet);
  f.armour = 1 + hub.m_EquipmentConfig->GetAttribute(EquipmentType::Armor);
  f.heroGold = 1 + user.GetRoleAttByType(TalentType::Gold);
  f.medalFlatGold = user.GetMedalValue(MedalAttType::Gold);
  f.medalGold = 1 + user.GetMedalValue(MedalAttType::GoldPro);
  return f;
}

// The base output: the row's gold per level, and the miners' own buffs.
double BaseOutput(const UserControl& user, const BuildingInfo& row, int level) {
  const double L = level;
  double c = row.ProduceCoin * L;
  if (row.ID == kMinerMine) {
    if (user.CheckBuffBuy(kMinerPickBuff)) c += 0.02 * L;
    if (user.CheckBuffBuy(kMinerCartBuff)) c += 0.02 * L;
    if (user.CheckBuffBuy(kMinerAndCrystalBuff)) c += 0.05 * L;
    if (user.CheckBuffBuy(kOmnipotentMinerBuff))
      c += user.GetEffectDataValue(EffectType::OmnipotentMiner) * (L * (user.GetBuildingLevelSum() - L) * 0.1);
  } else if (row.ID == kCrystalMine && user.CheckBuffBuy(kMinerAndCrystalBuff)) {
    c += 0.05 * L;
  }
  return c;
}

// One mine's gold per second at the given level, never below 0.
double MineOutput(const UserControl& user, const SharedFactors& f, const BuildingInfo& row, int level) {
  const bool miner = row.ID == kMinerMine;
  const double c = BaseOutput(user, row, level);
  double d = 1;
  if (miner && user.CheckInheritBuy(kMinerAchievementNode))
    d = (f.achievements / kAchievementsPerStep + 1) * kMinerAchievementStep + 1;
  double e = 1;
  if (user.CheckInheritBuy(kLowestLevelNode))
    e = user.GetBuildingsMinLevel(row.ID) < kLowestLevelStep ? kLowestLevelBelowStep : kLowestLevelFromStep;
  double g = 1;
  if (miner && user.CheckInheritBuy(kMinerCandleNode)) g = std::pow(kMinerCandleFactor, user.GetBuildingsByCandle());
  // Every MinerCount coal levels add 1 % to the mines that have a miner count.
  double h = 1;
  if (!miner && row.ID != kCoalMine && row.MinerCount != 0) {
    const BuildingData* coal = user.GetBuildingInfoDataByID(kCoalMine);
    h = (coal ? coal->L : 0) / row.MinerCount / 100 + 1;
  }
  const BuildingStatisticsData* stats = user.SData->BuildingStatisticsDatas.Get(row.ID);
  const BuildingStatisticsData quality = stats ? *stats : BuildingStatisticsData{};
  const double q = quality.GetPro() * (quality.Q / 100.0 + 1);
  const double output = c * f.total * f.buildingTotal * f.candles * f.magic * e * f.candyBar * f.goldSwitch *
                        f.shiningVeil * g * h * row.LevelPro * d * q * f.carnival * f.doubleSpeed * f.helmet *
                        f.armour * f.heroGold * row.HierarchyLabelPro * f.heroQuality * f.medalGold;
  // Factors near the largest balance give the largest output, never infinity.
  return output < 0 ? 0 : toolkit::SaturatedBalance(output);
}

}  // namespace

void UserControl::CalcBuildingsProduce(float timerout) {
  StartCoroutine(Calcbuildings(kMineStepSeconds));
  if (timerout != 0) StartCoroutine(TimeroutCalcBuildingsProduce(timerout));
}

engine::Routine UserControl::TimeroutCalcBuildingsProduce(float timerout) {
  co_await engine::WaitForSeconds(timerout);
  StartCoroutine(Calcbuildings(kMineStepSeconds));
}

engine::Routine UserControl::Calcbuildings(float timerout) {
  if (!SData || !GameConfig::Instance) co_return;
  const double exp = GetRoleAttByType(TalentType::Exp) + GetMedalValue(MedalAttType::EXP);
  SData->ExpProduceSum = exp > 0 ? exp : 0;
  const SharedFactors shared = ReadSharedFactors(*this, *GameConfig::Instance);
  double sum = 0;
  // By position, reading the save afresh after every wait: purchases, resets and
  // a new save may change it between steps.
  for (std::ptrdiff_t i = 0; SData && i < static_cast<std::ptrdiff_t>(SData->BuildingDatas.size()); ++i) {
    auto& [id, mine] = *SData->BuildingDatas.AtIndex(i);
    const BuildingInfo* row =
        GameConfig::Instance ? GameConfig::Instance->m_BuildingsConfig->GetBuildingInfosByID(id) : nullptr;
    if (mine.L <= 0 || !row) continue;
    mine.CO = MineOutput(*this, shared, *row, mine.L);
    sum = toolkit::SaturatedBalance(sum + mine.CO);
    co_await engine::WaitForSeconds(timerout);
  }
  if (SData)
    SData->BuildingsProduceSum = toolkit::RoundHalfEven(toolkit::SaturatedBalance(sum + shared.medalFlatGold), 5);
}
