#pragma once
// The character carousel (no scene of the game holds one): copies of the registry's
// characters in a line (arcadekit::CarouselBase) or on a circle around the centre, seen
// by the carousel's camera (orthographic for the line, perspective for the circle). A
// sideways swipe slides or turns them, a release snaps the nearest to the centre; the
// controls show whether it is unlocked, and a choice is stored.
//
// On the circle, character i stands at the angle characterAngleSpace x i - currentAngle
// (radians; the centre's front at 0), characterScrollerRadius from the centre.

#include "arcade/kit/Carousel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Tessmove {

class Character;

class CharacterScroller : public arcadekit::CarouselBase {
 public:
  enum class ScrollerStyle { Line = 0, Circle = 1 };

  static CharacterScroller* Instance;

  engine::Handle<engine::GameObject> characterScrollerCamera;
  ScrollerStyle scrollerStyle = ScrollerStyle::Line;
  float characterScrollerRadius = 100;
  engine::Handle<engine::GameObject> totalCoins, priceText, priceImg, selectButon, unlockButton, lockButton;
  engine::Color lockColor{0, 0, 0, 1};
  float characterAngleSpace = 1;
  float currentAngle = 0;  // radians in [0, 2 pi]

  void UnlockCharacter();
  void SelectCharacter();
  // Places the copy on the circle from currentAngle (the move is not used) and sizes it
  // by its angle from the centre's front: from minScale up to maxScale within half an
  // angle space of it.
  void MoveAndScaleCircleVer(engine::Transform& tf, engine::Vector3 moveVector, int index);
  // The copy whose place is currentAngle / characterAngleSpace to the nearest whole
  // number (halves to the even one), the first past the last and the last below the
  // first; null without copies.
  engine::GameObject* FindCharacterNearestToCenterCircleVer() const;
  engine::Routine SnapAndRotateCircleVer();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnCopyMade(engine::GameObject& copy, int index) override;
  void PlaceCopy(engine::Transform& tf, int index, int startIndex) override;
  bool StandsInLine() const override { return scrollerStyle == ScrollerStyle::Line; }
  void PlaySnapSound() override;
  // The current character spins about the vertical axis.
  engine::Vector3 SpinAxis() const override { return engine::Vector3::Up(); }

 private:
  Character* Current() const;
  void FollowPointer();
  void Slide();
  void Snap();
  void ShowPrice();
  void ShowControls();
  // The place of the copy at that angle on the circle, in the carousel's space.
  engine::Vector3 OnCircle(float angle) const;
  int CircleIndex() const;
};

}  // namespace Tessmove
