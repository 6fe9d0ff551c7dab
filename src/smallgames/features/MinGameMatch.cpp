/*
 * Counts the save's two boost timers down together, and reads the extra ad minutes from the
 * inherit nodes.
 */
#include "smallgames/features/MinGameMatch.h"

#include "core/state/UserControl.h"

namespace {

constexpr int kHourNode = 7215, kThirdNode = 7214;
constexpr int kHourMinutes = 60, kThirdMinutes = 20;

}  // namespace

MinGameMatch::MinGameMatch() : SmallGame(0, 0) {}

void MinGameMatch::Update() {
  SavedData* save = Save();
  if (!save) return;
  const int now = User()->m_CurrentTimer;
  // A step at second 100 sets 101, so further calls in second 100 return here; a jump to 160 still
  // takes off only 1.
  if (UpdateTimer > static_cast<float>(now)) return;
  UpdateTimer = static_cast<float>(now + 1);
  for (int* timer : {&save->GameMatchTimer, &save->GameMatchMagicCoinTimer})
    if (*timer > 0) *timer -= 1;
}

int MinGameMatch::GetPro() const {
  if (InheritBought(kHourNode)) return kHourMinutes;
  return InheritBought(kThirdNode) ? kThirdMinutes : 0;
}
