#pragma once
// One monster kind of the monster strip: the size of its meter, the monsters its
// tide brings, the inherit node that makes the release automatic, and the taps
// taken since the meter's last per-second step.

#include "platform/engine/Math.h"

struct MinGameMonstersInfo {
  double MaxValue = 100;
  int MaxMonsterNum = 20;
  // A place given with each kind; nothing reads it.
  engine::Vector3 V;
  int InheritID = 0;
  int clickCount = 0;
};
