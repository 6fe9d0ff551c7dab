/*
 * Collects seconds in a saved bank and pours them into the monster meters on request. Start reads
 * the limits and the fill rate from the bought nodes; Update and KillMonsterAddTime both add
 * through AddAutoBattleTime, which is where the cap is applied. Opened spends the bank or, for a
 * paid start, leaves it alone.
 */
#include "smallgames/features/MinGameAutoBattle.h"

#include <utility>

#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/Widgets.h"

namespace {

// The bank sizes of the inherit nodes; the last bought one in this order wins.
constexpr std::pair<int, int> kTimeLimitNodes[] = {{7035, 45}, {7036, 60}, {7037, 90}, {7225, 120}, {7298, 150}};
constexpr int kKillNode = 7033;
constexpr int kSecondNode = 7034;
constexpr double kPaidFill = 1000;

}  // namespace

MinGameAutoBattle::MinGameAutoBattle() : SmallGame(0, 0) {}

void MinGameAutoBattle::Start() {
  UserControl* user = User();
  if (!user) return;
  // No break on purpose: with 7035 and 7037 both bought, the limit becomes 45 and then 90. The
  // table must therefore stay in rising order of size.
  for (const auto& [node, limit] : kTimeLimitNodes)
    if (user->CheckInheritBuy(node)) m_TimeLimit = limit;
  if (user->CheckInheritBuy(kSecondNode)) m_SecondAddTime = 0.1;
}

void MinGameAutoBattle::Update() {
  UserControl* user = User();
  // UpdateTimer is the next second that is due. A fill at second 100 sets it to 101, so further
  // calls within second 100 do nothing; a clock that jumps several seconds still brings one fill.
  if (!user || UpdateTimer > static_cast<float>(user->m_CurrentTimer)) return;
  UpdateTimer = static_cast<float>(user->m_CurrentTimer + 1);
  AddAutoBattleTime(m_SecondAddTime);
}

void MinGameAutoBattle::AddAutoBattleTime(double timer) {
  SavedData* save = Save();
  if (!save) return;
  const double sum = GetValue() + timer;
  // A bank of 29.95 plus 0.1 is stored as 30 when the limit is 30.
  save->SetGameData(GameDataType::GameAutoBattleSecondTime, sum >= m_TimeLimit ? m_TimeLimit : sum);
}

// Returns the nominal share even when the cap swallowed part or all of it.
double MinGameAutoBattle::KillMonsterAddTime() {
  if (!User() || !User()->CheckInheritBuy(kKillNode)) return 0;
  AddAutoBattleTime(m_KillMonsterAddTime);
  return m_KillMonsterAddTime;
}

void MinGameAutoBattle::Opened(int value) {
  if (value != 0) {
    smallgames::OnClickAll(kPaidFill);
  } else {
    // The bank is read and poured before it is set to 0; the other way round the meters would get
    // nothing.
    smallgames::OnClickAll(GetValue());
    if (SavedData* save = Save()) save->SetGameData(GameDataType::GameAutoBattleSecondTime, 0);
  }
  if (SmallGameManager* games = User() ? User()->m_SmallGameManager.get() : nullptr) games->Festival10015->CheckBuff();
}

double MinGameAutoBattle::GetValue() const {
  const SavedData* save = Save();
  return save ? save->GetGameData(GameDataType::GameAutoBattleSecondTime) : 0;
}

void MinGameAutoBattle::SetStartBattle(ActivityStatus state) {
  m_StartBattle = state;
  if (state == ActivityStatus::Open) toolkit::PlaySound(AudioClipType::Fight);
}
