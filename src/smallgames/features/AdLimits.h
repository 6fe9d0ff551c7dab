#pragma once
// What the small games' rewarded ads with a daily limit share: the minute's wait
// after a granted ad and the day's count (ToolsManager::RestartDailyCount starts it
// again on a new login day).

namespace smallgames {

// True when another ad may start: not before the server second showADAt (else the
// WPText123 toast with the seconds left) and below the day's limit (else WPText124).
bool AdAllowed(int showADAt, int count, int dailyLimit);

}  // namespace smallgames
