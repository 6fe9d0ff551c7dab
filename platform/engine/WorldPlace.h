#pragma once
// A transform's world position and scale, worked out once and kept while the
// transform and every parent above it hold the same local position, angles and
// scale and no parent changed anywhere: checking that reads each level's values side
// by side from a list, without walking up the parents again. For code that asks for
// the same places over and over (the 2D physics before every query).

#include "platform/engine/Math.h"
#include "platform/engine/TransformWatch.h"

namespace engine {

class Transform;

class WorldPlace {
 public:
  struct Place {
    Vector3 position;
    Vector3 scale;  // lossyScale
  };

  // transform.position() and transform.lossyScale(), as they are now.
  const Place& Of(const Transform& transform);

 private:
  const Transform* of_ = nullptr;
  TransformWatch levels_;  // the transform and each parent
  Place place_;
};

}  // namespace engine
