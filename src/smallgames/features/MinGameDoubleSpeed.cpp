/*
 * Runs the ad-paid double speed around one saved end second. The button checks the limits and the
 * click delay and then shows the ad; the answer reaches CallbackBuyDoubleSpeed, which moves that
 * second on. The getters work the state out from it at each call, so nothing has to be switched
 * off when it passes.
 */
#include "smallgames/features/MinGameDoubleSpeed.h"

#include <algorithm>

#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/AdLimits.h"

namespace {

constexpr int kLongNode = 7002;
constexpr int kSeconds = 1800, kLongSeconds = 2700;
constexpr int kDebounceSeconds = 2;

}  // namespace

MinGameDoubleSpeed::MinGameDoubleSpeed() : SmallGame(0, 0) {}

bool MinGameDoubleSpeed::IsOpen() const { return GetRemainingTimer() > 0; }

double MinGameDoubleSpeed::GetPro() const { return IsOpen() ? 2 : 1; }

int MinGameDoubleSpeed::GetRemainingTimer() const {
  const SavedData* save = Save();
  return save ? SecondsUntil(save->DoubleSpeedTimer) : 0;
}

void MinGameDoubleSpeed::ButtonBuyDoubleSpeed() {
  UserControl* user = User();
  const SavedData* save = Save();
  if (!save || !smallgames::AdAllowed(DoubleSpeedTimerShowAD, save->ADGameDoubleSpeedDayCount, kDailyAds)) return;
  if (user->m_ClickDelayManager.Check("ButtonBuyDoubleSpeed", kDebounceSeconds)) return;
  user->m_ADManager.ShowAD(
      [](CallbackType type) {
        if (SmallGameManager* games = Games()) games->MinDoubleSpeed->CallbackBuyDoubleSpeed(type);
      },
      ADFunType::AD_DoubleSpeed);
}

void MinGameDoubleSpeed::CallbackBuyDoubleSpeed(CallbackType type) {
  SavedData* save = Save();
  if (type == CallbackType::Cancel || !save) return;
  UserControl* user = User();
  const int now = user->GetTime();
  save->ADGameDoubleSpeedDayCount = std::min(save->ADGameDoubleSpeedDayCount + 1, kDailyAds);
  DoubleSpeedTimerShowAD = now + kADWaitSeconds;
  // Without the node, 600 seconds left become 2400; with it they become 3300.
  save->DoubleSpeedTimer = ExtendedEnd(save->DoubleSpeedTimer, now, InheritBought(kLongNode) ? kLongSeconds : kSeconds);
  // Must follow the new end: the seconds passed are those of the whole extended period, not just
  // this ad's share.
  user->CalcBuildingsProduce(static_cast<float>(save->DoubleSpeedTimer - now));
  smallgames::UpdateTaskDatas(TaskType::PagerGame, 0, 1);
}
