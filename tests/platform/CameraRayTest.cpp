// Cameras turned in 3D, orthographic or perspective, their rays through screen points,
// and 3D ray casts against the colliders of a layer mask.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The object has no parent, so the local position and the turn in degrees are also those in the
// world.
Camera* CameraAt(Vector3 at, Vector3 turn) {
  GameObject* object = GameObject::Create(Camera::kMainCameraName);
  object->transform().localPosition = at;
  object->transform().localEulerAngles = turn;
  return object->AddComponent<Camera>();
}

TEST(CameraRays, AnOrthographicCameraLookingDownMapsTheScreenOntoTheGround) {
  // 10 above the origin, looking down (+z of the view is -y of the world), the screen's
  // up along +z of the world; size 5 gives 192 pixels a unit.
  Camera* camera = CameraAt({0, 10, 0}, {90, 0, 0});
  ExpectNear(camera->transform().forward(), {0, -1, 0});
  struct Case {
    Vector3 world, screen;
  };
  // Traced for the last case: x is 540 - 2 * 192 = 156, y follows world z as 960 - 192 = 768, and
  // the depth is 10 - 4 = 6.
  const Case cases[] = {{{0, 0, 0}, {540, 960, 10}}, {{1, 0, 0}, {732, 960, 10}}, {{0, 0, 2}, {540, 1344, 10}},
                        {{-2, 4, -1}, {156, 768, 6}}};
  for (const Case& c : cases) {
    // The screen point's z carries the depth along the view, which is what lets the second call
    // recover the world point.
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
  const Ray ray = camera->ScreenPointToRay({732, 1344, 123});  // the z is not read
  // Pixel 732 is one unit right of the centre and 1344 two units up. The ray starts on the near
  // plane, not at the camera, and in an orthographic view it runs straight along the view.
  ExpectNear(ray.origin, {1, 10 - camera->nearClipPlane, 2});
  ExpectNear(ray.direction, {0, -1, 0});
}

TEST(CameraRays, APerspectiveCameraOpensItsAngleFromTheBottomEdgeToTheTop) {
  Camera* camera = CameraAt({0, 0, -10}, {});
  camera->orthographic = false;
  camera->fieldOfView = 90;  // at depth d the view is 2 d high
  struct Case {
    Vector3 world, screen;
  };
  // Pixels per unit shrink with depth: 1920 / 20 = 96 at depth 10 and 48 at depth 20. So 2.8125
  // units at depth 10 and 5.625 at depth 20 both land 270 pixels right of the centre, at 810.
  const Case cases[] = {{{0, 0, 0}, {540, 960, 10}},   {{0, 10, 0}, {540, 1920, 10}},
                        {{0, -5, -5}, {540, 0, 5}},    {{2.8125f, 0, 0}, {810, 960, 10}},
                        {{5.625f, 20, 10}, {810, 1920, 20}}};
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
  // Through the middle of the top edge: up at 45 degrees, from the near plane.
  const Ray top = camera->ScreenPointToRay({540, 1920, 0});
  ExpectNear(top.direction, Vector3{0, 1, 1} * (1 / std::sqrt(2.0f)));
  // At 90 degrees the top edge is as far above the axis as the plane is ahead of the camera, so y
  // and z move by the same amount.
  ExpectNear(top.origin, {0, camera->nearClipPlane, -10 + camera->nearClipPlane});
  // For a perspective camera this is the size at depth 1, where the view is 2 units high.
  EXPECT_NEAR(camera->UnitsPerPixel(), 2.0f / 1920, 1e-7);

  // Neither angle gives a usable view. The ray then falls back to the camera's own position and
  // forward direction, whatever the pixel, without the near plane's offset.
  for (float angle : {0.0f, 180.0f}) {
    camera->fieldOfView = angle;
    EXPECT_FALSE(camera->CanProject()) << angle;
    const Ray straight = camera->ScreenPointToRay({0, 0, 0});
    ExpectNear(straight.origin, {0, 0, -10});
    ExpectNear(straight.direction, {0, 0, 1});
  }
}

// Colliders along the x axis, a ray from the left looking right.
class RayCasts : public testing::Test {
 protected:
  GameObject* Thing(const std::string& name, Vector3 at, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform().localPosition = at;
    object->SetLayer(layer);
    return object;
  }
  BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, int layer = 0) {
    auto* box = Thing(name, at, layer)->AddComponent<BoxCollider>();
    // The size is set after the component was added, so a cast has to work with the collider's
    // present size, not the one it was created with.
    box->size = size;
    return box;
  }
  SphereCollider* Sphere(const std::string& name, Vector3 at, float radius, int layer = 0) {
    auto* sphere = Thing(name, at, layer)->AddComponent<SphereCollider>();
    sphere->radius = radius;
    return sphere;
  }
  // Turns a cast into the name of the object hit, or "none", so that expectations read as plain
  // strings. The hit is copied to out on a miss too.
  static std::string Cast(Vector3 from, Vector3 direction, int mask = Physics::kDefaultRaycastLayers,
                          float distance = std::numeric_limits<float>::infinity(), RaycastHit* out = nullptr) {
    RaycastHit hit;
    const bool found = Physics::Raycast({from, direction}, hit, distance, mask);
    // The hit's own truth value must agree with the returned flag, on misses as well.
    EXPECT_EQ(found, static_cast<bool>(hit));
    if (out) *out = hit;
    return found ? hit.collider->gameObject().name() : "none";
  }
};

