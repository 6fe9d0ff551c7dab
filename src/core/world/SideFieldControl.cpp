/*
 * Builds the hero through a member pointer before setting its walk and camera target, because both
 * need the body that the build makes.
 */
#include "core/world/SideFieldControl.h"

#include "config/GameConfig.h"

void SideFieldControl::Awake() {
  if (GameConfig::Instance) GameConfig::Instance->SetBattleType(m_BattleType);
}

void SideFieldControl::Start() {
  RoleControl* hero = m_RoleControl.get();
  if (!hero || !m_BuildHero) return;
  (hero->*m_BuildHero)();
  hero->SetInputH(m_InputH);
  if (CameraFollow* camera = m_CameraFollow.get(); camera && hero->GetRoleObj())
    camera->SetTarget(hero->GetRoleObj(), true);
}
