#include "core/world/MainField.h"

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "core/world/AttackUnit.h"
#include "core/world/BattleControl.h"
#include "core/world/FXControl.h"
#include "core/world/GameControl.h"
#include "core/world/ItemControl.h"
#include "core/world/MonsterControl.h"
#include "core/world/MonsterMatchControl.h"
#include "core/world/RoleControl.h"
#include "core/world/SceneControl.h"
#include "core/world/Skill3001.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/Collider2D.h"
#include "toolkit/CameraFollow.h"

namespace world {

namespace {

using engine::GameObject;

constexpr float kTileWidth = 0.55f;
constexpr float kFirstTileX = -3.3f;
constexpr int kOrnaments = 4;
// The floor the walkers stand on travels with the camera and reaches far ahead.
constexpr engine::Vector2 kFloorSize{200, 1.02f};
constexpr engine::Vector3 kFloorUnderCamera{0, -0.49f, 10};
// The mimic slots stand in a row on the ground in view, in front of the floor.
constexpr float kSlotFirstX = -2.4f;
constexpr float kSlotSpacing = 0.53f;
constexpr engine::Vector3 kSlotsUnderCamera{0, 0, 5};
// The camera looks along +z from behind every body (the nearest walkers stand at z -7),
// level with the ground line, and 1.4 units ahead of the hero, whom it follows at that
// distance: the hero stands a quarter of the view in, its contact area (2.8 units
// ahead of it) three quarters in, and the walkers come in from the right edge.
constexpr engine::Vector3 kCameraAtStart{1.4f, 0, -10};

struct TrapPlace {
  AttackUnitType type;
  float x;
};
constexpr TrapPlace kTraps[] = {{AttackUnitType::IronBall, 40},   {AttackUnitType::GroundNail, 80},
                                {AttackUnitType::Barricade, 120}, {AttackUnitType::Scarecrow1, 160},
                                {AttackUnitType::Scarecrow2, 200}, {AttackUnitType::Guidepost, 240}};

GameObject* Child(const std::string& name, GameObject* parent, engine::Vector3 at = {}, bool active = true) {
  GameObject* child = GameObject::Create(name, parent, active);
  child->transform().localPosition = at;
  return child;
}

// The form templates of a species, in form order, from the monster table.
std::vector<const engine::ObjectBuilder*> FormTemplates(int species) {
  std::vector<const engine::ObjectBuilder*> templates;
  if (const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(species))
    for (const MonsterFormInfo& form : info->Forms) templates.push_back(form.go);
  return templates;
}

// An attack effect of the hero, kept hidden as the template of the copies each body gets.
void SkillTemplate(GameObject* heroControl, const char* name) {
  engine::Instantiate(
      [name](GameObject* parent) {
        GameObject* effect = GameObject::Create(name, parent, false);
        effect->AddComponent<engine::BoxCollider2D>();
        effect->AddComponent<engine::ParticleSystem>();
        effect->AddComponent<Skill3001>();
        return effect;
      },
      heroControl);
}

}  // namespace

RoleControl* BuildHeroControl(GameObject* field) {
  GameObject* heroControl = Child("RoleControl", field);
  for (const char* name : {"ef_9_blue", "ef_9_green", "ef_9_purple", "ef_9_normal"}) SkillTemplate(heroControl, name);
  return heroControl->AddComponent<RoleControl>();
}

GameObject* BuildFloor(GameObject* camera, engine::Vector3 at) {
  GameObject* floor = Child("Floor", camera, at);
  auto* floorBox = floor->AddComponent<engine::BoxCollider2D>();
  floorBox->isTrigger = true;
  floorBox->size = kFloorSize;
  return floor;
}

namespace {

// The conveyor with its ten parked slimes and the hidden mimic of the tides.
MonsterControl* BuildConveyor(GameObject* field) {
  GameObject* conveyorObject = Child("MonsterControl", field);
  auto* conveyor = conveyorObject->AddComponent<MonsterControl>();
  const int species[] = {2001, 2002, 2003, 2004, 2005, 2009};
  std::vector<const engine::ObjectBuilder*>* lists[] = {&conveyor->m_MonsterList1, &conveyor->m_MonsterList2,
                                                        &conveyor->m_MonsterList3, &conveyor->m_MonsterList4,
                                                        &conveyor->m_MonsterList5, &conveyor->m_MonsterList6};
  for (int i = 0; i < 6; ++i) *lists[i] = FormTemplates(species[i]);
  if (const engine::ObjectBuilder* slime = conveyor->m_MonsterList1.empty() ? nullptr : conveyor->m_MonsterList1[0])
    for (int slot = 0; slot < MonsterControl::kPoolSize; ++slot) {
      GameObject* body = engine::Instantiate(*slime, conveyorObject);
      body->SetName(MonsterControl::kPoolSlimeName + std::to_string(slot) + ")");
      body->transform().localPosition = {MonsterControl::kParkedX, 0, MonsterControl::kDepthStart};
      body->SetActive(false);
    }
  if (const std::vector<const engine::ObjectBuilder*> mimics = FormTemplates(2010); !mimics.empty() && mimics[0])
    engine::Instantiate(*mimics[0], conveyorObject)->SetName(MonsterControl::kMimicTemplateName);
  return conveyor;
}

// The ten mimic slots in view, and their template: the golden mimic, tapped rather than fought.
GameObject* BuildMimicSlots(GameObject* camera) {
  GameObject* slots = Child("Monsters", camera, kSlotsUnderCamera);
  for (int n = 1; n <= SceneControl::kMimicSlots; ++n)
    Child("GameObject (" + std::to_string(n) + ")", slots, {kSlotFirstX + kSlotSpacing * (n - 1), 0, 0});
  const std::vector<const engine::ObjectBuilder*> mimics = FormTemplates(2010);
  if (mimics.empty() || !mimics[0]) return slots;
  GameObject* mimic = engine::Instantiate(
      [golden = mimics[0]](GameObject* parent) {
        GameObject* body = (*golden)(parent);
        body->SetTag("Mimic");
        return body;
      },
      slots);
  mimic->SetActive(false);
  return slots;
}

SceneControl* BuildScenery(GameObject* field, GameObject* camera, GameObject* canvas) {
  GameObject* sceneObject = Child("SceneControl", field);
  GameObject* ground = Child("Ground", sceneObject);
  for (int n = SceneControl::kFirstTile; n <= SceneControl::kLastTile; ++n)
    Child("massif" + std::to_string(n), ground, {kFirstTileX + kTileWidth * (n - SceneControl::kFirstTile), 0, 1});
  BuildFloor(camera, kFloorUnderCamera);
  Child("Grass", sceneObject, {}, false);
  GameObject* props = Child("Props", sceneObject);
  for (int n = 1; n <= kOrnaments; ++n) Child(std::to_string(n), props, {}, false);
  GameObject* bubble = Child("BubbleEffect", sceneObject, {}, false);
  GameObject* cube = Child("CubeEffect", sceneObject);
  cube->AddComponent<engine::ParticleSystem>()->loop = false;

  auto* scene = sceneObject->AddComponent<SceneControl>();
  scene->m_Camera = camera->handle();
  scene->m_Canvas = engine::MakeHandle(canvas);
  scene->m_Monsters = BuildMimicSlots(camera)->handle();
  scene->m_BubbleEffect = bubble->handle();
  scene->m_CubeEffect = cube->handle();
  return scene;
}

// The challenge's effect player with its effects, hidden templates of the copies it plays:
// the level start and one card attack per hero.
void BuildBattleControl(GameObject* field) {
  GameObject* battle = Child("BattleControl", field);
  auto effect = [battle](const std::string& name) {
    engine::Instantiate(
        [name](GameObject* parent) {
          GameObject* fx = GameObject::Create(name, parent, false);
          fx->AddComponent<engine::ParticleSystem>()->loop = false;
          return fx;
        },
        battle);
  };
  effect(FXControl::MatchEffectName(FXControl::kMatchStart));
  for (int id = FXControl::kFirstHero; id <= FXControl::kLastHero; ++id) effect(FXControl::AttackEffectName(id));
  auto* control = battle->AddComponent<BattleControl>();
  control->m_FXControl = engine::MakeHandle(battle->AddComponent<FXControl>());
}

void BuildTraps(GameObject* field) {
  GameObject* traps = Child("AttackUnits", field);
  for (const TrapPlace& place : kTraps) {
    GameObject* trap = Child("AttackUnit " + std::string(engine::EnumToName(place.type)), traps, {place.x, 0, -2});
    auto* box = trap->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.6f, 1};
    box->offset = {0, 0.5f};
    trap->AddComponent<engine::FeedbackPlayer>()->PlayParticles("Hit");
    Child("Hit", trap)->AddComponent<engine::ParticleSystem>()->loop = false;
    if (place.type == AttackUnitType::IronBall)
      Child("explosion_4", trap)->AddComponent<engine::ParticleSystem>()->loop = false;
    trap->AddComponent<AttackUnit>()->m_AttackUnitType = place.type;
  }
}

}  // namespace

void BuildMainField(GameObject* camera, GameObject* canvas) {
  camera->transform().localPosition = kCameraAtStart;
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->freazeY = true;
  follow->freazeZ = true;

  GameObject* fieldObject = GameObject::Create("GameControl");
  BuildHeroControl(fieldObject);
  auto* field = fieldObject->AddComponent<GameControl>();
  field->m_CameraFollow = engine::MakeHandle(follow);
  field->m_MonsterControl = engine::MakeHandle(BuildConveyor(fieldObject));
  field->m_ItemControl = engine::MakeHandle(Child("ItemControl", fieldObject)->AddComponent<ItemControl>());
  field->m_SceneControl = engine::MakeHandle(BuildScenery(fieldObject, camera, canvas));
  field->m_MonsterMatchControl =
      engine::MakeHandle(Child("MonsterMatchControl", fieldObject)->AddComponent<MonsterMatchControl>());
  BuildBattleControl(fieldObject);
  BuildTraps(fieldObject);
}

}  // namespace world
