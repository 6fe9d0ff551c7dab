#pragma once
// The challenge's effect player on the "Main" field: the level-start effect and
// the ten card-attack effects, one per hero card id, are its children, kept
// hidden as the templates of the copies it plays at the hero's spot.

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class FXControl : public engine::Component {
 public:
  // The level-start effect's id.
  static constexpr int kMatchStart = 1;
  static constexpr int kFirstHero = 101, kLastHero = 110;
  // A played copy is destroyed this long after it started.
  static constexpr double kEffectSeconds = 3;

  // The child names of the effects.
  static std::string MatchEffectName(int id);
  static std::string AttackEffectName(int heroID);

  // Registers the eleven effect children.
  void Start() override;

  // Plays a copy of the match effect id above the hero's spot and destroys it 3 s
  // later; an id the table lacks plays nothing.
  void ShowFX(int id);
  // A hidden copy of hero id's card-attack effect at the hero's spot, for the
  // strike to fire; idx 1 reads the card-attack table, any other the second,
  // empty one. Null for an id the table lacks.
  engine::GameObject* ShowNormalAttack(int idx, int id);

  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_FX;
  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_NormalAttack;
  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_NormalAttack2;

 private:
  // A copy of the effect template under the player at (the hero's x, y, z); null without a template.
  engine::GameObject* CopyAtHero(const engine::Handle<engine::GameObject>* effect, float y, float z);
};
