/*
 * Runs a charge that turns into a timed gold factor. The state is not stored but derived in IsOpen
 * from two counters: the seconds left of a running carnival and the saved charge. Update moves
 * just one of them per call, and Opened swaps a charge for a running carnival.
 */
#include "smallgames/features/MinGameCarnival.h"

#include <algorithm>
#include <cmath>

#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/Toasts.h"

namespace {

constexpr int kLongNode = 7363;
constexpr int kLength = 20, kLongLength = 25;
constexpr float kToastSeconds = 2;

}  // namespace

MinGameCarnival::MinGameCarnival() : SmallGame(0, 0) {}

int MinGameCarnival::GetCharge() const {
  const SavedData* save = Save();
  // Rounded down, so a charge of 299.9 still counts as 299 and does not reach a MaxTimer of 300.
  return save ? static_cast<int>(std::floor(save->GetGameData(GameDataType::MinGameCarnivalTimer))) : 0;
}

ActivityStatus MinGameCarnival::IsOpen() const {
  if (m_TimerPro > 0) return ActivityStatus::Open;
  return GetCharge() >= MaxTimer ? ActivityStatus::Satisfy : ActivityStatus::NotSatisfied;
}

void MinGameCarnival::Update() {
  SavedData* save = Save();
  if (!save) return;
  // The charge stands still while a carnival runs, so the next one starts filling only after the
  // last second has been counted down.
  if (IsOpen() == ActivityStatus::Open) {
    m_TimerPro -= 1;
    return;
  }
  const double charge = save->GetGameData(GameDataType::MinGameCarnivalTimer);
  if (charge < MaxTimer) save->SetGameData(GameDataType::MinGameCarnivalTimer, charge + 1);
}

void MinGameCarnival::Opened(int pro) {
  SavedData* save = Save();
  if (!save) return;
  const int length = GetMaxUpTimer();
  if (save->GetGameData(GameDataType::MinGameCarnivalTimer) < length) {
    ShowToast(TextType::InformationErrorTitle, TextType::Config99, kToastSeconds);
    return;
  }
  // Remaining time and factor are both set before the banner and the recalculation, because GetPro
  // needs the two of them.
  m_TimerPro = length;
  save->SetGameData(GameDataType::MinGameCarnivalTimer, 0);
  Pro = pro;
  smallgames::ShowTipsCarnival(true, static_cast<float>(length), Pro);
  // One second more than the length, 21 for a carnival of 20, so that the factor is back to 1 by
  // then.
  User()->CalcBuildingsProduce(static_cast<float>(length + 1));
  smallgames::UpdateTaskDatas(TaskType::OpenCarnival, 0, 1);
  if (SmallGameManager* games = Games()) {
    games->NationalDay->CheckBuff();
    games->Festival10017->CheckBuff();
  }
}

int MinGameCarnival::GetMaxUpTimer() const { return InheritBought(kLongNode) ? kLongLength : kLength; }

// Pro keeps its last value after the end, so income should be read through here and not from the
// field.
double MinGameCarnival::GetPro() const { return IsOpen() == ActivityStatus::Open ? Pro : 1; }

int MinGameCarnival::GetAD_Carnival_Num() const {
  const SavedData* save = Save();
  return save ? std::min(save->AD_Carnival_Num, kDailyAds) : 0;
}
