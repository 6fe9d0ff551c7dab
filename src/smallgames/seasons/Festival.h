#pragma once
// One row of the season registry (GameChristmas.m_Festivals): a season's id, the
// inherit node that belongs to it (read by no rule), the number of its golden-coin
// popup icon ("icon_monster_eye_" + Idx) and the factor on the popup interval while
// it is open.

struct Festival {
  int FestivalID = 0;
  int InheritID = 0;
  int Idx = 0;
  double Data = 1;
};
