/*
 * Runs the mimic chests as a one-second tick over hoards kept in the save. Update advances
 * m_Timer, fills the first empty slot when GetTimerMax is reached, then adds GetProduce to each
 * occupied slot up to LastSlot. A hoard above 0 is what marks a slot as occupied, so spawning
 * writes 1 and DelMimic writes 0. Callers outside the tick reach a hoard by its slot name through
 * Slot.
 */
#include "smallgames/features/GameChestMonster.h"

#include <algorithm>
#include <charconv>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/Balances.h"
#include "toolkit/ToolsManager.h"

namespace {

constexpr int kOpenBuff = 6305;
// Nodes and buffs of the feature.
constexpr int kFastSpawnNode = 7124;    // the interval at a fifth
constexpr int kSpawnBuffs[] = {6306, 6308, 6310};  // each the interval at 0.8
constexpr int kGrowthBuff = 6515;       // growth x 1.05
constexpr int kGrowthNode = 7125;       // growth x 1.05
constexpr int kGrowthNode2 = 7128;      // growth x 1.1
constexpr int kTenSlotsNode = 7126;
// The growth share: 0.05 x 1.1 per mimic present, less 0.05, at most 5.56375 x
// the production.
constexpr double kShare = 0.05, kShareStep = 1.1, kCap = 5.56375;

bool BuffBought(int id) { return UserControl::Instance && UserControl::Instance->CheckBuffBuy(id); }

bool NodeBought(int id) { return UserControl::Instance && UserControl::Instance->CheckInheritBuy(id); }

}  // namespace

GameChestMonster::GameChestMonster() : SmallGame(10004, 0) {
  for (int buff : {6306, 6308, 6310, 6515}) m_Upgrade.emplace(buff, UpgradeType::Buff);
  for (int node : {7124, 7125, 7126}) m_Upgrade.emplace(node, UpgradeType::Inherit);
  m_Count = NodeBought(kTenSlotsNode) ? 10 : 8;
}

bool GameChestMonster::IsOpen() const { return BuffBought(kOpenBuff); }

// The factors multiply: from 300 seconds, the three buffs give 300 x 0.512 = 153.6, and the node
// on top gives 30.72, which the whole-second timer reaches at 31.
double GameChestMonster::GetTimerMax() const {
  double factor = NodeBought(kFastSpawnNode) ? 0.2 : 1;
  if (IsOpen())
    for (int buff : kSpawnBuffs)
      if (BuffBought(buff)) factor *= 0.8;
  const int interval = GameConfig::Instance ? GameConfig::Instance->ChestMonsterPro : 300;
  return factor * interval;
}

int GameChestMonster::LastSlot() const {
  const SavedData* save = Save();
  return save ? std::min(static_cast<int>(save->ChestMonster.size()), m_Count) : 0;
}

int GameChestMonster::GetCount() const {
  const SavedData* save = Save();
  int count = 0;
  // LastSlot answers 0 without a save, so the loop body never touches a null save.
  for (int k = 1; k <= LastSlot(); ++k)
    if (const double* hoard = save->ChestMonster.Get(k); hoard && *hoard > 0) ++count;
  return count;
}

double GameChestMonster::GetProduce() const {
  const double produce = UserControl::Instance ? UserControl::Instance->GetBuildingsProduceSum() : 0;
  double factor = BuffBought(kGrowthBuff) ? 1.05 : 1;
  if (NodeBought(kGrowthNode)) factor *= 1.05;
  if (NodeBought(kGrowthNode2)) factor *= 1.1;
  // With no bonuses, one mimic gives 0.055 - 0.05 = 0.005 of the production and eight give 0.44 -
  // 0.05 = 0.39. With no mimic the result is negative, and the clamp lifts it to 0.
  const double growth = produce * (factor * (GetCount() * kShare * kShareStep)) - produce * kShare;
  return std::clamp(growth, 0.0, produce * kCap);
}

void GameChestMonster::Update() {
  SavedData* save = Save();
  if (!save || !IsOpen()) return;
  m_Timer += 1;
  // While every slot is taken the timer is not reset and keeps rising past the interval; emptying
  // a slot through DelMimic then starts a full wait.
  if (GetTimerMax() <= m_Timer) {
    for (int k = 1; k <= LastSlot(); ++k) {
      double* hoard = save->ChestMonster.Get(k);
      if (!hoard || *hoard > 0) continue;
      *hoard = 1;
      smallgames::AddMimic(std::to_string(k), ToolsManager::NumFormat(1));
      m_Timer = 0;
      break;
    }
  }
  // Every mimic gains the same share, a mimic spawned this second included.
  const double growth = toolkit::SaturatedBalance(GetProduce());
  for (int k = 1; k <= LastSlot(); ++k)
    if (double* hoard = save->ChestMonster.Get(k); hoard && *hoard > 0)
      toolkit::AddToBalance(*hoard, growth, "a mimic's gold");
}

// The whole name must be a number: "3" finds slot 3, while "3x" and an empty name give null. The
// search is not limited by m_Count, so it can reach a saved slot that LastSlot leaves out.
double* GameChestMonster::Slot(const std::string& name) const {
  SavedData* save = Save();
  int k = 0;
  const char* end = name.data() + name.size();
  auto [at, error] = std::from_chars(name.data(), end, k);
  if (!save || name.empty() || error != std::errc() || at != end) return nullptr;
  return save->ChestMonster.Get(k);
}

// The hoard is only handed back; crediting it is left to the caller. Emptying a slot that already
// holds 0 restarts the countdown too.
double GameChestMonster::DelMimic(const std::string& name) {
  double* hoard = Slot(name);
  if (!hoard) return 0;
  const double taken = *hoard;
  *hoard = 0;
  m_Timer = 0;
  return taken;
}

double GameChestMonster::GetCoinByID(const std::string& name) const {
  const double* hoard = Slot(name);
  return hoard ? *hoard : 0;
}

void GameChestMonster::OnClick() { ShowPage(FunType::GameChestMonster); }
