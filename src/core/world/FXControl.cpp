/*
 * Start files the effect children by id, and the two Show methods look a template up there and
 * have CopyAtHero clone it under the player. They differ in who owns the rest of the copy's life:
 * ShowFX activates it, plays it and schedules its destruction, while ShowNormalAttack hands it
 * over inactive and leaves all that to the caller. Before Start has run the tables are empty, so
 * both do nothing.
 */
#include "core/world/FXControl.h"

#include <string>

#include "core/state/UserControl.h"
#include "core/world/RoleControl.h"
#include "platform/engine/ParticleSystem.h"
#include "toolkit/Widgets.h"

namespace {

// The heights of the card-attack effects: most stand at the match effect's height.
constexpr float kEffectHeight = 2.64f;
constexpr float kAttackDepth = -20;

// Three heroes have lower effects: 106 stands at 1.19, while 101 falls through to 2.64.
float AttackHeight(int heroID) {
  switch (heroID) {
    case 104: return 1.11f;
    case 106: return 1.19f;
    case 108: return 1;
    default: return kEffectHeight;
  }
}

// Gives 0 when any link from the user to the hero's body is missing. The x is local to the body's
// parent and CopyAtHero uses it local to the player, so the spots match only while both parents
// share an origin and scale.
float HeroX() {
  UserControl* user = UserControl::Instance;
  RoleControl* hero = user ? user->GetRoleControl(0).get() : nullptr;
  engine::GameObject* body = hero ? hero->GetRoleObj() : nullptr;
  return body ? body->transform().localPosition.x : 0;
}

void Register(engine::OrderedMap<int, engine::Handle<engine::GameObject>>& table, const engine::GameObject& player,
              int id, const std::string& name) {
  // A missing child leaves its id out of the table, which later reads as an effect that plays
  // nothing.
  if (engine::GameObject* child = toolkit::DirectChild(player, name)) table.insert_or_assign(id, child->handle());
}

}  // namespace

std::string FXControl::MatchEffectName(int id) { return "fx_match_" + std::to_string(id); }

std::string FXControl::AttackEffectName(int heroID) { return "fx_attack_" + std::to_string(heroID); }

void FXControl::Start() {
  for (int id = kFirstHero; id <= kLastHero; ++id) Register(m_NormalAttack, gameObject(), id, AttackEffectName(id));
  Register(m_FX, gameObject(), kMatchStart, MatchEffectName(kMatchStart));
}

engine::GameObject* FXControl::CopyAtHero(const engine::Handle<engine::GameObject>* effect, float y, float z) {
  // Covers both an id that was not in the table and a template destroyed since Start.
  engine::GameObject* original = effect ? effect->get() : nullptr;
  engine::GameObject* copy = original ? engine::Instantiate(original, &gameObject()) : nullptr;
  if (copy) copy->transform().localPosition = {HeroX(), y, z};
  return copy;
}

void FXControl::ShowFX(int id) {
  engine::GameObject* copy = CopyAtHero(m_FX.Get(id), kEffectHeight, 0);
  if (!copy) return;
  // The copy is made from a hidden template, so it is activated before its particles are started.
  copy->SetActive(true);
  if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) particles->Play();
  engine::Destroy(copy, kEffectSeconds);
}

engine::GameObject* FXControl::ShowNormalAttack(int idx, int id) {
  const auto& table = idx == 1 ? m_NormalAttack : m_NormalAttack2;
  engine::GameObject* copy = CopyAtHero(table.Get(id), AttackHeight(id), kAttackDepth);
  if (copy) copy->SetActive(false);
  return copy;
}
