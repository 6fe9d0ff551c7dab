// The achievement catalogue: one InitAchievements call per row, in table order.
#include "config/AchievementsConfig.h"

void AchievementsConfig::Init() {}
