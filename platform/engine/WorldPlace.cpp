#include "platform/engine/WorldPlace.h"

#include "platform/engine/GameObject.h"

namespace engine {

const WorldPlace::Place& WorldPlace::Of(const Transform& transform) {
  if (of_ == &transform && levels_.SameHierarchy()) {
    if (levels_.ValuesHold()) return place_;
    // Same transform under the same parents: only values changed, so the levels
    // stay and take the values as they are now.
    levels_.Refresh();
  } else {
    of_ = &transform;
    levels_.Clear();
    levels_.Add(transform);
  }
  place_ = {transform.position(), transform.lossyScale()};
  return place_;
}

}  // namespace engine
