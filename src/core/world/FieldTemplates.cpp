/*
 * Assembles the field's objects in code from components and child objects. MonsterBody and
 * HeroBody only return builders; nothing is created until a builder is called with a parent, and
 * registering it is left to the caller. Both go through FloatingBody for the physics and AddRig
 * for the animated child. The animator controllers are built once and shared by all rigs, while
 * each rig has an Animator of its own. RegisterBackgroundTemplates registers its builders itself.
 */
#include "core/world/FieldTemplates.h"

#include <memory>

#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/PixelCharacter.h"
#include "core/world/PixelCharacterController.h"
#include "core/world/PixelMonster.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/BGMove.h"

namespace world {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorState;

// Swings play once on their own layer, which the bodies ask whether it attacks.
engine::AnimatorLayer AttackLayer() {
  // The only way into Attack leads from Empty, so a trigger raised during the 0.4 second swing
  // does not restart it. Being a separate layer, the swing leaves the walking or idle state of the
  // base layer as it is.
  return {"Attack",
          {AnimatorState::Looping("Empty"), AnimatorState::Once("Attack", 0.4, "Empty")},
          {{"Empty", "Attack", {AnimatorCondition::Trigger("Attack")}}}};
}

// Injured falls back to Idle after 0.3 seconds; if MovingBlend is still above 0.01, the monster
// goes on from there to Move.
std::shared_ptr<const engine::AnimatorController> MonsterAnimation() {
  // Built on the first call and shared from then on; it is const because a change would show on
  // every monster.
  static const auto controller = std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
      {{"Base",
        {AnimatorState::Looping("Idle"), AnimatorState::Looping("Move"), AnimatorState::Once("Injured", 0.3, "Idle"),
         AnimatorState::Looping("Dead")},
        {{"", "Dead", {AnimatorCondition::Bool("IsDead", true)}},
         {"Dead", "Idle", {AnimatorCondition::Bool("IsDead", false)}},
         {"", "Injured", {AnimatorCondition::Trigger("InjuredFront")}},
         {"", "Injured", {AnimatorCondition::Trigger("InjuredBack")}},
         {"Idle", "Move", {AnimatorCondition::Above("MovingBlend", 0.01f)}},
         {"Move", "Idle", {AnimatorCondition::Below("MovingBlend", 0.01f)}}}},
       AttackLayer()}});
  return controller;
}

// There is no direct step between Idle and Run: a MovingBlend of 0.9 passes through Walk on the
// way up, and a drop to 0 passes through it on the way down. A value of 0.5 stays in Walk. The
// Face layer blinks independently of both other layers.
std::shared_ptr<const engine::AnimatorController> HeroAnimation() {
  static const auto controller = std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
      {{"Base",
        {AnimatorState::Looping("Idle"), AnimatorState::Looping("Walk"), AnimatorState::Looping("Run"),
         AnimatorState::Looping("Dead")},
        {{"", "Dead", {AnimatorCondition::Bool("IsDead", true)}},
         {"Dead", "Idle", {AnimatorCondition::Bool("IsDead", false)}},
         {"Idle", "Walk", {AnimatorCondition::Above("MovingBlend", 0.01f)}},
         {"Walk", "Run", {AnimatorCondition::Above("MovingBlend", 0.75f)}},
         {"Run", "Walk", {AnimatorCondition::Below("MovingBlend", 0.75f)}},
         {"Walk", "Idle", {AnimatorCondition::Below("MovingBlend", 0.01f)}}}},
       AttackLayer(),
       {"Face",
        {AnimatorState::Looping("Open"), AnimatorState::Once("Blink", 0.15, "Open")},
        {{"Open", "Blink", {AnimatorCondition::Trigger("Blink")}}}}}});
  return controller;
}

// The animator sits on the child "Rig", not on the body, so its gameObject() is the rig; HeroBody
// uses that to hang the picture there.
engine::Animator* AddRig(engine::GameObject* body, std::shared_ptr<const engine::AnimatorController> controller) {
  engine::GameObject* rig = engine::GameObject::Create("Rig", body);
  auto* animator = rig->AddComponent<engine::Animator>();
  animator->SetController(std::move(controller));
  return animator;
}

