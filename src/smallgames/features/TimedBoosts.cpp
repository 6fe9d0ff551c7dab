/*
 * Runs two production boosts on one base, which works from a BoostRow naming the save field of the
 * end second, the nodes and the page. Opening a boost goes through Extend, which moves the end and
 * recalculates production, and then lets two festivals check their buffs. The gold switch works
 * out its factor at each call; the veil reads the one its last Start stored.
 */
#include "smallgames/features/TimedBoosts.h"

#include <algorithm>
#include <limits>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

namespace {

constexpr double kBasePro = 1.5;
// The gold switch's node, and its factor per bought node of the list.
constexpr int kSwitchNode = 7091;
constexpr double kSwitchNodeFactor = 1.08;
// The shining veil's first node adds this much, each of the others the second.
constexpr double kVeilFirstNodePro = 0.1;
constexpr double kVeilNodePro = 0.05;

}  // namespace

// Only the row's address is kept, so the row has to outlive the boost; both boosts pass a static
// one.
TimedBoost::TimedBoost(const BoostRow& row) : SmallGame(row.gameID, 0), m_Row(&row) {}

void TimedBoost::OnClick() { ShowPage(m_Row->page); }

bool TimedBoost::IsOpen() const { return GetRemainingTimer() > 0; }

int TimedBoost::GetRemainingTimer() const {
  const SavedData* save = Save();
  return save ? SecondsUntil(save->*(m_Row->end)) : 0;
}

// The first node gives twice the base time and both together three times; the second alone adds
// nothing. The double-time choice then doubles the result, up to six times the base.
int TimedBoost::GetDuration(int magicBottle) const {
  int seconds = kBaseSeconds;
  if (InheritBought(m_Row->durationNode1))
    seconds = InheritBought(m_Row->durationNode2) ? 3 * kBaseSeconds : 2 * kBaseSeconds;
  return magicBottle == kDoubleTimeChange ? 2 * seconds : seconds;
}

void TimedBoost::Extend(int magicBottle) {
  SavedData* save = Save();
  if (!save) return;
  UserControl* user = User();
  const int now = user->GetTime();
  int& end = save->*(m_Row->end);
  end = ExtendedEnd(end, now, GetDuration(magicBottle));
  // Covers all the time left, including what remained before this opening, so the end has to be
  // moved first.
  user->CalcBuildingsProduce(static_cast<float>(end - now));
}

const BoostRow GameGoldSwitch::kRow = {
    .gameID = 9016,
    .end = &SavedData::GoldSwitchTimer,
    .durationNode1 = 7152,
    .durationNode2 = 7216,
    .doubleTimeNode = 7330,
    .page = FunType::GameGoldSwitch,
};

GameGoldSwitch::GameGoldSwitch() : TimedBoost(kRow) {
  for (int node : {7085, 7086, 7092}) m_Upgrade.emplace(node, UpgradeType::Inherit);
  for (int buff : {6001, 6002, 6003}) m_Upgrade.emplace(buff, UpgradeType::Buff);
}

bool GameGoldSwitch::CheckInherit() const { return InheritBought(kSwitchNode); }

double GameGoldSwitch::GetPro() const { return IsOpen() ? GetShowPro() : 1; }

// Does not ask whether the boost is running, so the factor can be read beforehand; GetPro adds
// that check.
double GameGoldSwitch::GetShowPro() const {
  if (!CheckInherit()) return m_Pro;
  double a = 1;
  // The buff entries of m_Upgrade are passed over here. Three bought inherit nodes give 1.08 *
  // 1.08 * 1.08, about 1.26.
  for (const auto& [id, kind] : m_Upgrade)
    if (kind == UpgradeType::Inherit && InheritBought(id)) a *= kSwitchNodeFactor;
  return a * (User()->GetEffectDataValue(EffectType::GoldenSwitchPro) * m_Pro);
}

void GameGoldSwitch::Opend(int magicBottle) {
  Extend(magicBottle);
  if (SmallGameManager* games = Games()) {
    games->Festival10013->CheckBuff();
    games->Festival10031->CheckBuff();
  }
}

const BoostRow GameShiningVeil::kRow = {
    .gameID = 9017,
    .end = &SavedData::ShiningVeilTimer,
    .durationNode1 = 7153,
    .durationNode2 = 7217,
    .doubleTimeNode = 7331,
    .page = FunType::GameShiningVeil,
};

GameShiningVeil::GameShiningVeil() : TimedBoost(kRow) {
  for (int node : {7100, 7101, 7102, 7103, 7099}) m_Upgrade.emplace(node, UpgradeType::Inherit);
}

void GameShiningVeil::Start() {
  // Starting from the base again keeps repeated calls from adding up. All five nodes give 1.5 +
  // 0.1 + 4 * 0.05 = 1.8.
  m_Pro = kBasePro;
  bool first = true;
  for (const auto& [node, kind] : m_Upgrade) {
    if (InheritBought(node)) m_Pro += first ? kVeilFirstNodePro : kVeilNodePro;
    // The larger share belongs to the first entry, bought or not: with only the second node the
    // factor is 1.55.
    first = false;
  }
}

double GameShiningVeil::GetPro() const { return IsOpen() ? m_Pro : 1; }

void GameShiningVeil::Opened(int magicBottle) {
  Extend(magicBottle);
  if (SmallGameManager* games = Games()) {
    games->Festival10014->CheckBuff();
    games->Festival10041->CheckBuff();
  }
}
