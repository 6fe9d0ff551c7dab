#pragma once
// The arcade templates' design carousel laid out in a line: copies of the designs side
// by side along the carousel's x axis, the one nearest the centre grown and brought
// forward and spinning; a sideways swipe slides them all, a release snaps the nearest
// to the centre. Each game's scroller derives from it, supplies its designs and
// controls, and drives the steps from its own frame; a scroller may place its copies
// otherwise (PlaceCopy).

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace arcadekit {

class CarouselBase : public engine::Component {
 public:
  float minScale = 1;
  float maxScale = 1.5f;
  float characterSpace = 3;
  float moveForwardAmount = 2;
  float swipeThresholdX = 5;   // screen pixels
  float swipeThresholdY = 30;  // screen pixels
  float rotateSpeed = 30;      // degrees per second
  float snapTime = 0.3f;       // seconds
  float resetRotateSpeed = 180;  // degrees per second
  float scrollSpeedFactor = 0.25f;
  // Given in the carousel's space; a world point from the first frame on.
  engine::Vector3 centerPoint;
  engine::Vector3 originalScale = engine::Vector3::One();
  engine::Vector3 originalRotation;  // Euler degrees

  std::vector<engine::Handle<engine::GameObject>> listCharacter;
  engine::Handle<engine::GameObject> currentCharacter, lastCurrentCharacter;
  engine::RoutineHandle spinRoutine;
  engine::Vector2 startPos, endPos;
  double startTime = 0, endTime = 0;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;

  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool resetRotation);
  // Moves a copy within the carousel and sizes it by its distance from the centre: from
  // minScale to maxScale, and up to moveForwardAmount forward, within half a space of it.
  void MoveAndScale(engine::Transform& tf, engine::Vector3 moveVector);
  // The copy nearest the centre (the earlier one on a tie), or null.
  engine::GameObject* FindCharacterNearestToCenter() const;

  engine::Routine SnapAndRotate(float snapDistance);
  engine::Routine CRRotateCharacter(engine::Handle<engine::GameObject> character);
  engine::Routine CRResetCharacterRotation(engine::Handle<engine::GameObject> character);

 protected:
  // Makes the copies of the designs (in carousel order) around the start index: each at
  // the centre with originalRotation, on the carousel layer with its direct children,
  // told its place (OnCopyMade), at originalScale, made a child of the carousel keeping
  // its world placement and placed (PlaceCopy); the current one grown, brought forward
  // when the copies stand in a line, and spinning.
  void MakeCopies(const std::vector<engine::ObjectBuilder>& designs, int startIndex);
  virtual void OnCopyMade(engine::GameObject& /*copy*/, int /*index*/) {}
  // Where a new copy goes: characterSpace per place from the start index along the
  // carousel's x axis. A scroller that places its copies otherwise answers false from
  // StandsInLine, and its current copy is not brought forward.
  virtual void PlaceCopy(engine::Transform& tf, int index, int startIndex);
  virtual bool StandsInLine() const { return true; }
  // A frame's swipe from startPos to endPos between startTime and endTime: the move of
  // the copies, sideways by the swipe's speed; none when no time passed (a stopped clock).
  std::optional<engine::Vector3> SwipeMove() const;
  // Every copy slides by the frame's swipe move (MoveAndScale).
  void SlideBySwipe();
  // The centre's x and z in the carousel's space.
  engine::Vector3 LocalCenter() const;
  // The sound of a snap.
  virtual void PlaySnapSound() {}
  // The axis the current design spins about (its own).
  virtual engine::Vector3 SpinAxis() const { return engine::Vector3::Forward(); }
};

}  // namespace arcadekit
