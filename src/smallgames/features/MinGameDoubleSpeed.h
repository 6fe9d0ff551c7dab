#pragma once
// Double speed: each watched ad doubles all gold production for 30 minutes (45
// with node 7002), counted on from the end of a running period. The end is a
// server second in the save (DoubleSpeedTimer), so the period runs on while the
// game is closed. At most 32 ads a day and one a minute; the minute's wait lives
// in memory only.

#include "core/ads/CallbackType.h"
#include "smallgames/core/SmallGame.h"

class MinGameDoubleSpeed : public SmallGame {
 public:
  static constexpr int kDailyAds = 32;
  static constexpr int kADWaitSeconds = 60;

  MinGameDoubleSpeed();

  void Start() {}

  // The server clock is before the saved end second.
  bool IsOpen() const;
  // 2 while open, else 1.
  double GetPro() const;
  // Seconds to the end, 0 when not running.
  int GetRemainingTimer() const;
  // The page's ad button: refused within the minute after the last granted ad
  // (WPText123) and once the day's ads are used (WPText124); else the ad.
  void ButtonBuyDoubleSpeed();
  // Any answer but Cancel: counts the ad, extends the period and recalculates
  // production now and at its end.
  void CallbackBuyDoubleSpeed(CallbackType type);

  // The server second before which no further ad may start.
  int DoubleSpeedTimerShowAD = 0;
};
