#pragma once
// Where a block sits inside a rectangle: one of nine anchors (used by texts and layout
// groups alike).

#include "platform/engine/Math.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchor as shares of the free space: 0 left / upper, 0.5 centre / middle, 1 right / lower.
inline Vector2 AlignmentShare(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
}

}  // namespace engine::ui
