// The challenge mode switch of the "Main" field.
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/MonsterControl.h"
#include "core/world/RoleControl.h"
#include "core/world/SceneControl.h"
#include "ui/UIControl.h"

// Switches hero, interface, conveyor, background and tab bar together. A repeated call with the
// current mode returns at once, and parts that do not exist yet are passed over.
void UserControl::StartMatch(bool flag) {
  if (flag == m_IsStartMatch) return;
  m_IsStartMatch = flag;
  if (RoleControl* hero = GetRoleControl(0).get()) hero->StartMatch(flag);
  // Inverted, unlike the calls around it: the interface is told false when the challenge starts.
  if (UIControl* ui = UIControl::Instance) ui->StartMatch(!flag);
  if (GameControl* field = GameControl::Instance) {
    if (MonsterControl* conveyor = field->GetMonsterControl()) conveyor->StartMatch(flag);
    if (SceneControl* scene = field->GetSceneControl()) scene->StartMatchBG(flag);
  }
  engine::GameObject* tabBar = UIControl::Instance ? UIControl::Instance->GetViewObject(ViewType::ButtonBarView) : nullptr;
  if (!tabBar) return;
  // View and View2 take turns, so one is active in each mode.
  if (engine::GameObject* view = tabBar->FindChild("View")) view->SetActive(!flag);
  if (engine::GameObject* view2 = tabBar->FindChild("View2")) view2->SetActive(flag);
}
