/*
 * Checks the hero on the loaded field: how it swings, walks and sounds, what touching things does
 * to it, and how it is rebuilt or hidden. Input goes in through SetInputH, and the results are
 * read from the body's velocity, the animator's trigger log and the sound source. The auto-attack
 * fires on each game second and nudges the body, so tests that measure speed or count swings first
 * move past a second. Things to be touched are placed around the hero's collider, which lies 2.8
 * ahead of its body.
 */
#include <string>
#include <vector>

#include "core/world/FieldFixture.h"
#include "core/world/FieldTemplates.h"
#include "core/world/PixelCharacterController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/physics/Collider2D.h"

namespace {

class HeroTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    LoadMain();
  }
  PixelCharacterController& Controller() const { return *Hero().GetPixelCharacterController(); }
  float Speed() const { return Controller().GetRigidbody()->velocity().x; }
  // Counts the swings since the body was made, so the tests compare two readings instead of
  // expecting a fixed number.
  int Swings() const {
    int n = 0;
    for (const std::string& t : Hero().GetPixelCharacter()->animator->triggerLog()) n += t == "Attack";
    return n;
  }
  // Runs on to the frame after the next game second, so that no auto-attack
  // nudge falls into the next few frames.
  void RunPastNextSecond() {
    const int second = user->m_CurrentTimer;
    runner.RunUntil([&] { return user->m_CurrentTimer > second; });
  }
  // A fresh zombie of a tide, standing in the hero's contact area.
  engine::GameObject& ZombieInReach() {
    // A tide of one, of a species given by number; the new clone is the last of the conveyor's
    // children. 2.8 ahead is where the hero's collider sits.
    Conveyor().StartAnger(2002, 0, 1);
    engine::GameObject& zombie = *Conveyor().gameObject().children().back();
    zombie.transform().SetPosition(HeroBody().transform().position() + engine::Vector3{2.8f, 0, -3});
    return zombie;
  }
};

TEST_F(HeroTest, AutoAttackSwingsOncePerGameSecondAlsoOutsideStartGame) {
  EXPECT_GE(Swings(), 1) << "on its first frame";
  user->SetGameState(GameState::StopGame);
  EXPECT_EQ(Controller().inputH, 0);
  // Starting just after a second has changed, the 3 s below hold exactly three more changes and so
  // three swings, with none on the edge.
  RunPastNextSecond();
  const int swings = Swings();
  runner.RunFor(3.0);
  EXPECT_EQ(Swings(), swings + 3);
  EXPECT_FALSE(user->IsStartGame());
}

TEST_F(HeroTest, AtTheWalkingCapTheBlendIsExactlyHalfAndTheStepsLoopOnAfterAStop) {
  // At an acceleration of 10 the cap of 2.5 is reached after 0.25 s, so the speed is long steady
  // and can be compared exactly.
  runner.RunFor(2.0);
  EXPECT_EQ(Speed(), 2.5f);
  EXPECT_EQ(Hero().GetPixelCharacter()->GetMovingBlend(), 0.5f);
  auto* steps = HeroBody().GetComponent<engine::AudioSource>();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->clip()->path(), ClipPath(AudioClipType::Characterwalking));
  EXPECT_TRUE(steps->loop);
  EXPECT_TRUE(steps->isPlaying());

  Hero().SetInputH(0);
  runner.RunFor(2.0);
  RunPastNextSecond();  // the auto-attack's nudge of this second has died away
  runner.Frames(3);
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(Hero().GetPixelCharacter()->GetMovingBlend(), 0);
  // Standing still does not stop the sound source: the loop goes on although speed and blend are
  // 0.
  EXPECT_TRUE(steps->isPlaying());
}

// The input scales the acceleration and not the top speed, so a fifth of it takes five times as
// long to the same 2.5.
TEST_F(HeroTest, AFifthOfTheInputAcceleratesFiveTimesSlowerToTheSameCap) {
  Hero().SetInputH(0);
  runner.RunFor(2.0);
  for (float input : {1.0f, 0.2f}) {
    SCOPED_TRACE(input);
    Hero().SetInputH(0);
    runner.RunFor(1.0);
    RunPastNextSecond();
    // Clears any remaining speed so that both inputs start from exactly 0.
    Controller().GetRigidbody()->SetVelocity({0, 0});
    Hero().SetInputH(input);
    runner.Frames(6);  // 0.1 s at an acceleration of 10
    // 10 * 0.1 s gives 1.0 at full input and 0.2 at a fifth.
    EXPECT_NEAR(Speed(), input * 1.0f, 1e-4f);
    // At a fifth the acceleration is 2, which needs 1.25 s to reach the cap; 6 s is ample for
    // both.
    runner.RunFor(6.0);
    EXPECT_EQ(Speed(), 2.5f);
  }
}

