#pragma once
// The rage meter and the monster rush: every kill on the main field adds 3 to a
// meter of 300 and a monster entering a house takes 1; a full meter primes a
// monster tide, which the rage page releases. The meter and the wave counter (the
// number of the next tide, mimics on every sixth) live in the save's small-game
// values; whether the tide is primed is not saved.

#include "smallgames/core/ActivityStatus.h"
#include "smallgames/core/SmallGame.h"

class MinGameAnger : public SmallGame {
 public:
  // A wave counter of exactly 0 becomes 1.
  MinGameAnger();

  void Start() {}
  void OnClick() {}
  void Closed() {}

  // Adds value to the meter, held to 0..MaxValue; reaching MaxValue primes the
  // tide. False, with nothing changed, while a tide is primed.
  bool AddAnger(int value);
  // The meter, truncated to whole points.
  int GetValue() const;
  // The wave counter, truncated to a whole number.
  int GetMonsterNum() const;
  void SetMonsterNum(ActivityStatus state);
  // Releases a tide of value monsters, empties the meter and counts the wave.
  void Opened(int value);

  int MaxValue = 300;
  ActivityStatus m_Start = ActivityStatus::NotSatisfied;
};
