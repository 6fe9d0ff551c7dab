#pragma once
// A flying monster (the bats): its walking state becomes a direction whose
// velocity it flies at. Alive it floats (gravity scale 0); dead it falls.

#include "core/world/MonsterMover.h"

class MonsterFlyingController : public MonsterMover {
 public:
  void Update() override;
  // As every body's, and the gravity scale: deadGravityScale when dead, 0 alive.
  void SetIsDead(bool b) override;

  float speedMax = 2, acc = 8, brakeAcc = 8;
  float deadGravityScale = 1;
  bool isMoving = false;

 protected:
  bool StopsOnNewState() const override { return false; }
};
