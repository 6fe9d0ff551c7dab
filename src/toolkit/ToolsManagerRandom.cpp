#include "toolkit/ToolsManager.h"

#include <cstdlib>

#include "platform/engine/Random.h"

int ToolsManager::GetRandom(int min, int max) { return engine::Random::Range(min, max); }

// Ends given the other way round (a range from 200 down to -200) draw between them too.
float ToolsManager::GetRandom(float min, float max) {
  return max < min ? engine::Random::Range(max, min) : engine::Random::Range(min, max);
}

int ToolsManager::GetRandomPN(int positive, int negative) {
  if (GetRandom(1, 101) >= 50) return -GetRandom(0, std::abs(negative));
  return GetRandom(0, positive);
}
