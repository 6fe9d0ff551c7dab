// What the idle economy reads of the small games and tells them, and the
// small-game manager (m_SmallGameManager) itself, made once per run. The manager
// owns the features, medals and festival seasons; while it holds none of them
// (before the start-up road made it, or for a member that is not part of the game
// yet), that feature is off, no medal is owned and no season is open, so
// production, pay and prices take their neutral factors.
#include <memory>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

void UserControl::CreateSmallGameManager() { m_SmallGameManager = std::make_shared<SmallGameManager>(); }

double UserControl::GetCandyBarPro() const { return 1; }

double UserControl::GetGoldSwitchPro() const { return 1; }

double UserControl::GetShiningVeilPro() const { return 1; }

double UserControl::GetCarnivalPro() const { return 1; }

double UserControl::GetDoubleSpeedPro() const { return 1; }

double UserControl::GetMedalValue(MedalAttType type) const {
  if (m_SmallGameManager) return m_SmallGameManager->MinMedal->GetValue(type);
  return MinGameMedal::WithoutMedals(type);
}

bool UserControl::IsFestivalOpen(int /*festivalID*/) const { return false; }

void UserControl::CheckFestivalExp(double /*exp*/) {}

void UserControl::CheckLaborDayBuff() {}

// Festival 10020 also adds mine levels for its own buffs; the restart of
// production is what every purchase gets.
void UserControl::CheckBuyBuffFestival(int /*buffID*/) { CalcBuildingsProduce(0); }
