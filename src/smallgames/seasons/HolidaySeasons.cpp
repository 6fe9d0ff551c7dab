#include "smallgames/seasons/HolidaySeasons.h"

#include "core/state/UserControl.h"

namespace {

// The sum of the mines' levels that unlocks entry i of Labor Day.
constexpr double kMineLevelThresholds[] = {4000, 5000, 6000, 7000, 8000, 9000, 10000};

}  // namespace

bool GameLaborDay::CheckBuff() {
  if (!IsOpen()) return false;
  seasons::UnlockReached(m_Upgrade, User()->GetBuildingLevelSum(), kMineLevelThresholds);
  return true;
}
