/*
 * Supplies the day number, the weekday and its Chinese name, and restarts per-day counters. The
 * player state and the configuration come first where they are consulted; the device's local clock
 * is the fallback.
 */
#include "toolkit/ToolsManager.h"

#include <array>
#include <ctime>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"

namespace {

std::tm LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's struct, so no static buffer is shared between threads.
  localtime_r(&now, &local);
  return local;
}

}  // namespace

int ToolsManager::GetDayOfYear() {
  if (UserControl::Instance) return UserControl::Instance->UData.AccumulatedDays;
  // tm_yday counts from 0, so 1 January gives 1.
  return LocalToday().tm_yday + 1;
}

// Any difference restarts the count, a step back included; day and count belong to the caller and
// change together.
void ToolsManager::RestartDailyCount(int today, int& day, int& count) {
  if (day == today) return;
  day = today;
  count = 0;
}

int ToolsManager::GetWeekFirstDayMon() {
  // -1 stands for "not set" and falls through to today's weekday, 0 for Sunday to 6 for Saturday.
  if (GameConfig::Instance && GameConfig::Instance->WeekFirstDayMon != -1) return GameConfig::Instance->WeekFirstDayMon;
  return LocalToday().tm_wday;
}

std::string ToolsManager::GetWeekFirstDayMonToString() {
  static constexpr std::array<const char*, 7> kWeekdays = {"星期日", "星期一", "星期二", "星期三",
                                                           "星期四", "星期五", "星期六"};
  // The table starts with Sunday because tm_wday does. The configured value of GetWeekFirstDayMon
  // plays no part here.
  return kWeekdays[static_cast<std::size_t>(LocalToday().tm_wday)];
}
