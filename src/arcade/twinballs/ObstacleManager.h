#pragma once
// The order of the obstacle templates: shuffled passes, each template once per pass.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Gyrolet {

class ObstacleManager : public engine::Component {
 public:
  static ObstacleManager* Instance;

  std::vector<engine::ObjectBuilder> obstacleList;
  std::vector<int> indexList;
  int countCallTimes = 0;

  // The first draw of a scene is the second entry of the first order; a new order is
  // shuffled when one is used up.
  int GetIndexOfObstacleList();

  void Awake() override;
  void Start() override { countCallTimes = 0; }
  void OnDestroy() override;
};

}  // namespace Gyrolet