// A tagged body that floats (it moves only by the velocity its controller gives
// it), with a trigger collider of size at offset.
template <class Collider>
engine::GameObject* FloatingBody(engine::GameObject* parent, const std::string& name, const char* tag,
                                 engine::Vector2 size, engine::Vector2 offset) {
  engine::GameObject* body = engine::GameObject::Create(name, parent);
  // The tag decides who reacts: AttackUnit strikes only "Monster", so a hero tagged "Player" walks
  // over traps unharmed.
  body->SetTag(tag);
  body->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
  auto* collider = body->AddComponent<Collider>();
  // Triggers overlap instead of pushing each other apart, and their contacts arrive through
  // OnTriggerEnter2D, which AttackUnit relies on.
  collider->isTrigger = true;
  collider->size = size;
  // Both callers pass half the height as the offset, which puts the collider's foot at the body's
  // origin: the hero's 2 high capsule spans y 0 to 2, the monster's box 0 to 0.8.
  collider->offset = offset;
  return body;
}

void AddEffect(engine::GameObject* body, const char* name, bool active) {
  engine::GameObject* effect = engine::GameObject::Create(name, body, active);
  effect->AddComponent<engine::ParticleSystem>()->loop = false;
}

// rfind with position 0 can only match at the start, so this is a prefix test: "PF Bat 2" passes,
// "Big PF Bat" does not. Case counts.
bool IsFlyer(const std::string& name) { return name.rfind("PF Bat", 0) == 0; }
bool IsMimic(const std::string& name) { return name.rfind("PF Mimic", 0) == 0; }

}  // namespace

engine::ObjectBuilder MonsterBody(const std::string& name) {
  // The name is captured by value because the builder outlives this call and may run many times.
  return [name](engine::GameObject* parent) {
    engine::GameObject* body = FloatingBody<engine::BoxCollider2D>(parent, name, "Monster", {0.8f, 0.8f}, {0, 0.4f});
    auto* pm = body->AddComponent<PixelMonster>();
    pm->animator = engine::MakeHandle(AddRig(body, MonsterAnimation()));
    engine::GameObject* fx = engine::GameObject::Create("FX", body);
    pm->fx = fx->handle();
    // A body gets exactly one of the two controllers, and the name alone decides which; a renamed
    // bat would walk.
    if (IsFlyer(name))
      body->AddComponent<MonsterFlyingController>();
    else
      body->AddComponent<MonsterController>();
    if (IsMimic(name)) {
      AddEffect(body, "Cube Effect", false);
      AddEffect(body, "Head Effect", true);
    }
    return body;
  };
}

engine::ObjectBuilder HeroBody(const std::string& name) {
  return [name](engine::GameObject* parent) {
    engine::GameObject* body = FloatingBody<engine::CapsuleCollider2D>(parent, name, "Player", {1, 2}, {0, 1});
    auto* look = body->AddComponent<PixelCharacter>();
    look->animator = engine::MakeHandle(AddRig(body, HeroAnimation()));
    // The picture stands on the ground, inside the body, and faces with the rig.
    engine::GameObject* picture = engine::GameObject::Create("Look", &look->animator->gameObject());
    picture->transform().localPosition = {0, 0.75f, 0};
    picture->transform().localScale = {0.8f, 1.5f, 1};
    picture->AddComponent<engine::SpriteRenderer>()->sprite = engine::Resources::LoadSprite(kHeroLookSprite);
    // Switched on here, so each hero made from this template starts with it.
    body->AddComponent<PixelCharacterController>()->isAutoAttack = true;
    engine::GameObject::Create("Weapon Slot", body);
    return body;
  };
}

void RegisterBackgroundTemplates() {
  // The numbers are part of the resource paths, and 4 to 9 are not registered.
  for (int idx : {0, 1, 2, 3, 10})
    engine::Resources::RegisterTemplate("Prefabs/BG/BG" + std::to_string(idx), [idx](engine::GameObject* parent) {
      // idx is captured by value, since the loop is long over when the builder runs.
      engine::GameObject* bg = engine::GameObject::Create("BG" + std::to_string(idx), parent);
      engine::GameObject::Create("GameObject0", bg);
      bg->AddComponent<BGMove>();
      return bg;
    });
}

}  // namespace world
