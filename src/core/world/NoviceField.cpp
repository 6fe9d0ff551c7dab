#include "core/world/NoviceField.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/world/ItemControl.h"
#include "core/world/MainField.h"
#include "core/world/NoviceGameControl.h"
#include "core/world/NoviceMonsterControl.h"
#include "core/world/NoviceSceneControl.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Renderers.h"
#include "platform/physics/Collider2D.h"
#include "toolkit/CameraFollow.h"

namespace world {

namespace {

using engine::GameObject;
using engine::Vector3;

// The village's ground: the tiles' top, where the hero and the props stand.
constexpr float kGroundTop = 0.55f;
// The cameras look along +z from behind the field, 1.4 units ahead of the hero (who
// stands a quarter of the view in), the ground line in the lower part of the view
// under the story's panels.
constexpr Vector3 kCameraAt{1.4f, 2.5f, -10};
constexpr Vector3 kCameraOffset{1.4f, 0, 0};
constexpr Vector3 kFloorUnderCamera{0, kGroundTop - 0.51f - kCameraAt.y, 10};
// The background's hills stand on the ground far behind the field; the sky above the
// ground and the earth under it ride with the camera.
constexpr float kHillsHeight = 3;
constexpr Vector3 kBackgroundAt{0, kGroundTop + kHillsHeight / 2, 15};
constexpr engine::Vector2 kSkySize{12, 8}, kEarthSize{12, 3};
constexpr Vector3 kSkyUnderCamera{0, kGroundTop + kSkySize.y / 2 - kCameraAt.y, 30};
constexpr Vector3 kEarthUnderCamera{0, -kEarthSize.y / 2 - kCameraAt.y, 30};
// The walk: the stall, the smithy and the gravestone where the trial starts.
constexpr float kStallX = 5, kSmithyX = 10, kGravestoneX = 13;
// A marker the hero touches stands this far before its building.
constexpr float kMarkerBefore = 1.7f;
// The smithy's props hang so that the hammer lands at the hero's chest where it stops.
constexpr Vector3 kPropsAt{-2.058f, 0, -0.5f};

constexpr engine::Color kEarth{0.42f, 0.3f, 0.18f, 1};
constexpr engine::Color kDeepEarth{0.25f, 0.18f, 0.12f, 1};
constexpr engine::Color kHills{0.32f, 0.5f, 0.3f, 1};
constexpr engine::Color kSky{0.55f, 0.75f, 0.95f, 1};
constexpr engine::Color kWood{0.55f, 0.38f, 0.2f, 1};
constexpr engine::Color kStone{0.5f, 0.5f, 0.55f, 1};
constexpr engine::Color kBread{0.85f, 0.65f, 0.3f, 1};
constexpr engine::Color kWine{0.45f, 0.1f, 0.2f, 1};
constexpr engine::Color kIron{0.3f, 0.3f, 0.35f, 1};
constexpr engine::Color kRoof{0.7f, 0.25f, 0.2f, 1};

GameObject* Child(const std::string& name, GameObject* parent, Vector3 at = {}, bool active = true) {
  GameObject* child = GameObject::Create(name, parent, active);
  child->transform().localPosition = at;
  return child;
}

// A box of colour, scale units wide and high, standing on its parent's origin at x.
GameObject* Picture(const std::string& name, GameObject* parent, float x, engine::Vector2 scale, engine::Color colour,
                    float z = 0) {
  GameObject* picture = Child(name, parent, {x, scale.y / 2, z});
  picture->transform().localScale = {scale.x, scale.y, 1};
  picture->AddComponent<engine::SpriteRenderer>()->color = colour;
  return picture;
}

// A trigger tagged tag that the hero touches, size wide and high, standing on its parent's origin at x.
GameObject* Marker(const std::string& tag, GameObject* parent, float x, engine::Vector2 size) {
  GameObject* marker = Child(tag, parent, {x, 0, 0});
  marker->SetTag(tag);
  auto* box = marker->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = size;
  box->offset = {0, size.y / 2};
  return marker;
}

// A template built by code, so that the scenery can copy it; hidden.
GameObject* Template(GameObject* parent, const engine::ObjectBuilder& builder) {
  GameObject* made = engine::Instantiate(builder, parent);
  made->SetActive(false);
  return made;
}

GameObject* BuildCamera(const std::string& name, GameObject* camera) {
  if (!camera) {
    // The two extra cameras only follow the hero; the main camera draws the whole village.
    camera = GameObject::Create(name);
    camera->AddComponent<engine::Camera>()->cullingMask = 0;
  }
  camera->transform().localPosition = kCameraAt;
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->offset = kCameraOffset;
  follow->freazeY = true;
  follow->freazeZ = true;
  return camera;
}

GameObject* BuildStall(GameObject* scenery) {
  GameObject* stall = Child("Stall", scenery, {kStallX, kGroundTop, 0});
  Picture("Stand", stall, 0, {1.6f, 1.2f}, kWood, 0.5f);
  for (auto [name, x, colour] : {std::tuple{"PF Village Props - Bread", 0.3f, kBread},
                                 std::tuple{"PF Village Props - Wine Bottle", -0.3f, kWine}}) {
    GameObject* prop = Picture(name, stall, x, {0.5f, 0.5f}, colour, -0.5f);
    prop->transform().localPosition.y = 1.5f;
  }
  Marker("StallLogin", stall, -kMarkerBefore, {0.2f, 2});
  return stall;
}

GameObject* BuildSmithy(GameObject* scenery) {
  GameObject* smithy = Child("HouseH", scenery, {kSmithyX, kGroundTop, 0});
  Picture("Forge", smithy, 0, {2, 1.8f}, kStone, 0.5f);
  GameObject* props = Child("PROPS", smithy, kPropsAt);
  for (auto [name, x] : {std::pair{"Hammer", 1.8f}, std::pair{"Hammer1", 2.3f}}) {
    GameObject* hammer = Picture(name, props, x, {0.4f, 0.4f}, kIron);
    hammer->transform().localPosition.y = 1.4f;
  }
  Marker("HouseHLogin", smithy, -kMarkerBefore, {0.2f, 2});
  return smithy;
}

// The parents' house, the marker of the walk's end on itself.
GameObject* BuildHouse(GameObject* scenery) {
  GameObject* house = Child("House", scenery, {}, false);
  Picture("Walls", house, 0, {2.4f, 1.8f}, kWood, 0.5f);
  GameObject* roof = Picture("Roof", house, 0, {2.8f, 0.8f}, kRoof, 0.5f);
  roof->transform().localPosition.y = 2.2f;
  house->SetTag("HouseLogin");
  auto* box = house->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {2.4f, 2.4f};
  box->offset = {0, 1.2f};
  return house;
}

NoviceSceneControl* BuildScenery(GameObject* field, GameObject* camera) {
  GameObject* sceneObject = Child("SceneControl", field);
  GameObject* ground = Child("Ground", sceneObject);
  GameObject* massif = Template(ground, [](GameObject* parent) {
    GameObject* tile = GameObject::Create("m_Massif", parent);
    tile->transform().localScale = {NoviceSceneControl::kTileWidth, NoviceSceneControl::kTileWidth, 1};
    tile->AddComponent<engine::SpriteRenderer>()->color = kEarth;
    return tile;
  });
  GameObject* background = Child("Background", sceneObject);
  Template(background, [](GameObject* parent) {
    GameObject* piece = GameObject::Create("GameObject1", parent);
    piece->transform().localScale = {NoviceSceneControl::kBackgroundWidth, kHillsHeight, 1};
    piece->AddComponent<engine::SpriteRenderer>()->color = kHills;
    return piece;
  });
  GameObject* sky = Child("BG1", camera, kSkyUnderCamera);
  sky->transform().localScale = {kSkySize.x, kSkySize.y, 1};
  sky->AddComponent<engine::SpriteRenderer>()->color = kSky;
  GameObject* earth = Child("Earth", camera, kEarthUnderCamera);
  earth->transform().localScale = {kEarthSize.x, kEarthSize.y, 1};
  earth->AddComponent<engine::SpriteRenderer>()->color = kDeepEarth;
  BuildFloor(camera, kFloorUnderCamera);
  GameObject* gravestone = Child("Gravestone", sceneObject, {kGravestoneX, kGroundTop, 0});
  Picture("Stone", gravestone, 0.4f, {0.5f, 0.7f}, kStone, 0.5f);
  Marker("GravestoneStartGame", gravestone, 0, {0.2f, 2});

  auto* scene = sceneObject->AddComponent<NoviceSceneControl>();
  scene->m_Camera = camera->handle();
  scene->m_Ground = ground->handle();
  scene->m_Grass = Child("Grass", sceneObject)->handle();
  scene->m_Props = Child("Props", sceneObject)->handle();
  scene->m_Background = background->handle();
  scene->m_Massif = massif->handle();
  scene->m_House = BuildHouse(sceneObject)->handle();
  scene->m_Stall = BuildStall(sceneObject)->handle();
  scene->m_HouseH = BuildSmithy(sceneObject)->handle();
  scene->backPos = kBackgroundAt;
  return scene;
}

}  // namespace

void BuildNoviceField(GameObject* camera) {
  GameObject* main = BuildCamera(engine::Camera::kMainCameraName, camera);
  GameObject* fieldObject = GameObject::Create("NoviceGameControl");
  BuildHeroControl(fieldObject)->transform().localPosition = {0, kGroundTop, 0};
  auto* field = fieldObject->AddComponent<NoviceGameControl>();
  field->m_CameraFollow = engine::MakeHandle(main->GetComponent<CameraFollow>());
  field->m_CameraFollow1 = engine::MakeHandle(BuildCamera("Camera1", nullptr)->GetComponent<CameraFollow>());
  field->m_CameraFollow2 = engine::MakeHandle(BuildCamera("Camera2", nullptr)->GetComponent<CameraFollow>());
  field->m_MonsterControl = engine::MakeHandle(Child("MonsterControl", fieldObject)->AddComponent<NoviceMonsterControl>());
  field->m_ItemControl = engine::MakeHandle(Child("ItemControl", fieldObject)->AddComponent<ItemControl>());
  field->m_SceneControl = engine::MakeHandle(BuildScenery(fieldObject, main));
}

}  // namespace world
