/*
 * Runs the game through MENU, PLAYING and GAMEOVER, switching two panels and calling the game,
 * score and sound singletons, each of which may be absent. In MENU, Update waits for a press off
 * the buttons and starts play with it. ShowMainMenu leads back, clearing the score before the game
 * handles the return.
 */
#include "arcade/smashout/UIManager4.h"

#include <string>

#include "arcade/common/ArcadeExit.h"
#include "arcade/smashout/AudioManager.h"
#include "arcade/smashout/GameManager4.h"
#include "arcade/smashout/ScoreManager.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void Click() {
  if (AudioManager* audio = AudioManager::Instance) audio->PlayEffects(audio->buttonClick);
}

void ResetScore() {
  if (ScoreManager* score = ScoreManager::Instance) {
    score->currentScore = 0;
    score->UpdateScore(0);
  }
}

}  // namespace

void UIManager4::Start() {
  Show(mainMenuGui, true);
  Show(gameOverGui, false);
  SetGameState4(GameState4::MENU);
}

void UIManager4::Update() {
  // While clicked is set, a press in the menu starts nothing; the release only clears the flag, so
  // the next press can start play.
  if (engine::DeviceInput::GetMouseButtonDown(0) && gameState == GameState4::MENU && !clicked) {
    if (IsButton()) return;
    ShowGameplay();
    // The starting press also makes the first slide. ShowGameplay comes first, so the state is
    // PLAYING and canMove is true by then.
    if (GameManager4* game = GameManager4::Instance) game->Slide();
  } else if (engine::DeviceInput::GetMouseButtonUp(0) && clicked && gameState == GameState4::MENU) {
    clicked = false;
  }
}

void UIManager4::SetGameState4(GameState4 state) {
  gameState = state;
  engine::Debug::Log("UIManager4: " + std::string(engine::EnumToName(state)));
}

void UIManager4::ShowGameplay() {
  Show(gameOverGui, false);
  SetGameState4(GameState4::PLAYING);
  Click();
  if (AudioManager* audio = AudioManager::Instance) audio->PlayMusic(audio->gameMusic);
  if (GameManager4* game = GameManager4::Instance) game->canMove = true;
}

void UIManager4::ShowGameOver() {
  Show(gameOverGui, true);
  SetGameState4(GameState4::GAMEOVER);
}

void UIManager4::ShowMainMenu() {
  ResetScore();
  clicked = true;
  Show(mainMenuGui, true);
  Show(gameOverGui, false);
  SetGameState4(GameState4::MENU);
  Click();
  if (GameManager4* game = GameManager4::Instance) game->OnHomeClicked();
}

void UIManager4::ShowMainExit() {
  const ScoreManager* score = ScoreManager::Instance;
  // Without a ScoreManager the reported score is 0.
  arcade::ReportScoreAndLeave(&UserControl::SetSmashOutScore, score ? score->currentScore : 0);
}

bool UIManager4::IsButton() const {
  engine::Debug::Log("UIManager4: is the press on a button");
  // Hits are checked until one carries a button, so a button need not be the first hit.
  for (const engine::GameObject* hit : engine::ui::Input::RaycastAtPointer())
    if (hit->GetComponent<engine::ui::Button>()) return true;
  return false;
}
