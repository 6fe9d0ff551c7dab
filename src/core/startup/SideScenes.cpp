// The scenes "Town" and "Dungeons" that the scene switch loads: a camera following
// the hero over a strip of ground, the hero, and the scene switch on a canvas of
// their own (they have no UI root).

#include <string_view>

#include "core/startup/GameScenes.h"
#include "core/world/MainField.h"
#include "core/world/SideFieldControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/ViewTemplates.h"

namespace startup {

namespace {

using engine::GameObject;

// The camera stands back from the hero's plane, a little above the ground line.
constexpr engine::Vector3 kCameraAt{0, 2.5f, -20};
// The ground: a strip as long as a walk goes, one unit deep, its top where the hero's feet are.
constexpr engine::Vector3 kGroundSize{400, 1, 1};

struct SideScene {
  BattleTypes battle;
  void (RoleControl::*buildHero)();
  float inputH;
  // The height of the hero's feet: the town's hero stands at 0.98, the dungeon's at 0.
  float groundTop;
  engine::Color ground;
};
constexpr SideScene kTown{BattleTypes::TownGameControlBattle, &RoleControl::InitRoleTown, 0, 0.98f,
                          {0.45f, 0.36f, 0.24f, 1}};
constexpr SideScene kDungeons{BattleTypes::DungeonGameControlBattle, &RoleControl::InitRoleDugeon, 1, 0,
                              {0.28f, 0.27f, 0.32f, 1}};

void BuildSideScene(const SideScene& scene) {
  GameObject* camera = GameObject::Create(engine::Camera::kMainCameraName);
  camera->AddComponent<engine::Camera>();
  camera->transform().localPosition = kCameraAt;
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->freazeY = true;
  follow->freazeZ = true;

  GameObject* ground = GameObject::Create("Ground");
  ground->transform().localPosition = {0, scene.groundTop - kGroundSize.y / 2, 0};
  ground->transform().localScale = kGroundSize;
  ground->AddComponent<engine::SpriteRenderer>()->color = scene.ground;

  GameObject* fieldObject = GameObject::Create("SideFieldControl");
  RoleControl* hero = world::BuildHeroControl(fieldObject);
  auto* field = fieldObject->AddComponent<SideFieldControl>();
  field->m_BattleType = scene.battle;
  field->m_BuildHero = scene.buildHero;
  field->m_InputH = scene.inputH;
  field->m_RoleControl = engine::MakeHandle(hero);
  field->m_CameraFollow = engine::MakeHandle(follow);

  GameObject* canvasObject = engine::ui::CreateCanvas("Canvas");
  auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->SetWorldCamera(camera);
  if (const engine::ObjectBuilder* bar =
          engine::Resources::LoadTemplate(views::ViewTemplatePath(views::kButtonBarLeftView)))
    engine::Instantiate(*bar, canvasObject);
}

}  // namespace

void BuildTownScene() { BuildSideScene(kTown); }

void BuildDungeonsScene() { BuildSideScene(kDungeons); }

}  // namespace startup
