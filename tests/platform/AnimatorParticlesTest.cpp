/*
 * Steps animators and particle systems through frames of known length and reads their states and
 * play counts in between. The animator cases share one rig of two layers, whose transitions are
 * driven by float, bool and trigger parameters or bypassed by playing a state by name. Parameters
 * belong to the animator and outlive a change of controller or a switch-off, while the states
 * start over. The particle case follows a parent effect and its children through play, stop and
 * reactivation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

using namespace engine;

namespace {

using Cond = AnimatorCondition;
using State = AnimatorState;

// A monster body's rig: a base layer that walks above a blend of 0.1 and lies down
// while "IsDead", and an attack layer that plays "Attack" for 0.5 s on its trigger.
std::shared_ptr<const AnimatorController> MonsterRig() {
  // The first state listed in a layer is the one it starts in. A transition with an empty source
  // can be taken from any state, which is how a walking body can lie down without passing through
  // "Idle".
  auto rig = std::make_shared<AnimatorController>();
  rig->layers.push_back({"Base",
                         {State::Looping("Idle"), State::Looping("Walk"), State::Looping("Dead")},
                         {{"", "Dead", {Cond::Bool("IsDead", true)}},
                          {"Dead", "Idle", {Cond::Bool("IsDead", false)}},
                          {"Idle", "Walk", {Cond::Above("MovingBlend", 0.1f)}},
                          {"Walk", "Idle", {Cond::Below("MovingBlend", 0.1f)}}}});
  rig->layers.push_back({"Attack",
                         {State::Looping("Empty"), State::Once("Attack", 0.5, "Empty")},
                         {{"", "Attack", {Cond::Trigger("Attack")}}}});
  return rig;
}

TEST(Animators, ParametersDriveTheStatesOfEachLayer) {
  Runner runner(0.1);
  auto* animator = GameObject::Create("Slime")->AddComponent<Animator>();
  animator->SetController(MonsterRig());
  int base = animator->GetLayerIndex("Base"), attack = animator->GetLayerIndex("Attack");
  EXPECT_EQ(animator->GetLayerIndex("Jump"), -1);
  EXPECT_EQ(animator->GetCurrentStateName(base), "Idle");

  animator->SetFloat("MovingBlend", 0.5f);
  animator->SetTrigger("Attack");
  // One step moves both layers, each by its own transitions: the blend of 0.5 is above 0.1, and
  // the trigger starts the attack.
  runner.Step();
  EXPECT_TRUE(animator->IsInState(base, "Walk"));
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));  // the transition took it
  // Entered on the step before, the attack has played 0.4 s after these four frames.
  runner.Frames(4);
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  runner.Step();  // 0.5 s played: back to the layer's first state
  EXPECT_TRUE(animator->IsInState(attack, "Empty"));

  animator->SetBool("IsDead", true);
  runner.Step();
  EXPECT_TRUE(animator->IsInState(base, "Dead"));
  animator->gameObject().SetActive(false);  // parked: parameters stay, states start over
  animator->gameObject().SetActive(true);
  EXPECT_TRUE(animator->GetBool("IsDead"));
  // No step has run since the reactivation, so the layer shows its first state although "IsDead"
  // still holds; a transition needs a step.
  EXPECT_TRUE(animator->IsInState(base, "Idle"));
}

TEST(Animators, TriggersStayUntilTakenAndEveryOneIsRecorded) {
  Runner runner;
  auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
  animator->SetTrigger("Blink");  // no controller: only kept
  animator->SetTrigger("InjuredFront");
  // Clears the trigger but not its entry in the log, which keeps both names in the order they were
  // set.
  animator->ResetTrigger("Blink");
  runner.Step();
  EXPECT_FALSE(animator->IsTriggerSet("Blink"));
  EXPECT_TRUE(animator->IsTriggerSet("InjuredFront"));
  EXPECT_EQ(animator->triggerLog(), (std::vector<std::string>{"Blink", "InjuredFront"}));
  // A parameter that was never set reads as 0, and without a controller the state's name is empty.
  EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
  EXPECT_EQ(animator->GetCurrentStateName(0), "");
}

// The transitions read their parameters where the animator keeps them, found when the
// controller is set: parameters set before it, after it, reset and set again, and read
// again by a new controller.
TEST(Animators, ConditionsReadTheirParametersWheneverTheyWereSet) {
  Runner runner(0.1);
  auto* animator = GameObject::Create("Slime")->AddComponent<Animator>();
  animator->SetFloat("MovingBlend", 0.5f);
  animator->SetTrigger("Attack");
  // Set and reset before a controller exists: the parameter is known but unset, so the rig must
  // not start an attack from it.
  animator->ResetTrigger("Attack");
  animator->SetController(MonsterRig());
  const int base = animator->GetLayerIndex("Base"), attack = animator->GetLayerIndex("Attack");
  runner.Step();
  EXPECT_TRUE(animator->IsInState(base, "Walk"));
  EXPECT_TRUE(animator->IsInState(attack, "Empty")) << "a reset trigger stays unset";
  animator->SetTrigger("Attack");
  // Below 0.1, so the walk set off by the earlier 0.5 falls back to "Idle" in the same step that
  // takes the trigger.
  animator->SetFloat("MovingBlend", 0);
  runner.Step();
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  EXPECT_TRUE(animator->IsInState(base, "Idle"));
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));

  // The new rig must read the parameters set next. Its attack layer begins in "Empty" again, so
  // being in "Attack" after the step proves that the trigger reached it.
  animator->SetController(MonsterRig());
  animator->SetBool("IsDead", true);
  animator->SetTrigger("Attack");
  runner.Step();
  EXPECT_TRUE(animator->IsInState(base, "Dead"));
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  animator->SetBool("IsDead", false);
  runner.Step();
  EXPECT_TRUE(animator->IsInState(base, "Idle"));
}

TEST(Animators, AStatePlayedByNameStartsFromItsBeginningOnItsLayer) {
  Runner runner(0.1);
  auto* animator = GameObject::Create("Slime")->AddComponent<Animator>();
  animator->SetController(MonsterRig());
  const int attack = animator->GetLayerIndex("Attack");
  EXPECT_TRUE(animator->Play("Attack"));  // the first layer that has it
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  runner.Frames(4);  // 0.4 s of its 0.5 s
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  EXPECT_TRUE(animator->Play("Attack", attack));  // from its start again
  // The two runs add up to 0.8 s. Without the restart the attack would have ended at 0.5 s; with
  // it only 0.4 s count, and one more step ends it.
  runner.Frames(4);
  EXPECT_TRUE(animator->IsInState(attack, "Attack"));
  runner.Step();
  EXPECT_TRUE(animator->IsInState(attack, "Empty"));

  EXPECT_TRUE(animator->Play("Dead"));
  EXPECT_TRUE(animator->IsInState(animator->GetLayerIndex("Base"), "Dead"));
  EXPECT_FALSE(animator->Play("Jump"));
  EXPECT_FALSE(animator->Play("Walk", attack)) << "not a state of that layer";
  // The refused calls changed nothing: the layer is still where the finished attack left it.
  EXPECT_TRUE(animator->IsInState(attack, "Empty"));
}

TEST(Particles, AnEffectPlaysItsDurationAtItsSpeedOrUntilStopped) {
  Runner runner(0.1);
  GameObject* effect = GameObject::Create("ef_17_blue");
  auto* burst = effect->AddComponent<ParticleSystem>();
  burst->loop = false;
  burst->duration = 1;
  // A duration of 1 at double speed is over after 0.5 s, which is five frames of 0.1 s.
  burst->simulationSpeed = 2;
  auto* spark = GameObject::Create("Spark", effect)->AddComponent<ParticleSystem>();  // loops
  // Created inactive, so playing the parent must pass it by; its count stays 0.
  GameObject::Create("Off", effect, false)->AddComponent<ParticleSystem>();

  burst->Play();
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_TRUE(spark->isPlaying());
  runner.Frames(5);  // 0.5 s at double speed
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(spark->isPlaying());
  // With false the children are left alone: the parent reaches 3 plays while the spark stays at
  // the 1 it got from the first call.
  burst->Play(false);
  burst->Play(false);  // again while playing: starts over
  EXPECT_EQ(burst->playCount(), 3);
  EXPECT_EQ(spark->playCount(), 1);
  EXPECT_EQ(effect->FindChild("Off")->GetComponent<ParticleSystem>()->playCount(), 0);
  // Stopping the parent stops the looping spark as well, which would never end by itself.
  burst->Stop();
  EXPECT_FALSE(burst->isPlaying() || spark->isPlaying());

  // Set on the spark only, so switching the effect off and on restarts the spark and leaves the
  // stopped parent silent.
  spark->playOnAwake = true;
  spark->Play();
  effect->SetActive(false);
  EXPECT_FALSE(spark->isPlaying());
  effect->SetActive(true);
  EXPECT_TRUE(spark->isPlaying());
  EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
