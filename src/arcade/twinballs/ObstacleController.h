#pragma once
// One obstacle of the chain: once the pair falls below its check marker it makes the
// next obstacle below it, once below its point marker it pays a point.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Gyrolet {

class ObstacleController : public engine::Component {
 public:
  engine::ObjectBuilder coin;
  std::vector<engine::Handle<engine::GameObject>> coinPositionList;
  float distanceBetweenTwoObstacles = 0;
  engine::Handle<engine::GameObject> checkPos, pointPos;
  bool isBelowCheckPos = false, wasGotPoint = false, wasMakeCOin = false;

  void ProcessSpawnerNewObstacle();
  void AddPointWhenPlayerPassObstacle();
  // Coins on the spots, each by the game manager's chance; nothing in the flow calls it.
  void ProcessSpawnerCoins();

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Gyrolet
