/*
 * Lays out the design copies and moves them by swipe and snap. MakeCopies fills listCharacter and
 * picks currentCharacter, which the later steps share. SlideBySwipe and SnapAndRotate both move
 * copies through MoveAndScale, so size and depth follow from a copy's place alone. That work is
 * done in the carousel's space, while centerPoint is a world point that LocalCenter converts. The
 * coroutine kept in spinRoutine turns the current copy.
 */
#include "arcade/kit/Carousel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arcade/kit/TemplateServices.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"

namespace arcadekit {

using engine::Vector3;

Vector3 CarouselBase::LocalCenter() const { return transform().InverseTransformPoint(centerPoint); }

void CarouselBase::MakeCopies(const std::vector<engine::ObjectBuilder>& designs, int startIndex) {
  const int layer = CharacterSelectionLayer();
  const engine::Quaternion turn = engine::Quaternion::Euler(originalRotation);
  for (std::size_t i = 0; i < designs.size(); ++i) {
    engine::GameObject* copy = engine::Instantiate(designs[i], centerPoint, turn);
    if (!copy) continue;
    if (layer >= 0) engine::SetLayerWithChildren(*copy, layer);
    OnCopyMade(*copy, static_cast<int>(i));
    listCharacter.push_back(copy->handle());
    copy->transform().localScale = originalScale;
    copy->SetParent(&gameObject());
    // Parenting has to come first: localPosition is then the centre in the carousel's space, from
    // which PlaceCopy offsets.
    PlaceCopy(copy->transform(), static_cast<int>(i), startIndex);
  }
  if (startIndex >= 0 && static_cast<std::size_t>(startIndex) < listCharacter.size())
    currentCharacter = listCharacter[static_cast<std::size_t>(startIndex)];
  // The other copies stay at originalScale until a first move sizes them.
  if (engine::GameObject* current = currentCharacter.get()) {
    current->transform().localScale = originalScale * maxScale;
    if (StandsInLine())
      current->transform().SetPosition(current->transform().position() + Vector3::Forward() * moveForwardAmount);
  }
  // Cleared so that SnapAndRotate, until this is set again, takes the current copy as new and
  // restarts its spin.
  lastCurrentCharacter = {};
  StartRotateCurrentCharacter();
}

void CarouselBase::PlaceCopy(engine::Transform& tf, int index, int startIndex) {
  // With a space of 3 and start index 2, index 0 goes 6 to the left and index 3 goes 3 to the
  // right.
  tf.localPosition = tf.localPosition + Vector3{characterSpace * static_cast<float>(index - startIndex), 0, 0};
}

void CarouselBase::MoveAndScale(engine::Transform& tf, Vector3 moveVector) {
  tf.localPosition = tf.localPosition + moveVector;
  const Vector3 center = LocalCenter();
  const float d = std::fabs(tf.localPosition.x - center.x), half = characterSpace / 2;
  // With the defaults half is 1.5: at d = 0.75, t is 0.5, so the scale factor is 1.25 and the copy
  // stands 1 forward. At d = half both branches agree, so nothing jumps there; a space of 0 takes
  // the else branch and never divides by 0.
  if (d < half) {
    const float t = std::clamp(1 - d / half, 0.0f, 1.0f);
    tf.localScale = originalScale * (minScale + t * (maxScale - minScale));
    tf.localPosition.z = center.z + t * moveForwardAmount;
  } else {
    tf.localScale = originalScale * minScale;
    tf.localPosition.z = center.z;
  }
}

engine::GameObject* CarouselBase::FindCharacterNearestToCenter() const {
  engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& handle : listCharacter) {
    engine::GameObject* copy = handle.get();
    if (!copy) continue;
    const float d = Distance(copy->transform().position(), centerPoint);
    if (d < best) {  // strictly nearer: a tie keeps the earlier copy
      best = d;
      nearest = copy;
    }
  }
  return nearest;
}

