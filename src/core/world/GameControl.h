#pragma once
// The root of the "Main" field. It tells the hero which kill path runs, performs
// the start-up sequence of every load of "Main" on its first frame, holds the
// field's other controllers, and owns the kill path: each hit takes 10 hit points
// off a monster, and the killing hit starts a timed routine that pays the kill
// and parks or removes the body.

#include "platform/physics/Collider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "core/world/ItemControl.h"
#include "core/world/MonsterControl.h"
#include "core/world/MonsterMatchControl.h"
#include "core/world/SceneControl.h"
#include "toolkit/CameraFollow.h"


class GameControl : public engine::Component {
 public:
  // The start-up sequence builds the hero, so the hero's controller collects its
  // effects first.
  static constexpr int kExecutionOrder = 100;
  static GameControl* Instance;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // One hit on the monster go: true when it kills, which starts the kill routine.
  // A body already dying ignores the hit, so a kill pays once.
  bool KillMonster(engine::GameObject* go, int id, int idx, engine::Vector3 beginPos, bool flag);
  // The kill routine: after 0.33 s the body flinches and stops, after 0.1 s more
  // the kill is paid and the body parked for reuse (or removed, for a tide clone).
  engine::Routine AutoKill(engine::Handle<engine::GameObject> go, int id, int idx, engine::Vector3 beginPos,
                           bool flag);
  // A monster reaching the house: one point of rage off, the door opens.
  void KillHouse(engine::GameObject* go, int id, engine::Collider2D* coll);

  MonsterControl* GetMonsterControl() const { return m_MonsterControl.get(); }
  MonsterMatchControl* GetMonsterMatchControl() const { return m_MonsterMatchControl.get(); }
  SceneControl* GetSceneControl() const { return m_SceneControl.get(); }
  ItemControl* GetItemControl() const { return m_ItemControl.get(); }
  CameraFollow* GetCameraFollow() const { return m_CameraFollow.get(); }

  engine::Handle<CameraFollow> m_CameraFollow;
  engine::Handle<MonsterControl> m_MonsterControl;
  // The challenge's monsters.
  engine::Handle<MonsterMatchControl> m_MonsterMatchControl;
  engine::Handle<ItemControl> m_ItemControl;
  engine::Handle<SceneControl> m_SceneControl;
};
