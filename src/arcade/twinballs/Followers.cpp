/*
 * Moves what surrounds the pair. Followers and the camera wait a short delay after the scene
 * starts or a design is chosen, then take the current pair from the game manager. Followers glide
 * in the physics step towards the pair plus a fixed offset, while the camera steps after the
 * frame's updates and only during a run. The pair's death destroys the followers but not the
 * camera. Coins spin in the frame update and bob in a coroutine of their own.
 */
#include "arcade/twinballs/Followers.h"

#include <algorithm>

#include "arcade/kit/Publication.h"
#include "arcade/twinballs/CharacterScroller.h"
#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/PlayerController.h"
#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace Gyrolet {

namespace {

// Followers take the pair this long after it is made (it is made at the end of a frame).
constexpr double kTakePairAfter = 0.05;
constexpr float kBobSeconds = 0.5f;
constexpr float kFlyHeight = 10;

engine::Handle<engine::GameObject> CurrentPair() {
  PlayerController* pair = GameManager::Instance ? GameManager::Instance->playerController.get() : nullptr;
  return pair ? pair->gameObject().handle() : engine::Handle<engine::GameObject>{};
}

}  // namespace

// ---- followers -------------------------------------------------------------

void FollowPlayer::OnEnable() {
  // The receiver passed first is the key by which OnDisable removes the handler; left in place,
  // the lambda could run on a destroyed follower.
  PlayerController::PlayerDied.Add(this, [this] { TurnOffFollow(); });
  CharacterScroller::SelectCurCharacter.Add(this, [this](int index) { ChangeCharacter(index); });
}

void FollowPlayer::OnDisable() {
  PlayerController::PlayerDied.Remove(this);
  CharacterScroller::SelectCurCharacter.Remove(this);
}

// The index is ignored, so the 0 only starts the first wait for a pair.
void FollowPlayer::Start() { ChangeCharacter(0); }

void FollowPlayer::ChangeCharacter(int /*cur*/) {
  Invoke("WaitingPlayerController", kTakePairAfter, [this] { WaitingPlayerController(); });
}

void FollowPlayer::TurnOffFollow() { engine::Destroy(&gameObject()); }

void FollowPlayer::WaitingPlayerController() {
  playerTransform = CurrentPair();
  // Measured from where both stand now: a follower at height 5 and a pair at 2 give an offset of
  // 3. With no pair the old offset stays, and FixedUpdate does nothing.
  if (engine::GameObject* pair = playerTransform.get()) offset = transform().position() - pair->transform().position();
}

void FollowPlayer::FixedUpdate() {
  engine::GameObject* pair = playerTransform.get();
  if (!pair) return;
  // The velocity member carries the speed from one step to the next, so it must not be reset
  // between calls.
  transform().SetPosition(engine::SmoothDamp(transform().position(), pair->transform().position() + offset, velocity,
                                             smoothTime, static_cast<float>(engine::Time::fixedDeltaTime())));
}

// ---- the camera ------------------------------------------------------------

CameraController* CameraController::Instance = nullptr;

void CameraController::Awake() {
  arcadekit::PublishIfNone(this, Instance);
  smoothTime = 0;
}

void CameraController::OnDestroy() { arcadekit::Unpublish(this, Instance); }

void CameraController::OnEnable() {
  CharacterScroller::SelectCurCharacter.Add(this, [this](int index) { ChangeCharacter(index); });
}

void CameraController::OnDisable() { CharacterScroller::SelectCurCharacter.Remove(this); }

void CameraController::Start() { ChangeCharacter(0); }

void CameraController::ChangeCharacter(int /*cur*/) {
  Invoke("WaitingPlayerController", kTakePairAfter, [this] { WaitingPlayerController(); });
}

void CameraController::WaitingPlayerController() {
  playerTransform = CurrentPair();
  KeepDistance();
}

void CameraController::LateUpdate() {
  // Outside Playing the camera holds still, so after a game over it stays where its last step left
  // it.
  if (!GameManager::Instance || GameManager::Instance->GetGameState() != GameState::Playing) return;
  FollowStep(static_cast<float>(engine::Time::deltaTime()), targetPos);
}

// ---- coins -----------------------------------------------------------------

void CoinController::Start() { StartCoroutine(Bob()); }

void CoinController::Update() { transform().Rotate({0, angularSpeed, 0}, true); }

engine::Routine CoinController::Bob() {
  while (!stop) {
    // Each half starts from the height the coin has reached: with a bob of 0.25, a coin at 2 rises
    // to 2.25 in half a second and then sinks back to 2.
    for (float direction : {1.0f, -1.0f}) {
      const float from = transform().position().y;
      for (float elapsed = 0; elapsed < kBobSeconds && !stop;) {
        // The cap makes the last step land exactly on the target height, so a long frame adds no
        // drift.
        elapsed = std::min(kBobSeconds, elapsed + static_cast<float>(engine::Time::deltaTime()));
        engine::Vector3 p = transform().position();
        p.y = from + direction * bouceForce * elapsed / kBobSeconds;
        transform().SetPosition(p);
        co_await engine::NextFrame();
      }
    }
  }
}

void CoinController::GoUp() {
  // Set before the flight starts: Bob leaves its loops when it next resumes, and FlyUp alone
  // writes the height.
  stop = true;
  StartCoroutine(FlyUp());
}

engine::Routine CoinController::FlyUp() {
  const float from = transform().position().y;
  for (float elapsed = 0; elapsed < kBobSeconds;) {
    elapsed = std::min(kBobSeconds, elapsed + static_cast<float>(engine::Time::deltaTime()));
    engine::Vector3 p = transform().position();
    p.y = from + kFlyHeight * elapsed / kBobSeconds;
    transform().SetPosition(p);
    co_await engine::NextFrame();
  }
  // The coin is kept, not destroyed: it ends inactive at the origin, under the wallet's object if
  // there is one.
  gameObject().SetActive(false);
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(true);
  transform().SetPosition({});
  if (CoinManager::Instance) gameObject().SetParent(&CoinManager::Instance->gameObject());
}

}  // namespace Gyrolet
