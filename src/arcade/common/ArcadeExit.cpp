/*
 * Passes an arcade score to the player state before requesting the main scene, so the score is in
 * place when that scene loads.
 */
#include "arcade/common/ArcadeExit.h"

#include "core/startup/GameScenes.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"

namespace arcade {

bool ReportScoreAndLeave(ScoreSetter setter, int score) {
  UserControl* user = UserControl::Instance;
  if (!user) return false;
  (user->*setter)(score);
  ToolsManager::LoadScene(startup::kMainScene);
  return true;
}

}  // namespace arcade
