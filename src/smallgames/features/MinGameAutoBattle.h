#pragma once
// The raid accelerator: a bank of monster-meter seconds, filled by 0.1 per kill
// (inherit node 7033) and per game second (node 7034) up to its size, 30 s at
// first and up to 150 s with further nodes. The auto-battle page pours the whole
// bank into every unlocked monster meter, or for 8 magic bottles adds 1000 to each
// and keeps the bank. The bank lives in the save's small-game values.

#include "smallgames/core/ActivityStatus.h"
#include "smallgames/core/SmallGame.h"

class MinGameAutoBattle : public SmallGame {
 public:
  MinGameAutoBattle();

  // At each load of "Main": the bank's size and the per-second fill from the
  // inherit nodes bought by then.
  void Start();
  void OnClick() {}
  // Once per game second in StartGame: the per-second fill.
  void Update();

  // Adds timer seconds to the bank, held at m_TimeLimit.
  void AddAutoBattleTime(double timer);
  // The bank's share of a kill: 0.1 with node 7033 bought, else 0 and nothing added.
  double KillMonsterAddTime();
  // value 0 pours the bank into the meters and empties it; any other value adds
  // 1000 to every meter and keeps the bank.
  void Opened(int value);
  // The bank in seconds.
  double GetValue() const;

  void SetStartBattle(ActivityStatus state);
  ActivityStatus GetStartBattle() const { return m_StartBattle; }

  float UpdateTimer = 0;
  int m_TimeLimit = 30;
  double m_SecondAddTime = 0;
  double m_KillMonsterAddTime = 0.1;
  ActivityStatus m_StartBattle = ActivityStatus::NotSatisfied;
};
