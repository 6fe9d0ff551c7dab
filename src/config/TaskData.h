#pragma once
#include "core/state/InfoState.h"

// The player's record of one novice task, kept in the save under the task id:
// open (N) until it is claimed (U), which needs its goal reached.
struct TaskData {
  int ID = 0;
  // Progress so far.
  double Value = 0;
  InfoState State = InfoState::N;
};
