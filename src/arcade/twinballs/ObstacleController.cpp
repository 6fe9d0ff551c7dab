/*
 * Extends the chain of obstacles as the pair falls. Each physics step compares the pair's height
 * with two markers: passing one makes the next obstacle from the manager's shuffled order, passing
 * the other pays a point with a sound. A flag for each, cleared in Start, keeps it to once per
 * obstacle.
 */
#include "arcade/twinballs/ObstacleController.h"

#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/ObstacleManager.h"
#include "arcade/twinballs/PlayerController.h"
#include "arcade/twinballs/ScoreManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "platform/engine/Random.h"

namespace Gyrolet {

namespace {

// The pair's height, or false while there is no pair.
bool PairHeight(float& height) {
  PlayerController* pair = GameManager::Instance ? GameManager::Instance->playerController.get() : nullptr;
  if (!pair) return false;
  height = pair->transform().position().y;
  return true;
}

float Height(const engine::Handle<engine::GameObject>& marker) {
  engine::GameObject* m = marker.get();
  return m ? m->transform().position().y : 0;
}

}  // namespace

void ObstacleController::Start() { isBelowCheckPos = wasGotPoint = wasMakeCOin = false; }

void ObstacleController::FixedUpdate() {
  ProcessSpawnerNewObstacle();
  AddPointWhenPlayerPassObstacle();
}

void ObstacleController::ProcessSpawnerNewObstacle() {
  float pair = 0;
  // Strictly below counts: with the marker at -3, a pair at -3 has not passed and one at -3.1 has.
  if (isBelowCheckPos || !checkPos || !PairHeight(pair) || pair >= Height(checkPos)) return;
  // Set before the list is looked at, so an empty list is not tried again on every step.
  isBelowCheckPos = true;
  ObstacleManager* order = ObstacleManager::Instance;
  if (!order || order->obstacleList.empty()) return;
  const int index = order->GetIndexOfObstacleList();
  // Measured from this obstacle's own height: at -4 with a distance of 6 the next one stands at
  // -10, with x and z at 0.
  const engine::Vector3 at{0, transform().position().y - distanceBetweenTwoObstacles, 0};
  engine::GameObject* next = engine::Instantiate(order->obstacleList[static_cast<std::size_t>(index)], at,
                                                 engine::Quaternion::Identity());
  if (next && !next->activeSelf()) next->SetActive(true);
}

void ObstacleController::AddPointWhenPlayerPassObstacle() {
  float pair = 0;
  if (wasGotPoint || !pointPos || !PairHeight(pair) || pair >= Height(pointPos)) return;
  wasGotPoint = true;
  if (ScoreManager::Instance) ScoreManager::Instance->AddScore(1);
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->unlock);
}

void ObstacleController::ProcessSpawnerCoins() {
  if (wasMakeCOin) return;
  wasMakeCOin = true;
  const float chance = GameManager::Instance ? GameManager::Instance->coinFrequency : 0;
  for (const auto& spot : coinPositionList) {
    engine::GameObject* place = spot.get();
    // Each spot rolls for itself: with a chance of 0.1, a roll of 0.07 makes a coin and one of 0.4
    // does not.
    if (!place || !coin || engine::Random::Range(0.0f, 1.0f) > chance) continue;
    engine::Instantiate(coin, place->transform().position(), engine::Quaternion::Identity());
  }
}

}  // namespace Gyrolet
