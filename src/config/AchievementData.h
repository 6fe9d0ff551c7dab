#pragma once
#include "config/RewardType.h"
#include "core/state/InfoState.h"

// The player's record of one achievement, kept in the save under its kind and id.
struct AchievementData {
  // N until reached, U reached and not claimed, B claimed.
  InfoState S = InfoState::N;
  // E until the row is first reached, then the row's reward kind for good.
  RewardType T = RewardType::E;
};
