/*
 * Checks how monster bodies behave on their own, without a field: hit points, a flyer's fall, a
 * walker's turn and a standing body's blend. Each test instantiates a template and drives its
 * components directly. Where time matters, a local runner steps frames of a length that keeps the
 * arithmetic short.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/world/FieldTemplates.h"
#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/PixelMonster.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

using engine::GameObject;

namespace {

GameObject* Body(const char* templateName) { return engine::Instantiate(world::MonsterBody(templateName), nullptr); }

TEST(MonsterBodies, EveryHitTakesTenHitPointsAndKillsBelowOne) {
  struct Case {
    int hp;
    std::vector<bool> kills;
    int left;
  };
  // With 25 hit points the hits leave 15, 5 and -5, so the third one kills. The remainder is not
  // clamped at zero.
  for (const Case& c : {Case{10, {true}, 0}, Case{25, {false, false, true}, -5}}) {
    SCOPED_TRACE(c.hp);
    auto* pm = Body("PF Slime - Green")->GetComponent<PixelMonster>();
    pm->HP = c.hp;
    for (bool kills : c.kills) EXPECT_EQ(pm->CheckHP(), kills);
    EXPECT_EQ(pm->HP, c.left);
  }
}

TEST(MonsterBodies, ADeadFlyerFallsAndALiveOneFloats) {
  engine::Runner runner(0.02);
  GameObject* bat = Body("PF Bat - Black");
  auto* flyer = bat->GetComponent<MonsterFlyingController>();
  auto* pm = bat->GetComponent<PixelMonster>();
  bat->transform().localPosition = {0, 5, -3};
  flyer->SetIsDead(true);
  EXPECT_EQ(flyer->rb2d->gravityScale, 1);
  EXPECT_FALSE(bat->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(pm->fx->activeSelf());
  EXPECT_TRUE(pm->animator->GetBool("IsDead"));
  runner.RunFor(0.5);
  const float fallen = bat->transform().position().y;
  EXPECT_LT(fallen, 4);

  flyer->SetIsDead(false);
  EXPECT_EQ(flyer->rb2d->gravityScale, 0);
  EXPECT_TRUE(bat->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_TRUE(pm->fx->activeSelf());
  // Taking gravity away does not by itself stop a falling body, so its speed is cleared before the
  // height is compared.
  flyer->rb2d->SetVelocity({0, 0});
  runner.RunFor(0.5);
  EXPECT_FLOAT_EQ(bat->transform().position().y, fallen);
}

TEST(MonsterBodies, AWalkerSentRightTurnsAtOnceAndIsDestroyedThreeSecondsLater) {
  engine::Runner runner(0.1);
  GameObject* zombie = Body("PF Zombie - A");
  auto* walker = zombie->GetComponent<MonsterController>();
  walker->SetIsOnTrigger(MonsterMover::kWalkLeft, false);
  runner.Frames(5);
  ASSERT_LT(walker->rb2d->velocity().x, 0);

  walker->SetIsOnTrigger(MonsterMover::kWalkRight, true);
  // The old speed is dropped inside the call, before a frame runs, and the next step already moves
  // the body right.
  EXPECT_EQ(walker->rb2d->velocity().x, 0);
  runner.Step();
  EXPECT_GT(walker->rb2d->velocity().x, 0);
  EXPECT_EQ(zombie->GetComponent<PixelMonster>()->GetFacing(), 1);
  engine::Handle<GameObject> handle = zombie->handle();
  // With the step above this makes 28 frames of 0.1 s, or 2.8 s; three more reach 3.1 s, past the
  // limit of 3.
  runner.Frames(27);
  EXPECT_TRUE(handle);
  runner.Frames(3);
  EXPECT_FALSE(handle);
}

TEST(MonsterBodies, AStandingBodysBlendSlidesToZeroAtTwoPerSecond) {
  engine::Runner runner(0.05);
  auto* walker = Body("PF Slime - Green")->GetComponent<MonsterController>();
  PixelMonster* pm = walker->GetPixelMonster();
  pm->SetMovingBlend(1);
  ASSERT_EQ(walker->isOnTrigger, MonsterMover::kStand);
  // Five frames of 0.05 s at 2 per second take off 0.5. The next five must end on exactly 0,
  // without passing it.
  runner.Frames(5);
  EXPECT_NEAR(pm->GetMovingBlend(), 0.5f, 1e-5f);
  EXPECT_NEAR(pm->animator->GetFloat("MovingBlend"), 0.5f, 1e-5f);
  runner.Frames(5);
  EXPECT_EQ(pm->GetMovingBlend(), 0);
}

}  // namespace
