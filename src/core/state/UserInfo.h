#pragma once

// The user record held by the game server; only its replies replace it.
struct UserInfo {
  int FirstStartTimer = 0;
  int LastStartDay = 0;
  // The account's count of login days: the day counter of every daily limit.
  int AccumulatedDays = 1;
  int MagicBottle = 0;
  // The sign-in day that may be claimed next.
  int DailyRewardsCount = 1;
  // The AccumulatedDays on which the last sign-in reward was claimed.
  int DailyRewardsDay = 0;
};
