#pragma once
// Drifts a background layer: its child "GameObject0" moves its local x to 25 over
// 300 s, again and again from where it started.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class BGMove : public engine::Component {
 public:
  void Awake() override;

  engine::Handle<engine::GameObject> m_BG;
};
