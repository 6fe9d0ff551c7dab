/*
 * Drives a run through its states and owns the pair that plays it. Awake asks the registry for a
 * design and requests the pair, which is built at the end of the frame; Start resets the score and
 * enters the preparation. The pair's death leads to a particle effect, the game-over sound and the
 * final state, and a choice in the carousel replaces the pair. Others reach the pair through the
 * handle kept here, which can be empty and has to be tested.
 */
#include "arcade/twinballs/GameManager.h"

#include "arcade/kit/Publication.h"
#include "arcade/twinballs/CharacterManager.h"
#include "arcade/twinballs/CharacterScroller.h"
#include "arcade/twinballs/PlayerController.h"
#include "arcade/twinballs/ScoreManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scenes.h"

namespace Gyrolet {

GameManager* GameManager::Instance = nullptr;
arcadekit::StaticEvent<GameState, GameState> GameManager::GameStateChanged;
// Static, so it outlives this object when the scene is loaded again.
bool GameManager::isRestart = false;
int GameManager::GameCount = 0;

void GameManager::SetGameState(GameState state) {
  if (state == gameState_) return;
  const GameState old = gameState_;
  // Stored before the event, so a listener that calls GetGameState already reads the new state.
  gameState_ = state;
  GameStateChanged.Raise(state, old);
}

void GameManager::Awake() {
  // The earlier manager goes at once rather than at the end of the frame, before Instance is set
  // to this one.
  if (Instance && Instance != this) engine::DestroyImmediate(&Instance->gameObject());
  Instance = this;
  if (CharacterManager::Instance)
    CreateNewCharacter(CharacterManager::Instance->CurrentCharacterIndex());
  else
    engine::Debug::LogError("the design registry must wake before the game manager");
}

void GameManager::OnEnable() {
  PlayerController::PlayerDied.Add(this, [this] { PlayerController_PlayerDied(); });
  CharacterScroller::SelectCurCharacter.Add(this, [this](int index) { CreateNewCharacter(index); });
}

void GameManager::OnDisable() {
  PlayerController::PlayerDied.Remove(this);
  CharacterScroller::SelectCurCharacter.Remove(this);
}

void GameManager::Start() {
  engine::Application::SetTargetFrameRate(targetFrameRate);
  if (ScoreManager::Instance) ScoreManager::Instance->Reset();
  PrepareGame();
}

void GameManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

void GameManager::PrepareGame() {
  // A fresh manager raises no event here, since its state already starts as Prepare.
  SetGameState(GameState::Prepare);
  if (isRestart) {
    isRestart = false;
    StartCoroutine(DelayStartGame());
  }
}

void GameManager::StartGame() { StartCoroutine(DelayStartGame()); }

engine::Routine GameManager::DelayStartGame() {
  co_await engine::WaitForEndOfFrame();
  SetGameState(GameState::Playing);
  if (SoundManager* sound = SoundManager::Instance; sound && sound->background.clip)
    sound->PlayMusic(sound->background, true);
}

void GameManager::GameOver() {
  if (SoundManager* sound = SoundManager::Instance) {
    if (sound->background.clip) sound->StopMusic();
    sound->PlayEffect(sound->gameOver);
  }
  SetGameState(GameState::GameOver);
  // Counted after the event, so listeners at the first game over still read 0.
  ++GameCount;
}

void GameManager::PlayerController_PlayerDied() {
  // The effect takes its place and colour from the pair, so a pair already gone skips it, while
  // the game over still follows.
  if (PlayerController* pair = playerController.get(); pair && dieEffect) {
    engine::GameObject* effect =
        engine::Instantiate(dieEffect, pair->transform().position(), engine::Quaternion::Identity());
    if (auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr)
      particles->startColor = pair->mainColor;
  }
  GameOver();
}

void GameManager::RestartGame(float delay) {
  // Set before the delay, because the manager of the reloaded scene reads it in its own Start.
  isRestart = true;
  Invoke("RestartGame", delay, [] { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName()); });
}

void GameManager::CreateNewCharacter(int curChar) {
  // The old pair goes now but the new one comes at the end of the frame; clearing the handle lets
  // callers in between find no pair.
  if (PlayerController* pair = playerController.get()) engine::DestroyImmediate(&pair->gameObject());
  playerController = {};
  StartCoroutine(CreateAtEndOfFrame(curChar));
}

engine::Routine GameManager::CreateAtEndOfFrame(int curChar) {
  co_await engine::WaitForEndOfFrame();
  CharacterManager* registry = CharacterManager::Instance;
  // Checked after the wait, against the registry present by then: with 9 designs index 9 is
  // refused, and the handle stays empty.
  if (!registry || curChar < 0 || static_cast<std::size_t>(curChar) >= registry->characters.size()) {
    engine::Debug::LogError("the design registry has no design " + std::to_string(curChar));
    co_return;
  }
  engine::GameObject* pair = engine::Instantiate(registry->characters[static_cast<std::size_t>(curChar)]);
  if (!pair) co_return;
  pair->transform().SetPosition(originalPlayerPosition);
  playerController = engine::MakeHandle(pair->GetComponent<PlayerController>());
}

void GameManager::HidePlayer() {
  // Deactivated, not destroyed, so ShowPlayer can bring the same pair back.
  if (PlayerController* pair = playerController.get()) pair->gameObject().SetActive(false);
}

void GameManager::ShowPlayer() {
  if (PlayerController* pair = playerController.get()) pair->gameObject().SetActive(true);
}

}  // namespace Gyrolet
