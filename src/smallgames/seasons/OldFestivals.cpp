/*
 * Unlocks the buffs of four festivals in two ways. Easter and Halloween add bought bonuses to a
 * configured chance and make one roll per CheckBuff call, while Valentine's Day and the Shopping
 * Festival compare a coin count with kCoinThresholds on each Update. The helpers answer "not
 * bought" or 0 coins while UserControl::Instance is null, so their callers need no null check.
 */
#include "smallgames/seasons/OldFestivals.h"

#include <array>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"

namespace {

// Easter's bonuses of 10 each.
constexpr int kEasterNode = 7106;
constexpr int kEasterBuffs[] = {6410, 6517};
constexpr int kEasterBonus = 10;
constexpr int kHalloweenNode = 7108;
constexpr int kHalloweenBonus = 10;
constexpr int kValentinesNode = 7109;
constexpr double kValentinesPro = 1.5;

// The festival coins that unlock entry i of Valentine's Day and the Shopping
// Festival, each 1,000 times the one before.
constexpr std::array<double, 7> kCoinThresholds = {5e4, 5e7, 5e10, 5e13, 5e16, 5e19, 5e22};

bool NodeBought(int node) { return UserControl::Instance && UserControl::Instance->CheckInheritBuy(node); }

bool BuffBought(int buff) { return UserControl::Instance && UserControl::Instance->CheckBuffBuy(buff); }

double Coins(CoinType type) { return UserControl::Instance ? UserControl::Instance->GetCoins(type) : 0; }

}  // namespace

int GameEaster::GetInheritPro() const {
  int chance = GameConfig::Instance ? GameConfig::Instance->EasterPro : 0;
  if (NodeBought(kEasterNode)) chance += kEasterBonus;
  for (int buff : kEasterBuffs)
    if (BuffBought(buff)) chance += kEasterBonus;
  return chance;
}

bool GameEaster::CheckBuff() { return IsOpen() && seasons::RollBuff(m_Upgrade, GetInheritPro()); }

int GameHalloween::GetInheritPro() const { return NodeBought(kHalloweenNode) ? kHalloweenBonus : 0; }

// Easter's GetInheritPro already includes its configured base, but this one returns the bonus
// alone, so the base is added here: with HalloweenPro at 5 and the node bought, the roll gets 15.
bool GameHalloween::CheckBuff() {
  const int base = GameConfig::Instance ? GameConfig::Instance->HalloweenPro : 0;
  return IsOpen() && seasons::RollBuff(m_Upgrade, base + GetInheritPro());
}

void GameValentinesDay::Update() {
  if (!NodeBought(TagetID) || !IsOpen()) return;
  int index = 0;
  for (const auto& [id, kind] : m_Upgrade) {
    if (User()->CheckBuffNotUnlocked(id)) CheckBuff(index);
    // Advances for unlocked entries too, because the index is a position in both the list and
    // kCoinThresholds; counting only locked entries would test them against thresholds of earlier
    // ones.
    ++index;
  }
}

// An idx outside 0 to 6 counts as not reached, which keeps the array access in range. Entry 1, for
// example, needs 5e7 coins.
bool GameValentinesDay::CheckBuff(int idx) {
  const bool reached = idx >= 0 && idx < static_cast<int>(kCoinThresholds.size()) &&
                       Coins(CoinType::GoldenValentinesDay) >= kCoinThresholds[static_cast<std::size_t>(idx)];
  seasons::UnlockEntry(m_Upgrade, idx, reached);
  return true;
}

double GameValentinesDay::GetInheritPro(int buffID) const {
  return m_Upgrade.contains(buffID) && NodeBought(kValentinesNode) ? kValentinesPro : 0;
}

void GameBusinessFestival::Update() {
  if (!NodeBought(TagetID) || !IsOpen()) return;
  seasons::UnlockReached(m_Upgrade, Coins(CoinType::GoldenBusinessFestival), kCoinThresholds);
}
