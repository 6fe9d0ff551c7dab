// The player state's registries: the feature buttons the bars register, the
// hero controllers of the fields, and the player's id at the game server.
#include <algorithm>

#include "core/startup/LoginManager.h"
#include "core/state/UserControl.h"

void UserControl::InitFunDic(FunType type, engine::GameObject* go, bool active) {
  m_FunDic.insert_or_assign(type, FunInfo{type, engine::MakeHandle(go), active});
}

FunInfo* UserControl::GetFunDic(FunType type) { return m_FunDic.Get(type); }

engine::Handle<RoleControl> UserControl::GetRoleControl(int dungeonID) const {
  const engine::Handle<RoleControl>* entry = m_RoleControl.Get(dungeonID);
  return entry ? *entry : engine::Handle<RoleControl>();
}

void UserControl::AddRoleControl(int dungeonID, engine::Handle<RoleControl> roleControl) {
  if (dungeonID == 0) m_RoleControl.erase(0);
  m_RoleControl.insert_or_assign(dungeonID, std::move(roleControl));
}

void UserControl::ClearRoleControl() { m_RoleControl.clear(); }

std::string UserControl::GetGUID() const { return LoginManager::Instance ? LoginManager::Instance->OpenID : ""; }

std::string UserControl::ServerPlayerId(std::string openId) {
  std::replace(openId.begin(), openId.end(), '/', '1');
  return openId;
}
