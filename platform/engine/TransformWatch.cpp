#include "platform/engine/TransformWatch.h"

#include <algorithm>

namespace engine {

void TransformWatch::Clear() {
  entries_.clear();
  hierarchy_ = GameObject::HierarchyVersion();
}

std::size_t TransformWatch::Add(const Transform& transform) {
  std::size_t first = kNone, child = kNone;
  for (const Transform* t = &transform; t; t = t->parent()) {
    std::size_t at = Find(t);
    const bool known = at != kNone;  // then its parents are in the set too
    if (!known) {
      at = entries_.size();
      entries_.push_back({LocalValues::Of(*t), kNone});
    }
    if (child != kNone) entries_[child].parent = at;
    if (first == kNone) first = at;
    if (known) break;
    child = at;
  }
  return first;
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

bool TransformWatch::FindMoves() {
  moves_.assign(entries_.size(), kUnknown);
  bool any = false;
  for (std::size_t at = 0; at < entries_.size(); ++at) any = MoveOf(at) == kChanged || any;
  return any;
}

TransformWatch::Move TransformWatch::MoveOf(std::size_t at) {
  if (moves_[at] != kUnknown) return moves_[at];
  const Entry& entry = entries_[at];
  Move move = kChanged;
  if (entry.values.Hold()) move = entry.parent != kNone && MoveOf(entry.parent) != kStill ? kMovedUnder : kStill;
  return moves_[at] = move;
}

void TransformWatch::Refresh() {
  for (Entry& entry : entries_) entry.values = LocalValues::Of(*entry.values.transform);
}

}  // namespace engine
