#include "platform/engine/WorldPlace.h"

#include "platform/engine/GameObject.h"

namespace engine {

const WorldPlace::Place& WorldPlace::Of(const Transform& transform) {
  if (of_ == &transform && levels_.Holds()) return place_;
  of_ = &transform;
  levels_.Clear();
  levels_.Add(transform);
  place_ = {transform.position(), transform.lossyScale()};
  return place_;
}

}  // namespace engine
