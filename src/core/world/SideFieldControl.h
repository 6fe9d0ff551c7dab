#pragma once
// The controller of the scene switch's other scenes, "Town" and "Dungeons": it
// records the scene's battle type, builds the hero with the scene's member of the
// hero's build family and points the camera at it. In "Town" the player walks the
// hero with the keys; in "Dungeons" the hero walks on by itself.

#include "config/BattleTypes.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "toolkit/CameraFollow.h"

class SideFieldControl : public engine::Component {
 public:
  // The hero controller's first frame collects the effect templates the build needs.
  static constexpr int kExecutionOrder = 100;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void Start() override;

  BattleTypes m_BattleType = BattleTypes::Empty;
  void (RoleControl::*m_BuildHero)() = nullptr;
  // The hero's walk when the scene starts: 0 stands until the keys move it.
  float m_InputH = 0;
  engine::Handle<RoleControl> m_RoleControl;
  engine::Handle<CameraFollow> m_CameraFollow;
};
