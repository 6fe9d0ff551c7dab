#pragma once
// A second button bar without buttons of its own: the buttons given to it are
// kept by feature and registered as feature buttons. The UI root keeps no entry
// for it, so the game places none in its scenes.

#include "config/FunType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class Button2BarView : public engine::Component {
 public:
  // Keeps its per-second timer in step with the game seconds.
  void Update() override;
  void InitDic(FunType type, engine::GameObject* go, bool active);

  engine::OrderedMap<FunType, engine::Handle<engine::GameObject>> m_ButtonDic;
  int UpdataTimer = 0;
};
