#pragma once
// The monster conveyor of "Main": ten pooled green slimes, each placed 15 units
// ahead of the walking hero whenever the hero has walked 5 more units, parked by
// the kill routine and placed again later; monster tides of up to 20 fresh
// clones of one species; and clearing the field for the challenge. Every placed
// monster steps the depth, so later ones are drawn in front.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class MonsterControl : public engine::Component {
 public:
  static constexpr int kPoolSize = 10;
  static constexpr float kParkedX = -100;
  static constexpr float kPlaceAhead = 15;
  static constexpr float kPlaceEvery = 5;
  static constexpr int kMaxTide = 20;
  static constexpr float kDepthStart = -3;
  static constexpr float kDepthEnd = -7;
  // The pool slimes' object names: this prefix, the slot number and ")".
  static constexpr const char* kPoolSlimeName = "PF Slime - Green (";
  static constexpr const char* kMimicTemplateName = "PF Mimic - Golden";

  void Start() override;
  // The conveyor step, while the game state is StartGame.
  void Update() override;

  // A tide of num monsters of species id; id 0 lets the tide count choose the
  // species (every sixth tide mimics) and announces it. The form is drawn from
  // the unlocked forms; idx does not choose it.
  void StartAnger(int id, int idx, int num);
  // true clears the field for the challenge: tide clones go, the rest is parked.
  void StartMatch(bool flag);
  // One depth step: 0.1 nearer the viewer, back to -3 at -7.
  float GetZ();

  int GetIdx() const { return m_Idx; }
  float GetMZ() const { return m_Z; }
  float GetRolePosX() const { return m_RolePosX; }
  const std::vector<engine::Handle<engine::GameObject>>& GetMonsterList() const { return m_MonsterList; }
  const std::vector<engine::Handle<engine::GameObject>>& GetMonsterList7() const { return m_MonsterList7; }

  int m_Idx = 0;
  float m_Z = kDepthStart;
  std::vector<engine::Handle<engine::GameObject>> m_MonsterList;
  engine::Vector3 pos;
  float m_RolePosX = -10;
  // Body templates, one per form in form order, of 2001, 2002, 2003, 2004, 2005 and 2009.
  std::vector<const engine::ObjectBuilder*> m_MonsterList1, m_MonsterList2, m_MonsterList3, m_MonsterList4,
      m_MonsterList5, m_MonsterList6;
  // The mimic tide's template: the conveyor's own child "PF Mimic - Golden".
  std::vector<engine::Handle<engine::GameObject>> m_MonsterList7;

 private:
  // How many forms of the species have a template.
  int TemplateCount(int id) const;
  engine::GameObject* SpawnForm(int id, int form);
  int ChooseTideSpecies() const;
  int ChooseTideForm(int id) const;
};

// The depth after z: 0.1 nearer the viewer, kept on whole tenths, back to -3 at -7.
float NextDepth(float z);

// Parks a body for reuse: local x -100, its local y and its world depth kept,
// inactive.
void ParkMonster(engine::GameObject& body);

// Readies a body for a life on the field: its identity, walking towards the hero
// (state 1), alive, and a walker's speeds.
void ReviveMonster(engine::GameObject& body, int id, int idx, bool anger);
