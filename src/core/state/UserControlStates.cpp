// The game states and the arcade results: SetGameState and its table, and the
// score setters the arcade scenes call before they load "Main" again.
#include <algorithm>

#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/RoleControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"

namespace {

void AddArcadeResult(int value, int& score, int& sum, int& best) {
  score += value;
  sum += value;
  best = std::max(best, value);
}

}  // namespace

const char* UserControl::ArcadeScene(GameState state) {
  switch (state) {
    case GameState::InTessmove: return "Games_Tessmove";
    case GameState::InTwinBalls: return "Games_TwinBalls";
    case GameState::InFifteenPuzlze: return "Games_FifteenPuzlze";
    case GameState::InSmashOut: return "Games_SmashOut";
    default: return nullptr;
  }
}

// The hero walks in StartGame and stands in StopGame; the restart plays the
// scene-change feedback, which reloads "Main" (its offline page brings the state
// back to StartGame); an arcade state saves and silences the music (the choice
// stays stored, so the next "Main" plays it again) before its scene loads.
void UserControl::SetGameState(GameState state) {
  if (!SData) return;
  const GameState previous = SData->IsGameState;
  SData->IsGameState = state;
  RoleControl* hero = GetRoleControl(0).get();
  switch (state) {
    case GameState::StartGame:
      if (hero) hero->SetInputH(1);
      break;
    case GameState::StopGame:
      SavePlyaerData("进入魔法阵提升");
      if (hero) hero->SetInputH(0);
      break;
    case GameState::ReStartGame:
      SavePlyaerData("重新启动游戏");
      if (FeelControl::Instance) FeelControl::Instance->LoadScene(FeelManagerType::LoadingMain);
      break;
    case GameState::DelReStartGame: ClearUser(previous); break;
    default:
      if (const char* scene = ArcadeScene(state)) {
        SavePlyaerData("小游戏");
        if (m_SmallGameManager) m_SmallGameManager->Music->SetMusic(GameMusic::kSilence);
        ToolsManager::LoadScene(scene);
      }
      break;
  }
}

void UserControl::SetTessmoveScore(int value) {
  if (SData) AddArcadeResult(value, SData->TessmoveScore, SData->TessmoveSum, SData->TessmoveNum);
}

void UserControl::SetTwinBallsScore(int value) {
  if (SData) AddArcadeResult(value, SData->TwinBallsScore, SData->TwinBallsSum, SData->TwinBallsNum);
}

void UserControl::SetFifteenPuzlzeScore(int value) {
  if (SData) AddArcadeResult(value, SData->FifteenPuzlzeScore, SData->FifteenPuzlzeSum, SData->FifteenPuzlzeNum);
}

void UserControl::SetSmashOutScore(int value) {
  if (SData) AddArcadeResult(value, SData->SmashOutScore, SData->SmashOutSum, SData->SmashOutNum);
}
