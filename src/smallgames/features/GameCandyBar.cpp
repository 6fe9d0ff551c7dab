/*
 * Sells one timed production boost per cycle and derives its state from the saved end time alone.
 */
#include "smallgames/features/GameCandyBar.h"

#include "core/state/UserControl.h"

namespace {

constexpr int kBoostPro = 3;

}  // namespace

GameCandyBar::GameCandyBar() : SmallGame(9011, 7135) {}

void GameCandyBar::Start() {
  StartActivityEntry(TagetID, [this] { OnClick(); });
}

void GameCandyBar::OnClick() { ShowPage(FunType::GameCandyBar); }

int GameCandyBar::GetPro() const { return IsOpen() == ActivityStatus::Open ? kBoostPro : 1; }

ActivityStatus GameCandyBar::IsOpen() const {
  const SavedData* save = Save();
  if (!save || save->CandyBarStartTimer <= 0) return ActivityStatus::NotSatisfied;
  // The end second is already outside the hour: with an end of 5000, 4999 is Open and 5000 is
  // Satisfy.
  return User()->GetTime() < save->CandyBarStartTimer ? ActivityStatus::Open : ActivityStatus::Satisfy;
}

int GameCandyBar::GetRemainingTimer() const {
  const SavedData* save = Save();
  return save ? save->CandyBarStartTimer - User()->GetTime() : 0;
}

void GameCandyBar::Opened() {
  UserControl* user = User();
  // The flag drops a second tap while a request waits; its answer clears it, whatever the result.
  if (!user || *m_Buying || IsOpen() != ActivityStatus::NotSatisfied) return;
  *m_Buying = user->BuyCandyBar(kPrice, [buying = m_Buying](bool) { *buying = false; });
}
