#pragma once
// One of the hero's attack effects: it plays a quarter second after the hero's
// swing. Its box collider stays off, so the effect never hits anything.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collider2D.h"

class Skill3001 : public engine::Component {
 public:
  static constexpr double kDelay = 0.25;

  void Awake() override;
  // Plays the effect 0.25 s later when enabled; the facing does not change it.
  void StartSkill(bool enabled, int facing);
  engine::Routine AutoSkill(bool enabled);

  engine::Handle<engine::BoxCollider2D> m_BoxCollider2D;
};
