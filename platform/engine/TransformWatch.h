#pragma once
// Transforms' local values as they were read, to tell later, by one pass over a flat
// list, whether any of them changed since, and which transforms moved with them. A
// value counts as unchanged only bit for bit, so that whatever was worked out from it
// would come out the same again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

// One transform's local position, angles and scale as read.
struct LocalValues {
  const Transform* transform;
  Vector3 position, angles, scale;

  static LocalValues Of(const Transform& t) { return {&t, t.localPosition, t.localEulerAngles, t.localScale}; }
  // The transform holds these values still. Only while the transform exists.
  bool Hold() const { return PositionHolds() && ShapeHolds(); }
  bool PositionHolds() const { return Same(transform->localPosition, position); }
  // The transform holds these angles and scale still (its position aside).
  bool ShapeHolds() const {
    return Same(transform->localEulerAngles, angles) && Same(transform->localScale, scale);
  }

 private:
  // Bit for bit, as one compare of the three floats' bytes (no padding among them).
  static_assert(sizeof(Vector3) == 3 * sizeof(float));
  static bool Same(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
};

// A set of transforms, each with every parent above it, and their local values. The
// set holds while none of those values changed and no parent or active flag changed
// anywhere (GameObject::HierarchyVersion), which also tells that none of them is gone.
class TransformWatch {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Starts a new set, as the hierarchy is now.
  void Clear();
  // The transform and its parents, each once, with their values as they are now; the
  // transform's place in the set.
  std::size_t Add(const Transform& transform);
  bool Holds() const { return SameHierarchy() && ValuesHold(); }
  bool SameHierarchy() const { return hierarchy_ == GameObject::HierarchyVersion(); }
  // Whether every value is as it was read (say nothing of the hierarchy).
  bool ValuesHold() const;
  // After the hierarchy changed elsewhere: whether every object whose transform was
  // added still has that transform, under the same parents; if so, the set stands for
  // the hierarchy as it is now. Only while those objects (not their parents) exist: the
  // walk goes up from them.
  bool SameParents();

  // With the hierarchy the same: the transforms whose own values changed, and those
  // under them, as the values are now; whether there are any. Moved(), Changed() and
  // Reshaped() read what this found.
  bool FindMoves();
  bool Moved(std::size_t at) const { return moves_[at] >= kMovedUnder; }
  bool Changed(std::size_t at) const { return moves_[at] == kChanged; }
  // Whether the transform or a parent took other angles or another scale: where none
  // did, the transform only moved, and its world rotation and scale are as they were.
  bool Reshaped(std::size_t at) const { return reshaped_[at] != 0; }
  std::size_t ParentOf(std::size_t at) const { return entries_[at].parent; }
  // Takes every transform's values as they are now.
  void Refresh();

 private:
  struct Entry {
    LocalValues values;
    std::size_t parent;  // the parent's place, before this one; kNone for a root
  };
  enum Move : std::uint8_t { kStill, kMovedUnder, kChanged };

  std::size_t Find(const Transform* transform) const;

  // Kept between sets, so that a new one allocates nothing.
  std::vector<Entry> entries_;  // every parent before its children
  struct Added {
    const GameObject* object;
    std::size_t at;  // its transform's place
  };
  std::vector<Added> added_;
  std::vector<Move> moves_;
  std::vector<std::uint8_t> reshaped_;  // bytes rather than bits: read and written by the byte
  std::vector<const Transform*> chain_;
  std::uint64_t hierarchy_ = 0;
};

}  // namespace engine
