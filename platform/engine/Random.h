#pragma once
// The one global random source. Integer ranges include min and exclude max
// (equal bounds give min); float ranges include both ends. Tests may seed it or
// script the next values it returns.

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct Random {
  static int Range(int min, int max);
  static float Range(float min, float max);
  // A point drawn evenly from the ball of radius 1 around the origin.
  static Vector3 insideUnitSphere();
  static void Seed(std::uint32_t seed);
  // The next integer draws return these values in order (each is returned as
  // given, whatever the range), then drawing is random again.
  static void ScriptInts(std::vector<int> values);
  static void ScriptFloats(std::vector<float> values);
  static void ClearScript();
};

}  // namespace engine
