#include "toolkit/ToolsManager.h"

#include <cstdlib>

#include "platform/engine/Random.h"

int ToolsManager::GetRandom(int min, int max) { return engine::Random::Range(min, max); }

float ToolsManager::GetRandom(float min, float max) { return engine::Random::Range(min, max); }

int ToolsManager::GetRandomPN(int positive, int negative) {
  if (GetRandom(1, 101) >= 50) return -GetRandom(0, std::abs(negative));
  return GetRandom(0, positive);
}
