/*
 * InitDic replaces an earlier button of the same type; Update moves UpdataTimer only once
 * m_CurrentTimer has reached it, so at 5 it becomes 6.
 */
#include "ui/Button2BarView.h"

#include "core/state/UserControl.h"

void Button2BarView::Update() {
  const UserControl* user = UserControl::Instance;
  if (user && user->m_CurrentTimer >= UpdataTimer) UpdataTimer = user->m_CurrentTimer + 1;
}

void Button2BarView::InitDic(FunType type, engine::GameObject* go, bool active) {
  m_ButtonDic.insert_or_assign(type, engine::MakeHandle(go));
  if (UserControl* user = UserControl::Instance) user->InitFunDic(type, go, active);
}
