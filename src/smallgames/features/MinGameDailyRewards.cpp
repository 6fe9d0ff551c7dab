/*
 * Compares the board's day counters in the user record without changing them; without a user no
 * claim is open.
 */
#include "smallgames/features/MinGameDailyRewards.h"

#include "core/state/UserControl.h"

bool MinGameDailyRewards::CheckRedDot() const {
  const UserControl* user = User();
  if (!user) return false;
  const UserInfo& record = user->UData;
  return record.DailyRewardsCount >= 1 && record.DailyRewardsCount <= kLastDay &&
         record.AccumulatedDays != record.DailyRewardsDay;
}
