#pragma once
// The tutorial's monster spawner. While it is on, every whole unit the first
// camera of the tutorial field moves past the last unit rolled for gives one roll:
// 69 rolls in 99 send a random species (never the bat) 15 units past that last
// unit, walking towards the hero. A spawned monster lives 30 s.

#include "platform/engine/Component.h"

class NoviceMonsterControl : public engine::Component {
 public:
  static constexpr float kSpawnAhead = 15;
  // A roll of 1 to 99 spawns when it is at most this.
  static constexpr int kSpawnChance = 69;
  static constexpr int kBat = 2003;
  // A monster stands at its species' height times this.
  static constexpr float kHeightShare = 0.55f;
  static constexpr double kLifetime = 30;

  // One roll per frame while on.
  void Update() override;

  // A monster of species id at world x, walking left, its Flag set to flag;
  // nothing for id 0 or a species without a template.
  void AddMonster(float x, int id, bool flag);

  int GetAddMonster() const { return m_AddMonster; }
  void SetAddMonster(int value) { m_AddMonster = value; }
  float GetY() const { return m_Y; }
  void SetY(float value) { m_Y = value; }
  bool GetIsAction() const { return m_IsAction; }
  void SetIsAction(bool value) { m_IsAction = value; }

  // The last whole camera x rolled for.
  int m_AddMonster = 1;
  // The depth of the last spawn.
  float m_Y = -3;
  bool m_IsAction = false;
};
