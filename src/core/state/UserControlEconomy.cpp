// The idle economy's steps that the tick and the event listener start: the
// gold, experience, potion and ham of a played second, and the production
// recalculation. The gold and production rules fill them; until then a game
// second pays nothing and production stays as it was.
#include "core/state/UserControl.h"

void UserControl::SettlementBuildingsCoin() {}

void UserControl::SettlementMatchOutput() {}

void UserControl::CalcBuildingsProduce(float /*timerout*/) {}
