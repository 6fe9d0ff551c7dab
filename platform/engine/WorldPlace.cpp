#include "platform/engine/WorldPlace.h"

#include <cstring>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Bit for bit, so that a value kept is one the same sums would give again.
bool Same(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

}  // namespace

bool WorldPlace::Holds(const Transform& transform) const {
  if (hierarchy_ != GameObject::HierarchyVersion() || levels_.empty() || levels_.front().transform != &transform)
    return false;
  for (const Level& level : levels_) {
    const Transform& t = *level.transform;
    if (!Same(t.localPosition, level.position) || !Same(t.localEulerAngles, level.angles) ||
        !Same(t.localScale, level.scale))
      return false;
  }
  return true;
}

const WorldPlace::Place& WorldPlace::Of(const Transform& transform) {
  if (Holds(transform)) return place_;
  levels_.clear();
  for (const Transform* t = &transform; t; t = t->parent())
    levels_.push_back({t, t->localPosition, t->localEulerAngles, t->localScale});
  hierarchy_ = GameObject::HierarchyVersion();
  place_ = {transform.position(), transform.lossyScale()};
  return place_;
}

}  // namespace engine
