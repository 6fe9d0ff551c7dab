// What the idle economy reads of the small games and tells them, and the
// small-game manager (m_SmallGameManager) itself, made once per run. The manager
// owns the features, medals and festival seasons; while it holds none of them
// (before the start-up road made it, or for a member that is not part of the game
// yet), that feature is off, no medal is owned and no season is open, so
// production, pay and prices take their neutral factors, and a buff purchase only
// restarts production.
#include <algorithm>
#include <memory>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/seasons/SeasonRules.h"

void UserControl::CreateSmallGameManager() { m_SmallGameManager = std::make_shared<SmallGameManager>(); }

double UserControl::GetCandyBarPro() const { return m_SmallGameManager ? m_SmallGameManager->CandyBar->GetPro() : 1; }

double UserControl::GetGoldSwitchPro() const {
  return m_SmallGameManager ? m_SmallGameManager->GoldSwitch->GetPro() : 1;
}

double UserControl::GetShiningVeilPro() const {
  return m_SmallGameManager ? m_SmallGameManager->ShiningVeil->GetPro() : 1;
}

void UserControl::CalcBuildingsProduceAtBoostEnds() {
  if (!m_SmallGameManager) return;
  const SmallGameManager& games = *m_SmallGameManager;
  for (int left : {games.GoldSwitch->GetRemainingTimer(), games.ShiningVeil->GetRemainingTimer(),
                   std::max(games.CandyBar->GetRemainingTimer(), 0), games.MinDoubleSpeed->GetRemainingTimer()})
    if (left > 0) StartCoroutine(TimeroutCalcBuildingsProduce(static_cast<float>(left)));
}

double UserControl::GetCarnivalPro() const {
  return m_SmallGameManager ? m_SmallGameManager->MinCarnival->GetPro() : 1;
}

double UserControl::GetDoubleSpeedPro() const {
  return m_SmallGameManager ? m_SmallGameManager->MinDoubleSpeed->GetPro() : 1;
}

double UserControl::GetMedalValue(MedalAttType type) const {
  if (m_SmallGameManager) return m_SmallGameManager->MinMedal->GetValue(type);
  return MinGameMedal::WithoutMedals(type);
}

bool UserControl::IsFestivalOpen(int festivalID) const { return seasons::IsSeasonOpen(festivalID); }

void UserControl::CheckFestivalExp(double exp) {
  if (m_SmallGameManager) m_SmallGameManager->Festival10019->CheckBuff(exp);
}

void UserControl::CheckLaborDayBuff() {
  if (m_SmallGameManager) m_SmallGameManager->LaborDay->CheckBuff();
}

// Festival 10020 adds mine levels for its own buffs and restarts production for
// every purchase.
void UserControl::CheckBuyBuffFestival(int buffID) {
  if (m_SmallGameManager)
    m_SmallGameManager->Festival10020->CheckBuyBuff(buffID);
  else
    CalcBuildingsProduce(0);
}
