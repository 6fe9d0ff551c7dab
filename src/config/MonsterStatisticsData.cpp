/*
 * Routes each card operation to the experience or gold field through IsExpCardFlag; CardLvUp
 * leaves the fragments alone, so paying is a separate DelCard call.
 */
#include "config/MonsterStatisticsData.h"

#include "config/MonstersConfig.h"

void MonsterStatisticsData::CardLvUp(int flag) { ++(IsExpCardFlag(flag) ? L1 : L2); }

int MonsterStatisticsData::GetCardL(int flag) const { return IsExpCardFlag(flag) ? L1 : L2; }

void MonsterStatisticsData::DelCard(int flag, int num) { (IsExpCardFlag(flag) ? C1 : C2) -= num; }

int MonsterStatisticsData::GetCardC(int flag) const { return IsExpCardFlag(flag) ? C1 : C2; }
