#pragma once
// Small services both arcade templates share: the shuffled order of their templates,
// a wait on the real clock, and the layer their carousels stand on.

#include <vector>

#include "platform/engine/Routine.h"

namespace arcadekit {

// 0 to length - 1 in random order: a Fisher-Yates shuffle from the front (entry i
// swapped with an entry drawn from i to the end). Empty for a length of 0 or less.
std::vector<int> GenerateShuffleIndices(int length);

// A routine that ends once time seconds of real time have passed, whatever the time scale.
engine::Routine CRWaitForRealSeconds(float time);

// The layer "CharacterSelectionUI" that the carousels' copies stand on and only the
// carousel's camera sees; named on first use.
inline constexpr const char* kCharacterSelectionLayerName = "CharacterSelectionUI";
int CharacterSelectionLayer();

}  // namespace arcadekit
