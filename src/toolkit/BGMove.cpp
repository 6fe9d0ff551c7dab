/*
 * Finds the layer child once in Awake and starts an endless tween on it; without that child
 * nothing moves.
 */
#include "toolkit/BGMove.h"

#include "platform/tween/Tweens.h"

namespace {
constexpr float kDriftX = 25;
constexpr double kDriftSeconds = 300;
}  // namespace

void BGMove::Awake() {
  engine::GameObject* layer = gameObject().FindChild("GameObject0");
  if (!layer) return;
  m_BG = layer->handle();
  engine::tween::LocalMoveX(layer->transform(), kDriftX, kDriftSeconds).SetLoops(-1);
}
