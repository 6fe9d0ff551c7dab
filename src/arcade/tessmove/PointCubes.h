#pragma once
// The pick-ups of cleared lines, triggers that take no cell: the point cube, worth
// defaultScore to the figure that touches it, and the mega point cube, worth extraScore,
// which also clears its row and column into cubes (a mega cube for each static box).
// A box pushed onto either removes it unscored; one that comes into being outside play
// removes itself on its first frame.

#include "arcade/kit/StaticEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"

namespace Tessmove {

class PointCube : public engine::Component, public engine::ICollisionHandler {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class MegaPointCube : public engine::Component, public engine::ICollisionHandler {
 public:
  // Once per object its pick-up clears.
  static arcadekit::StaticEvent<> MegaPointCubeDestroyingBoxes;

  engine::Vector3 megaPointCubeIndex{-1, -1, 0};
  engine::ObjectBuilder pointCube;
  engine::ObjectBuilder megaPointCube;

  void SetOnGrid();
  // Clears the boxes and static boxes of its row, then those of its column, each into a
  // cube where it stood.
  void DestroyBox();
  // As the controller's clearing, without its sound; true for a static box.
  bool DestroyBoxButKeepTheAnimation(engine::GameObject* box);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Tessmove