TEST_F(RayCasts, TheNearestEntryWinsAtItsPointAndDistance) {
  // The farther box is made first, so an answer that followed creation order would be wrong.
  Box("Far", {10, 0, 0}, {2, 4, 2});
  Sphere("Near", {5, 0, 0}, 1);
  RaycastHit hit;
  // The direction has length 3, yet the distance must come out as 4 world units, not as 4/3
  // lengths of the direction.
  EXPECT_EQ(Cast({0, 0, 0}, {3, 0, 0}, Physics::kDefaultRaycastLayers, 100, &hit), "Near") << "any length of direction";
  ExpectNear(hit.point, {4, 0, 0});
  EXPECT_NEAR(hit.distance, 4, 1e-5);
  EXPECT_EQ(Cast({0, 0.9f, 0}, {1, 0, 0}, Physics::kDefaultRaycastLayers, 100, &hit), "Near") << "grazing the sphere";
  EXPECT_EQ(Cast({0, 1.5f, 0}, {1, 0, 0}, Physics::kDefaultRaycastLayers, 100, &hit), "Far") << "above the sphere";
  ExpectNear(hit.point, {9, 1.5f, 0});
  // The sphere is entered at 4, just past the limit of 3.9.
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, Physics::kDefaultRaycastLayers, 3.9f), "none") << "beyond the distance";
  EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 0}), "none") << "behind the ray";
  EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 0}), "none") << "no direction";
  EXPECT_EQ(Cast({5, 0, 0}, {1, 0, 0}), "Far") << "a collider the ray starts inside is not hit";
  // The ray starts inside Far, and Near lies behind it, so nothing is left to hit.
  EXPECT_EQ(Cast({10, 0, 0}, {1, 0, 0}), "none");
}

TEST_F(RayCasts, TurnedAndFlatBoxesAreHitWhereTheirFacesStand) {
  BoxCollider* turned = Box("Turned", {5, 0, 0}, {2, 2, 2});
  turned->transform().localEulerAngles = {0, 0, 45};  // a diamond in the x-y plane: its corner faces the ray
  RaycastHit hit;
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, Physics::kDefaultRaycastLayers, 100, &hit), "Turned");
  // Half the diagonal of a 2 by 2 face is about 1.414, so the corner stands at x = 3.586. The top
  // corner is at y = 1.414, below the ray at 1.5.
  EXPECT_NEAR(hit.point.x, 5 - std::sqrt(2.0f), 1e-4);
  EXPECT_EQ(Cast({0, 1.5f, 0}, {1, 0, 0}), "none") << "past the diamond's top corner";
  // The box must be gone at once: the last ray, at y = -0.9, would still cross it and no longer
  // give "none".
  DestroyImmediate(&turned->gameObject());
  // A plane of no thickness, seen from above and along it.
  Box("Plane", {0, -1, 0}, {10, 0, 10});
  EXPECT_EQ(Cast({2, 5, 3}, {0, -1, 0}, Physics::kDefaultRaycastLayers, 100, &hit), "Plane");
  ExpectNear(hit.point, {2, -1, 3});
  EXPECT_EQ(Cast({-20, -1, 0}, {1, 0, 0}), "Plane") << "along the plane's own height";
  EXPECT_EQ(Cast({-20, -0.9f, 0}, {1, 0, 0}), "none") << "just above it";
}

TEST_F(RayCasts, TheMaskPicksTheLayersAndTheDefaultLeavesOutIgnoreRaycast) {
  Box("Board", {4, 0, 0}, {1, 1, 1});
  Box("Hidden", {2, 0, 0}, {1, 1, 1}, 2);  // "Ignore Raycast"
  Box("TouchPlane", {8, 0, 0}, {1, 4, 4}, 10);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "Board");
  // A mask has one bit per layer, so layer 10 is 1 << 10. The nearer Board is on layer 0 and the
  // ray passes through it.
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, 1 << 10), "TouchPlane");
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, LayerMask::kEverything), "Hidden");
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}, 1 << 5), "none");
}

TEST_F(RayCasts, TriggersCountOnlyEnabledCollidersOfActiveObjectsCountAndTiesGoToTheFirstEnabled) {
  // First and Second fill the same space and are both entered at 3.5, so distance cannot choose
  // between them.
  BoxCollider* first = Box("First", {4, 0, 0}, {1, 1, 1});
  Box("Second", {4, 0, 0}, {1, 1, 1});
  SphereCollider* trigger = Sphere("Trigger", {2, 0, 0}, 0.5f);
  trigger->isTrigger = true;
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "Trigger");
  trigger->SetEnabled(false);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "First");
  first->gameObject().SetActive(false);
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "Second");
  first->gameObject().SetActive(true);  // enabled again, it keeps its first place
  EXPECT_EQ(Cast({0, 0, 0}, {1, 0, 0}), "First");
}

}  // namespace