std::optional<Vector3> CarouselBase::SwipeMove() const {
  const double elapsed = endTime - startTime;
  if (elapsed <= 0) return std::nullopt;  // no time passed: the swipe has no speed
  const float dx = endPos.x - startPos.x;
  // 60 pixels in 0.02 s give 300 here; with the factor 0.25 and a frame of 0.02 s the copies move
  // 1.5. For dx = 0 the direction is -1, but the speed of 0 cancels it.
  const float speed = static_cast<float>(std::fabs(dx) / elapsed / 10);
  const Vector3 direction{dx > 0 ? 1.0f : -1.0f, 0, 0};
  return direction * (speed * scrollSpeedFactor * static_cast<float>(engine::Time::deltaTime()));
}

void CarouselBase::SlideBySwipe() {
  const std::optional<Vector3> move = SwipeMove();
  if (!move) return;
  for (const auto& handle : listCharacter)
    if (engine::GameObject* copy = handle.get()) MoveAndScale(copy->transform(), *move);
}

void CarouselBase::StartRotateCurrentCharacter() {
  // The old spin ends before a new one starts, so spinRoutine never loses track of a running one.
  StopCoroutine(spinRoutine);
  isCurrentCharacterRotating = false;
  if (!currentCharacter) return;
  spinRoutine = StartCoroutine(CRRotateCharacter(currentCharacter));
  isCurrentCharacterRotating = true;
}

void CarouselBase::StopRotateCurrentCharacter(bool resetRotation) {
  StopCoroutine(spinRoutine);
  isCurrentCharacterRotating = false;
  if (resetRotation && currentCharacter) StartCoroutine(CRResetCharacterRotation(currentCharacter));
}

engine::Routine CarouselBase::SnapAndRotate(float snapDistance) {
  const float distance = std::fabs(snapDistance);
  PlaySnapSound();
  // A distance of 0 skips the slide, and with it the division for the sign.
  if (distance > 0) {
    const float speed = distance / snapTime, sign = snapDistance / distance;
    float moved = 0;
    while (distance > std::fabs(moved)) {
      const float room = distance - std::fabs(moved);
      // Clamped to the room left so a long frame cannot overshoot: for a distance of 3 at speed
      // 10, frames of 0.125 s move 1.25, 1.25, then 0.5.
      const float step = std::clamp(sign * speed * static_cast<float>(engine::Time::deltaTime()), -room, room);
      for (const auto& handle : listCharacter)
        if (engine::GameObject* copy = handle.get()) MoveAndScale(copy->transform(), {step, 0, 0});
      moved += step;
      co_await engine::NextFrame();
    }
  }
  // A spin already running on the same copy goes on undisturbed.
  if (currentCharacter.get() != lastCurrentCharacter.get() || !isCurrentCharacterRotating) {
    StopRotateCurrentCharacter(false);
    StartRotateCurrentCharacter();
  }
}

engine::Routine CarouselBase::CRRotateCharacter(engine::Handle<engine::GameObject> character) {
  // The handle is read again each frame, so the spin ends by itself once the copy is gone.
  while (engine::GameObject* copy = character.get()) {
    copy->transform().Rotate(SpinAxis() * (rotateSpeed * static_cast<float>(engine::Time::deltaTime())));
    co_await engine::NextFrame();
  }
}

engine::Routine CarouselBase::CRResetCharacterRotation(engine::Handle<engine::GameObject> character) {
  engine::GameObject* copy = character.get();
  if (!copy) co_return;
  const Vector3 start = copy->transform().eulerAngles();  // each in [0, 360)
  const Vector3 end = originalRotation;
  // The time comes from the y angle alone: from 90 to 0 at 180 degrees per second takes 0.5 s.
  const float duration = std::fabs(end.y - start.y) / resetRotateSpeed;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += static_cast<float>(engine::Time::deltaTime());
    const float t = std::min(1.0f, elapsed / duration);
    if (engine::GameObject* turning = character.get())
      turning->transform().SetEulerAngles(start + (end - start) * t);
    else
      co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace arcadekit
