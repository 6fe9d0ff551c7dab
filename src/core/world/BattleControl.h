#pragma once
// The challenge's battle object on the "Main" field: it publishes the effect
// player that the challenge panel plays its effects with.

#include "core/world/FXControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class BattleControl : public engine::Component {
 public:
  // The battle object of the current "Main"; null elsewhere.
  static BattleControl* Instance;

  void Awake() override;
  void OnDestroy() override;

  FXControl* GetFXControl() const { return m_FXControl.get(); }

  engine::Handle<FXControl> m_FXControl;
};
