/*
 * Runs a swipeable carousel of character copies, laid out on a line or a circle. On the circle,
 * currentAngle decides the layout: copy i stands at i * characterAngleSpace - currentAngle, so
 * turning means changing that angle and placing the copies again. Update reads the pointer: a long
 * enough drag slides the copies, and the release snaps the nearest one to the centre in a
 * coroutine. Price and buttons follow currentCharacter, whose sequence number is what
 * SelectCharacter stores.
 */
#include "arcade/tessmove/CharacterScroller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "arcade/kit/Publication.h"
#include "arcade/kit/Shown.h"
#include "arcade/tessmove/Character.h"
#include "arcade/tessmove/CharacterManager.h"
#include "arcade/tessmove/SoundManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Time.h"
#include "toolkit/Widgets.h"

namespace Tessmove {

CharacterScroller* CharacterScroller::Instance = nullptr;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// A snap on the circle ends this near its place (radians).
constexpr float kSnapEnough = 0.01f;

using arcadekit::Show;

// An angle brought back into [0, 2 pi] by one turn.
float WithinTurn(float angle) {
  // One correction is enough only for steps below a full turn: 6.5 becomes about 0.217, but 13
  // would still be about 6.717.
  if (angle > kTurn) return angle - kTurn;
  if (angle < 0) return angle + kTurn;
  return angle;
}

// The turn from one angle to another the short way round, in [-pi, pi).
float ShortWay(float turn) {
  // fmod keeps the sign, hence the correction below. A turn of -6 gives -2.858, then 3.425, and
  // ends as 0.283: slightly forward instead of nearly all the way back.
  const float wrapped = std::fmod(turn + std::numbers::pi_v<float>, kTurn);
  return (wrapped < 0 ? wrapped + kTurn : wrapped) - std::numbers::pi_v<float>;
}

}  // namespace

void CharacterScroller::Awake() {
  // The newest scroller wins here: the earlier one's object is destroyed and replaced.
  if (Instance && Instance != this) engine::Destroy(&Instance->gameObject());
  Instance = this;
}

void CharacterScroller::OnDestroy() { arcadekit::Unpublish(this, Instance); }

void CharacterScroller::OnEnable() {
  if (currentCharacter) StartRotateCurrentCharacter();
}

void CharacterScroller::Start() {
  lockColor.a = 0;
  // The reference below may bind to this empty list, so it has to live until Start ends.
  const std::vector<engine::ObjectBuilder> none;
  const auto& characters = CharacterManager::Instance ? CharacterManager::Instance->characters : none;
  const int count = static_cast<int>(characters.size());
  const int stored = CharacterManager::Instance ? CharacterManager::Instance->CurrentCharacterIndex() : 0;
  // A stored 7 with five characters becomes 4. The inner max keeps the bounds valid when the list
  // is empty.
  const int index = std::clamp(stored, 0, std::max(0, count - 1));
  // Overwrites the local point with its world position, so this may run only once; a second pass
  // would transform it again.
  centerPoint = transform().TransformPoint(centerPoint);
  if (engine::GameObject* object = characterScrollerCamera.get())
    if (auto* camera = object->GetComponent<engine::Camera>()) camera->orthographic = scrollerStyle == ScrollerStyle::Line;
  // Five characters stand about 1.257 radians apart, so index 2 starts at an angle of about 2.513,
  // which puts that copy in front. The check avoids a division by zero.
  if (count > 0) characterAngleSpace = kTurn / static_cast<float>(count);
  currentAngle = characterAngleSpace * static_cast<float>(index);
  MakeCopies(characters, index);
}

void CharacterScroller::OnCopyMade(engine::GameObject& copy, int index) {
  if (auto* character = copy.GetComponent<Character>()) character->characterSequenceNumber = index;
}

engine::Vector3 CharacterScroller::OnCircle(float angle) const {
  const engine::Vector3 c = LocalCenter();
  // Angle 0 is the front, one radius towards -z, and a quarter turn lies towards +x.
  return {c.x + characterScrollerRadius * std::sin(angle), c.y, c.z - characterScrollerRadius * std::cos(angle)};
}