TEST_F(HeroTest, BuildingTheHeroAgainKeepsItWhereItStoodWithFreshEffects) {
  runner.RunFor(1.0);
  const engine::Vector3 at = HeroBody().transform().position();
  // Done twice so that anything piling up would show: after the second rebuild there must still be
  // four effects, all on the newest body.
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    engine::GameObject* old = &HeroBody();
    Hero().InitRole();
    ASSERT_NE(&HeroBody(), old);
    EXPECT_EQ(HeroBody().transform().position(), at);
    EXPECT_EQ(Controller().GetCollider()->offset, (engine::Vector2{2.8f, 1}));
    ASSERT_EQ(Hero().GetSkillFXObj().size(), 4u);
    for (const auto& effect : Hero().GetSkillFXObj()) EXPECT_EQ(effect->parent(), &HeroBody());
    // The camera has to be handed the new body, or it would go on following the replaced one.
    EXPECT_EQ(Field().GetCameraFollow()->GetTarget(), &HeroBody());
    // The step lets the new body live for a frame, which may move it. Speed, input and position
    // are then put back, so the second rebuild is compared with the same spot.
    runner.Step();
    Controller().GetRigidbody()->SetVelocity({0, 0});
    Hero().SetInputH(0);
    HeroBody().transform().SetPosition(at);
  }
}

// Runs the same contact under each battle kind and compares what it does: whether the monster
// dies, whether the hero swings and whether an error is logged.
TEST_F(HeroTest, AMonsterContactTakesThePathOfTheBattleKind) {
  // Under the tutorial's kind the contact goes to the tutorial field, which "Main"
  // lacks: nothing dies here (the tutorial's tests kill through it), but the hero
  // still swings after it as after the field's.
  struct Case {
    BattleTypes kind;
    bool kills;
    bool swings;
    bool logsError;
  };
  const Case cases[] = {
      {BattleTypes::GameControlBattle, true, true, false},
      {BattleTypes::NoviceGameControlBattle, false, true, false},
      {BattleTypes::Battle3D, false, false, false},
      {BattleTypes::Empty, false, false, true},
      {BattleTypes::DungeonGameControlBattle, false, false, true},
      {BattleTypes::FieldGameControlBattle, false, false, true},
      {BattleTypes::TownGameControlBattle, false, false, true},
  };
  // A standing hero keeps the zombie where it was put, inside the contact area.
  Hero().SetInputH(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.kind));
    GameConfig::Instance->SetBattleType(c.kind);
    // Keeps the auto-attack's own swing out of the two frames below, so that a swing counted there
    // comes from the contact.
    RunPastNextSecond();
    const auto logged = engine::Application::State().log.size();
    const int swings = Swings();
    PixelMonster& zombie = *ZombieInReach().GetComponent<PixelMonster>();
    runner.Frames(2);
    // 10 is the zombie's full health, so the kinds that do not kill do not wound it either.
    EXPECT_EQ(zombie.HP, c.kills ? 0 : 10);
    EXPECT_EQ(zombie.IsDying(), c.kills);
    EXPECT_EQ(Swings(), swings + (c.swings ? 1 : 0)) << "the hero swings at a monster still alive";
    const auto& log = engine::Application::State().log;
    // An assertion that ends the test here, because the last entry read below has to be the one
    // this contact added.
    ASSERT_EQ(log.size(), logged + (c.logsError ? 1 : 0));
    if (c.logsError) {
      EXPECT_NE(log.back().find(std::string("battleTypes:") + std::string(engine::EnumToName(c.kind))),
                std::string::npos);
    }
    // Removed at once, so that the zombie of the next case is alone in reach.
    engine::DestroyImmediate(&zombie.gameObject());
  }
}

