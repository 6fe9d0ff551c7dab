#pragma once
// Stepping a value towards a goal: by a bounded amount, or by the critically
// damped spring that eases in and never overshoots.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// current moved towards target by at most maxDelta, never beyond it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// One step of deltaTime of a critically damped spring from current towards target
// that arrives in about smoothTime. velocity is the spring's state, kept by the
// caller between steps; the result never passes the target.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A close fit of exp(-x) that stays stable for long steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // Arrived or passed: stop on the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace engine
