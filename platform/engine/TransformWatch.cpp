#include "platform/engine/TransformWatch.h"

#include <algorithm>

namespace engine {

void TransformWatch::Clear() {
  entries_.clear();
  added_.clear();
  hierarchy_ = GameObject::HierarchyVersion();
}

// The new part of the chain goes in from the top down, so that parents come first.
std::size_t TransformWatch::Add(const Transform& transform) {
  chain_.clear();
  std::size_t parent = kNone;
  for (const Transform* t = &transform; t; t = t->parent()) {
    if ((parent = Find(t)) != kNone) break;  // its parents are in the set too
    chain_.push_back(t);
  }
  for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
    entries_.push_back({LocalValues::Of(**it), parent});
    parent = entries_.size() - 1;
  }
  added_.push_back({&transform.gameObject(), parent});
  return parent;
}

// A few dozen transforms at most: a look along the list costs less than a hash set's upkeep.
std::size_t TransformWatch::Find(const Transform* transform) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [transform](const Entry& entry) { return entry.values.transform == transform; });
  return it == entries_.end() ? kNone : static_cast<std::size_t>(it - entries_.begin());
}

bool TransformWatch::ValuesHold() const {
  return std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.values.Hold(); });
}

bool TransformWatch::SameParents() {
  for (const Added& added : added_) {
    const Transform* t = &added.object->transform();
    for (std::size_t at = added.at; at != kNone; at = entries_[at].parent, t = t->parent())
      if (entries_[at].values.transform != t) return false;
    if (t) return false;  // a new parent above the old root
  }
  hierarchy_ = GameObject::HierarchyVersion();
  return true;
}

bool TransformWatch::FindMoves() {
  moves_.resize(entries_.size());
  reshaped_.resize(entries_.size());
  bool any = false;
  for (std::size_t at = 0; at < entries_.size(); ++at) {
    const Entry& entry = entries_[at];
    const bool shapeHolds = entry.values.ShapeHolds();
    reshaped_[at] = !shapeHolds || (entry.parent != kNone && reshaped_[entry.parent]);
    if (!shapeHolds || !entry.values.PositionHolds()) {
      moves_[at] = kChanged;
      any = true;
    } else {
      moves_[at] = entry.parent != kNone && moves_[entry.parent] != kStill ? kMovedUnder : kStill;
    }
  }
  return any;
}

void TransformWatch::Refresh() {
  for (Entry& entry : entries_) entry.values = LocalValues::Of(*entry.values.transform);
}

}  // namespace engine
