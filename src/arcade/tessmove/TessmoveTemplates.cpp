/*
 * Each builder makes a new object under the given parent, adds its collider and its component, and
 * returns it. Boxes and static boxes share one body with tag, rigidbody and break animation; cells
 * and cubes have a collider and their component only.
 */
#include "arcade/tessmove/TessmoveTemplates.h"

#include <memory>

#include "arcade/tessmove/Boxes.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PointCubes.h"
#include "platform/engine/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Tessmove {

namespace {

using engine::GameObject;

// A solid shape by default. The cubes pass true, so the figure can enter them and their
// OnTriggerEnter is called.
engine::BoxCollider* Shape(GameObject* object, engine::Vector3 size, bool trigger = false) {
  auto* collider = object->AddComponent<engine::BoxCollider>();
  collider->size = size;
  collider->isTrigger = trigger;
  return collider;
}

std::shared_ptr<const engine::AnimatorController> BreakAnimation() {
  // Built on the first call and shared by every box after that. It is const, so no box can alter
  // it for the others, while each box plays it through its own animator.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // The state and its trigger share the name kBreakState. The break names no state to follow it,
    // unlike the panels' animations.
    c->layers.push_back({"Base",
                         {engine::AnimatorState::Looping("Idle"), engine::AnimatorState::Once(kBreakState, kBreakSeconds)},
                         {{"", kBreakState, {engine::AnimatorCondition::Trigger(kBreakState)}}}});
    return c;
  }();
  return controller;
}

// A box or a static box: solid, on a kinematic body, with its break.
GameObject* BoxBody(const char* name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetTag(kBoxTag);
  Shape(object, kBoxSize);
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->isKinematic = true;
  object->AddComponent<engine::Animator>()->SetController(BreakAnimation());
  return object;
}

}  // namespace

GameObject* BuildGridUnit(GameObject* parent) {
  GameObject* cell = GameObject::Create("GridUnit", parent);
  Shape(cell, kCellSize);
  cell->AddComponent<GridUnit>();
  return cell;
}

GameObject* BuildBox(GameObject* parent) {
  GameObject* box = BoxBody("Box", parent);
  box->AddComponent<Box>();
  return box;
}

GameObject* BuildStaticBox(GameObject* parent) {
  GameObject* box = BoxBody("StaticBox", parent);
  box->AddComponent<StaticBox>();
  return box;
}

GameObject* BuildPointCube(GameObject* parent) {
  GameObject* cube = GameObject::Create("PointCube", parent);
  Shape(cube, kCubeSize, true);
  cube->AddComponent<PointCube>();
  return cube;
}

GameObject* BuildMegaPointCube(GameObject* parent) {
  GameObject* cube = GameObject::Create("MegaPointCube", parent);
  Shape(cube, kMegaCubeSize, true);
  auto* mega = cube->AddComponent<MegaPointCube>();
  // The mega cube carries both builders because clearing a static box yields another mega cube.
  // BuildMegaPointCube is only stored here, not called, so it does not recurse.
  mega->pointCube = BuildPointCube;
  mega->megaPointCube = BuildMegaPointCube;
  return cube;
}

}  // namespace Tessmove
