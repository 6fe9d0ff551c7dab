/*
 * Hands out template indices from a shuffled list and shuffles anew when it runs out.
 */
#include "arcade/twinballs/ObstacleManager.h"

#include "arcade/kit/Publication.h"
#include "arcade/twinballs/Utilities.h"

namespace Gyrolet {

ObstacleManager* ObstacleManager::Instance = nullptr;

void ObstacleManager::Awake() {
  arcadekit::PublishIfNone(this, Instance);
  indexList = Utilities::GenerateShuffleIndices(static_cast<int>(obstacleList.size()));
}

void ObstacleManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

int ObstacleManager::GetIndexOfObstacleList() {
  // With three templates the draws read entries 1 and 2, then entry 0 of a new order, then its
  // entries 1 and 2.
  if (countCallTimes < static_cast<int>(indexList.size()) - 1) {
    ++countCallTimes;
    return indexList[static_cast<std::size_t>(countCallTimes)];
  }
  countCallTimes = 0;
  indexList = Utilities::GenerateShuffleIndices(static_cast<int>(obstacleList.size()));
  return indexList.empty() ? 0 : indexList[0];
}

}  // namespace Gyrolet
