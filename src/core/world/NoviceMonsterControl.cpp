/*
 * Rolls for new tutorial monsters as the first camera moves right, and builds each one from its
 * species' template. Update compares the camera's whole x with m_AddMonster, the mark both the
 * roll and the spawn position depend on, and AddMonster places, revives and tags the body.
 */
#include "core/world/NoviceMonsterControl.h"

#include "config/GameConfig.h"
#include "core/world/MonsterControl.h"
#include "core/world/NoviceGameControl.h"
#include "core/world/PixelMonster.h"
#include "toolkit/CameraFollow.h"
#include "toolkit/ToolsManager.h"

void NoviceMonsterControl::Update() {
  const NoviceGameControl* field = NoviceGameControl::Instance;
  const CameraFollow* camera = field ? field->m_CameraFollow.get() : nullptr;
  if (!m_IsAction || !camera) return;
  const int a = static_cast<int>(camera->GetX());
  if (a <= m_AddMonster) return;
  if (ToolsManager::GetRandom(1, 100) <= kSpawnChance && GameConfig::Instance) {
    const int species = GameConfig::Instance->m_MonstersConfig->GetMonstersRandom2();
    if (species != kBat) AddMonster(static_cast<float>(m_AddMonster) + kSpawnAhead, species, true);
  }
  // The mark moves on even when the roll fails, and jumps to the camera: from 4 to 7 in one frame
  // gives one roll, with its monster at 4 + 15 = 19.
  m_AddMonster = a;
}

void NoviceMonsterControl::AddMonster(float x, int id, bool flag) {
  if (id == 0) return;
  // The depth steps on before the template is checked, so a species without one still uses up a
  // depth.
  m_Y = NextDepth(m_Y);
  const MonsterInfo* info = GameConfig::Instance ? GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(id) : nullptr;
  if (!info || info->Forms.empty() || !info->Forms.front().go) return;
  engine::GameObject* body = engine::Instantiate(*info->Forms.front().go, &gameObject());
  if (!body) return;
  body->transform().SetPosition({x, info->height * kHeightShare, m_Y});
  body->SetActive(true);
  ReviveMonster(*body, id, 0, false);
  if (auto* pm = body->GetComponent<PixelMonster>()) {
    pm->Flag = flag;
    pm->m_MonsterType = info->monsterType;
  }
  body->SetTag("Monster");
  engine::Destroy(body, kLifetime);
}
