/*
 * Provides the shuffle, the real-time wait and the carousel layer lookup as free functions without
 * state of their own.
 */
#include "arcade/kit/TemplateServices.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"

namespace arcadekit {

namespace {

// The project's user layer for the carousels.
constexpr int kCharacterSelectionLayer = 8;

}  // namespace

std::vector<int> GenerateShuffleIndices(int length) {
  // A negative length becomes 0 before the cast, which would otherwise turn it into a huge size.
  std::vector<int> indices(static_cast<std::size_t>(std::max(0, length)));
  std::iota(indices.begin(), indices.end(), 0);
  for (int i = 0; i < length; ++i) {
    // The clamp keeps j within i to length - 1 whatever is drawn; the last entry can only swap
    // with itself.
    const int j = std::clamp(engine::Random::Range(i, length), i, length - 1);
    std::swap(indices[static_cast<std::size_t>(i)], indices[static_cast<std::size_t>(j)]);
  }
  return indices;
}

engine::Routine CRWaitForRealSeconds(float time) { co_await engine::WaitForSecondsRealtime(time); }

int CharacterSelectionLayer() {
  // An existing layer of this name wins. If naming the layer fails too, the result stays negative,
  // and MakeCopies then leaves the copies' layers alone.
  int layer = engine::LayerMask::NameToLayer(kCharacterSelectionLayerName);
  if (layer < 0 && engine::LayerMask::SetLayerName(kCharacterSelectionLayer, kCharacterSelectionLayerName))
    layer = kCharacterSelectionLayer;
  return layer;
}

}  // namespace arcadekit
