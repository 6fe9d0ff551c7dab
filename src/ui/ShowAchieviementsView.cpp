/*
 * Sizes the achievement list from the configured count when the book starts.
 */
#include "ui/ShowAchieviementsView.h"

#include "config/AchievementsConfig.h"
#include "config/GameConfig.h"

void ShowAchieviementsView::Start() { CountList(GameConfig::Instance->m_AchievementsConfig->GetCount()); }
