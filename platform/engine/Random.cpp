#include "platform/engine/Random.h"

#include <cmath>
#include <deque>
#include <random>

namespace engine {

namespace {
struct Source {
  std::mt19937 generator{std::random_device{}()};
  std::deque<int> scriptedInts;
  std::deque<float> scriptedFloats;
};
Source& TheSource() {
  static Source source;
  return source;
}
}  // namespace

int Random::Range(int min, int max) {
  Source& s = TheSource();
  if (!s.scriptedInts.empty()) {
    int v = s.scriptedInts.front();
    s.scriptedInts.pop_front();
    return v;
  }
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(s.generator);
}

float Random::Range(float min, float max) {
  Source& s = TheSource();
  if (!s.scriptedFloats.empty()) {
    float v = s.scriptedFloats.front();
    s.scriptedFloats.pop_front();
    return v;
  }
  if (max <= min) return min;
  // Both ends included: draw on [min, next float above max) and clamp.
  float v = std::uniform_real_distribution<float>(min, std::nextafter(max, INFINITY))(s.generator);
  return v > max ? max : v;
}

Vector3 Random::insideUnitSphere() {
  // Points of the cube around the ball are drawn until one lies in it (about half of
  // them do); a scripted run of values outside it ends at the origin rather than never.
  constexpr int kTries = 64;
  for (int i = 0; i < kTries; ++i) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1) return p;
  }
  return {};
}

void Random::Seed(std::uint32_t seed) { TheSource().generator.seed(seed); }
void Random::ScriptInts(std::vector<int> values) { TheSource().scriptedInts.assign(values.begin(), values.end()); }
void Random::ScriptFloats(std::vector<float> values) { TheSource().scriptedFloats.assign(values.begin(), values.end()); }
void Random::ClearScript() {
  TheSource().scriptedInts.clear();
  TheSource().scriptedFloats.clear();
}

}  // namespace engine