void CharacterScroller::PlaceCopy(engine::Transform& tf, int index, int startIndex) {
  if (scrollerStyle == ScrollerStyle::Line) {
    CarouselBase::PlaceCopy(tf, index, startIndex);
    return;
  }
  tf.localPosition = OnCircle(characterAngleSpace * static_cast<float>(index) - currentAngle);
}

void CharacterScroller::PlaySnapSound() {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->tick);
}

Character* CharacterScroller::Current() const {
  engine::GameObject* copy = currentCharacter.get();
  return copy ? copy->GetComponent<Character>() : nullptr;
}

// ---- the circle ------------------------------------------------------------

void CharacterScroller::MoveAndScaleCircleVer(engine::Transform& tf, engine::Vector3 /*moveVector*/, int index) {
  tf.localPosition = OnCircle(characterAngleSpace * static_cast<float>(index) - currentAngle);
  const engine::Vector3 outward = (tf.localPosition - LocalCenter()).normalized();
  // Rounding can push the dot product just past 1, where acos would give NaN, so it is clamped.
  const float angle = std::acos(std::clamp(Dot(outward, engine::Vector3{0, 0, -1}), -1.0f, 1.0f));
  const float half = characterAngleSpace / 2;
  float scale = minScale;
  // Only a copy within half a slot of the front grows. With scales from 1 to 2 and a half slot of
  // 0.6, an angle of 0.15 gives 1.75.
  if (angle < half) scale = minScale + std::clamp(1 - angle / half, 0.0f, 1.0f) * (maxScale - minScale);
  tf.localScale = originalScale * scale;
}

int CharacterScroller::CircleIndex() const {
  const int count = static_cast<int>(listCharacter.size());
  if (count == 0) return -1;
  // With five copies an angle of 6.0 rounds to slot 5, which is the first copy's place again, so
  // the result wraps to 0.
  const int index = static_cast<int>(std::nearbyint(currentAngle / characterAngleSpace));  // halves to even
  if (index > count - 1) return 0;
  if (index < 0) return count - 1;
  return index;
}

engine::GameObject* CharacterScroller::FindCharacterNearestToCenterCircleVer() const {
  const int index = CircleIndex();
  return index < 0 ? nullptr : listCharacter[static_cast<std::size_t>(index)].get();
}

// Each frame the angle closes a share of what is left (the short way round, and never
// past the place), and every copy is placed again.
engine::Routine CharacterScroller::SnapAndRotateCircleVer() {
  PlaySnapSound();
  // Rounded as in CircleIndex, so the place reached is that of the copy Snap chose. It may be a
  // full turn, which ShortWay treats as 0.
  const float target = characterAngleSpace * std::nearbyint(currentAngle / characterAngleSpace);
  for (float left = ShortWay(target - currentAngle); std::fabs(left) > kSnapEnough;
       left = ShortWay(target - currentAngle)) {
    // A 0.02 s frame, a snapTime of 0.5 and a spacing of 1.257 close about half of the remaining
    // angle. The cap at 1 prevents overshooting on a long frame.
    const float share =
        std::min(1.0f, static_cast<float>(engine::Time::deltaTime()) / snapTime * 10 * characterAngleSpace);
    currentAngle = WithinTurn(currentAngle + left * share);
    for (std::size_t i = 0; i < listCharacter.size(); ++i)
      if (engine::GameObject* copy = listCharacter[i].get())
        MoveAndScaleCircleVer(copy->transform(), {}, static_cast<int>(i));
    co_await engine::NextFrame();
  }
  // A slide stops the rotation, so it must start again even when the snap returns to the same
  // copy.
  if (currentCharacter.get() != lastCurrentCharacter.get() || !isCurrentCharacterRotating) {
    StopRotateCurrentCharacter(false);
    StartRotateCurrentCharacter();
  }
}