TEST_F(HeroTest, TheTutorialsMarkersStopTheHeroAndAdvanceTheStory) {
  struct Case {
    const char* tag;
    const char* step;
    bool stops;
  };
  for (const Case& c : {Case{"StallLogin", "V2_3", true}, Case{"GravestoneStartGame", "V3", false}}) {
    SCOPED_TRACE(c.tag);
    // Set again for each marker, because the first one stops the hero.
    Hero().SetInputH(1);
    engine::GameObject* marker = engine::GameObject::Create(c.tag);
    marker->SetTag(c.tag);
    marker->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    // 2.8 ahead and 1 up is the offset of the hero's collider, so the marker overlaps it without
    // the hero having to walk there.
    marker->transform().SetPosition(HeroBody().transform().position() + engine::Vector3{2.8f, 1, 0});
    runner.Frames(2);
    EXPECT_EQ(Controller().inputH, c.stops ? 0 : 1);
    EXPECT_EQ(reports.storySteps.back(), c.step);
    engine::DestroyImmediate(marker);
  }
  engine::GameObject* item = engine::GameObject::Create("Coin");
  item->SetTag("Item");
  item->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
  item->transform().SetPosition(HeroBody().transform().position() + engine::Vector3{2.8f, 1, 0});
  // Picking the item up destroys it, and the handle shows that by turning false.
  engine::Handle<engine::GameObject> handle = item->handle();
  runner.Frames(2);
  EXPECT_FALSE(handle) << "the hero picks up items";
}

TEST_F(HeroTest, TheFootstepLoopsStartExactlyAtTheWalkingAndTheRunningBlend) {
  // A body made straight from the template, apart from the field's hero, so that the blend has the
  // values set here and no walking changes them.
  engine::GameObject* body = engine::Instantiate(world::HeroBody("Hero"), nullptr);
  auto* look = body->GetComponent<PixelCharacter>();
  look->SetMovingBlend(0.49f);
  EXPECT_EQ(body->GetComponent<engine::AudioSource>(), nullptr);
  // The sound source is added when the blend first reaches 0.5; at 0.49 there is none. The same
  // source later changes its clip at 1.0, so the pointer taken here stays good.
  look->SetMovingBlend(0.5f);
  auto* steps = body->GetComponent<engine::AudioSource>();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->clip()->path(), ClipPath(AudioClipType::Characterwalking));
  look->SetMovingBlend(0.75f);
  EXPECT_EQ(steps->clip()->path(), ClipPath(AudioClipType::Characterwalking));
  look->SetMovingBlend(1.0f);
  EXPECT_EQ(steps->clip()->path(), ClipPath(AudioClipType::Characterrunning));
  EXPECT_TRUE(steps->isPlaying());
  EXPECT_EQ(look->animator->GetFloat("MovingBlend"), 1.0f);
}

TEST_F(HeroTest, TheChallengeHidesTheHeroClearsTheFieldAndASecondSwitchChangesNothing) {
  Conveyor().StartAnger(2002, 0, 3);
  engine::Handle<engine::GameObject> clone = Conveyor().gameObject().children().back()->handle();
  // Taken before the switch, because the new background has the same name and path and a later
  // Find would return that one.
  engine::Handle<engine::GameObject> homeBG = engine::GameObject::Find("Main Camera/BG")->handle();
  user->StartMatch(true);
  EXPECT_FALSE(HeroBody().activeSelf());
  EXPECT_EQ(Controller().inputH, 0);
  EXPECT_FALSE(Slime(0).activeSelf());
  EXPECT_EQ(Slime(0).transform().localPosition.x, MonsterControl::kParkedX);
  // The clone and the old background are looked for after a frame, while the hero and the slimes
  // have changed as soon as StartMatch returns.
  runner.Step();
  EXPECT_FALSE(clone);
  EXPECT_FALSE(homeBG) << "the challenge's background took the home one's place";
  ASSERT_NE(engine::GameObject::Find("Main Camera/BG"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Main Camera/BG")->transform().localPosition, (engine::Vector3{0, 2.79f, 20}));
  EXPECT_TRUE(Scenery().gameObject().FindChild("Grass")->activeSelf());
  const int placed = Conveyor().m_Idx;
  runner.RunFor(3.0);
  EXPECT_EQ(Conveyor().m_Idx, placed) << "the hidden hero stands, so nothing is placed";

  // Shown by hand so that a repeated switch would give itself away: if it did its work again, the
  // hero would be hidden once more.
  HeroBody().SetActive(true);
  user->StartMatch(true);
  EXPECT_TRUE(HeroBody().activeSelf()) << "the repeat did nothing";

  // Leaving the challenge undoes the switch: the hero is back and walking, and the grass is hidden
  // again.
  user->StartMatch(false);
  EXPECT_TRUE(HeroBody().activeSelf());
  EXPECT_EQ(Controller().inputH, 1);
  EXPECT_FALSE(Scenery().gameObject().FindChild("Grass")->activeSelf());
}

}  // namespace
