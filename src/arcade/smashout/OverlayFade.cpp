/*
 * Moves the picture's alpha at a steady rate, up while the animator is in kShow and down in any
 * other state.
 */
#include "arcade/smashout/OverlayFade.h"

#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"

std::shared_ptr<const engine::AnimatorController> OverlayFade::Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers.push_back(
      {"Base", {engine::AnimatorState::Looping(kShow), engine::AnimatorState::Looping(kHide)}, {}});
  return controller;
}

void OverlayFade::LateUpdate() {
  if (!animator || !picture) return;
  const float goal = animator->IsInState(0, kShow) ? 1.0f : 0.0f;
  // A frame of 0.05 s gives a step of 0.1; a change of state carries on from the alpha reached.
  const float step = static_cast<float>(engine::Time::deltaTime() / kFadeSeconds);
  picture->color.a = engine::MoveTowards(picture->color.a, goal, step);
}
