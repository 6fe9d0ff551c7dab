#pragma once
#include "core/state/InfoState.h"

// The player's record of one monster form (saved under MonstersConfig::GetUID):
// its form level and its two cards. A card flag equal to the experience-card flag
// selects the experience card (L1, C1); any other flag selects the gold card (L2, C2).
// Levels, card levels and fragments survive every ascension.
struct MonsterStatisticsData {
  InfoState S = InfoState::N;
  int ID = 0;   // species id
  int Idx = 0;  // form index within the species
  int L = 0;    // form level, 0 to 100
  int L1 = 0;   // experience-card level, 0 to 120
  int L2 = 0;   // gold-card level, 0 to 120
  int C1 = 0;   // experience-card fragments held
  int C2 = 0;   // gold-card fragments held

  void CardLvUp(int flag);
  int GetCardL(int flag) const;
  // No floor: the caller checks the count first.
  void DelCard(int flag, int num);
  int GetCardC(int flag) const;
};
