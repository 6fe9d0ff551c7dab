#pragma once
// Stepping a value towards a goal: by a bounded amount, or by the critically
// damped spring that eases in and never overshoots.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Math.h"

namespace engine {

// current moved towards target by at most maxDelta, never beyond it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

namespace detail {
// exp(-x) for the spring's decay: a close fit that stays stable for long steps.
inline float SpringDecay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace detail

// One step of deltaTime of a critically damped spring from current towards target
// that arrives in about smoothTime. velocity is the spring's state, kept by the
// caller between steps; the result never passes the target. A smoothTime of 0 (or
// less) lands on the target at once.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
  if (smoothTime <= 0) {
    velocity = 0;
    return target;
  }
  const float omega = 2.0f / smoothTime;
  const float decay = detail::SpringDecay(omega * deltaTime);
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

// The same spring for a point: the speed limit bounds the whole distance, and the
// point stops on the target once a step would carry it past.
inline Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = std::numeric_limits<float>::infinity()) {
  if (smoothTime <= 0) {
    velocity = {};
    return target;
  }
  const float omega = 2.0f / smoothTime;
  const float decay = detail::SpringDecay(omega * deltaTime);
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime, length = change.magnitude();
  if (length > maxChange) change = change * (maxChange / length);
  const Vector3 goal = current - change;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 result = goal + (change + temp) * decay;
  if (Dot(target - current, result - target) > 0) {
    result = target;
    velocity = {};
  }
  return result;
}

}  // namespace engine