// ---- every frame -----------------------------------------------------------

void CharacterScroller::Update() {
  // The pointer goes first so that price and buttons show the choice made in this frame.
  FollowPointer();
  ShowPrice();
  ShowControls();
}

void CharacterScroller::FollowPointer() {
  using engine::DeviceInput;
  const engine::Vector2 pointer = DeviceInput::mousePosition();
  if (DeviceInput::GetMouseButtonDown(0)) {
    startPos = pointer;
    startTime = engine::Time::time();
    // Cleared on each press, so a click without a drag does not snap on release.
    hasMoved = false;
  } else if (DeviceInput::GetMouseButton(0)) {
    endPos = pointer;
    endTime = engine::Time::time();
    // Slide moves startPos up to endPos, so the threshold applies anew each time. With a threshold
    // of 5, a drag reaching 3, 6, 9 and 12 slides at 6 and 12.
    if (std::fabs(startPos.x - endPos.x) >= swipeThresholdX) Slide();
  }
  if (DeviceInput::GetMouseButtonUp(0) && hasMoved) Snap();
}

void CharacterScroller::Slide() {
  hasMoved = true;
  if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
  if (const std::optional<engine::Vector3> move = SwipeMove()) {
    // The negative divisor makes a move towards +x carry the front copies towards +x. A move of 5
    // turns the circle by one slot, a move of 1 by a fifth of it.
    currentAngle = WithinTurn(currentAngle + move->x * characterAngleSpace / -5);
    for (std::size_t i = 0; i < listCharacter.size(); ++i) {
      engine::GameObject* copy = listCharacter[i].get();
      if (!copy) continue;
      if (scrollerStyle == ScrollerStyle::Line)
        MoveAndScale(copy->transform(), *move);
      else
        MoveAndScaleCircleVer(copy->transform(), *move, static_cast<int>(i));
    }
  }
  startPos = endPos;
  startTime = endTime;
}

void CharacterScroller::Snap() {
  // Saved before currentCharacter changes, since the circle's coroutine and ShowControls compare
  // the two.
  lastCurrentCharacter = currentCharacter;
  if (scrollerStyle == ScrollerStyle::Line) {
    engine::GameObject* nearest = FindCharacterNearestToCenter();
    currentCharacter = nearest ? nearest->handle() : engine::Handle<engine::GameObject>{};
    // The signed x distance that brings the nearest copy to the centre.
    if (nearest) StartCoroutine(SnapAndRotate(LocalCenter().x - nearest->transform().localPosition.x));
    return;
  }
  engine::GameObject* nearest = FindCharacterNearestToCenterCircleVer();
  currentCharacter = nearest ? nearest->handle() : engine::Handle<engine::GameObject>{};
  StartCoroutine(SnapAndRotateCircleVer());
}

void CharacterScroller::ShowPrice() { arcadekit::ShowPrice(Current(), priceText, priceImg); }

void CharacterScroller::ShowControls() {
  // After a snap back to the same copy the two are equal, and the buttons stay as they are.
  if (currentCharacter.get() == lastCurrentCharacter.get()) return;
  const Character* character = Current();
  if (!character) return;
  const bool unlocked = character->IsUnlocked();
  Show(selectButon, unlocked);
  Show(unlockButton, false);
  Show(lockButton, !unlocked);
}

// ---- the controls ----------------------------------------------------------

void CharacterScroller::UnlockCharacter() {
  const Character* character = Current();
  // Unlock only reports the state, so a character that is still locked leaves buttons and sound
  // alone.
  if (!character || !character->Unlock()) return;
  Show(unlockButton, false);
  Show(selectButon, true);
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->unlock);
}

void CharacterScroller::SelectCharacter() {
  const Character* character = Current();
  if (!character || !CharacterManager::Instance) return;
  // This is the index OnCopyMade assigned, and the one Start reads back to choose the front copy.
  CharacterManager::Instance->SetCurrentCharacterIndex(character->characterSequenceNumber);
}

}  // namespace Tessmove
