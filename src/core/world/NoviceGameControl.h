#pragma once
// The root of the tutorial field "NoviceGuide". When created it puts the player
// state into the tutorial state and names the tutorial's kill path; on its first
// frame it opens the story over the village and starts the village music. It
// builds the hero when the story asks, points the three cameras at it, and owns
// the tutorial's kill path: one hit kills, and the kill routine pays the species'
// gold and counts the kill for the story, with none of the main field's other
// rewards.

#include "core/world/ItemControl.h"
#include "core/world/NoviceMonsterControl.h"
#include "core/world/NoviceSceneControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "toolkit/CameraFollow.h"

class NoviceGameControl : public engine::Component {
 public:
  static NoviceGameControl* Instance;
  static constexpr double kFlinchDelay = 0.28;
  static constexpr double kPayDelay = 0.1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // true builds the tutorial hero and points the cameras at it, at once.
  void SetIsAction(bool action);
  bool GetIsAction() const { return m_IsAction; }
  // One hit on the monster go: true when it kills, which starts the kill routine.
  // A body already dying ignores the hit, so a kill counts once.
  bool KillMonster(engine::GameObject* go, int id, int idx, engine::Vector3 beginPos);
  // The kill routine: after 0.28 s the body flinches and stops, after 0.1 s more
  // the gold is paid and the kill counted. A body gone by then ends the routine,
  // paying and counting nothing. The body lies until its lifetime ends.
  engine::Routine AutoKill(engine::Handle<engine::GameObject> go, int id, int idx, engine::Vector3 beginPos);

  NoviceMonsterControl* GetMonsterControl() const { return m_MonsterControl.get(); }
  NoviceSceneControl* GetSceneControl() const { return m_SceneControl.get(); }

  engine::Handle<CameraFollow> m_CameraFollow, m_CameraFollow1, m_CameraFollow2;
  engine::Handle<NoviceMonsterControl> m_MonsterControl;
  engine::Handle<ItemControl> m_ItemControl;
  engine::Handle<NoviceSceneControl> m_SceneControl;
  bool m_IsAction = false;
};
