#pragma once
// The carnival moment: a charge of the save's small-game slot MinGameCarnivalTimer
// fills by one each game second up to MaxTimer; a full charge starts a carnival of
// GetMaxUpTimer seconds at three times the gold income, or ten times after an ad
// (or for free once the day's five ten-times starts are used). The running
// carnival lives in memory only: a restart ends it.

#include "smallgames/core/ActivityStatus.h"
#include "smallgames/core/SmallGame.h"

class MinGameCarnival : public SmallGame {
 public:
  // The ten-times starts a day that need an ad.
  static constexpr int kDailyAds = 5;
  // The factors of the free and of the ad carnival.
  static constexpr int kFreePro = 3;
  static constexpr int kADPro = 10;

  MinGameCarnival();

  void Start() {}
  void OnClick() {}
  // A running carnival counts down; otherwise the charge fills up to MaxTimer.
  void Update();

  // Open while a carnival runs, else Satisfy with a full charge, else NotSatisfied.
  ActivityStatus IsOpen() const;
  // Starts a carnival at factor pro when the charge covers its length (else the
  // Config99 toast): the charge empties, the banner shows, production is
  // recalculated now and after the end, the novice task counts and two seasons roll.
  void Opened(int pro);
  // 25 seconds with node 7363, else 20.
  int GetMaxUpTimer() const;
  // Pro while a carnival runs, else 1.
  double GetPro() const;
  // The day's ten-times starts as the panels show them, at most kDailyAds.
  int GetAD_Carnival_Num() const;
  // The saved charge in whole seconds.
  int GetCharge() const;

  int MaxTimer = 300;
  int Pro = 1;
  int m_TimerPro = 0;
};
