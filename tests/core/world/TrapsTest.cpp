/*
 * Puts monsters beside traps of the loaded main scene, then times an attack effect and steps a
 * column of arrows. In the trap cases a tide clone or a conveyor slime is moved next to a trap, a
 * few frames let the two meet, and the monster, the trap's particles and the logs are read. Time
 * passes through the runner, so each expectation depends on the frames or seconds run before it.
 * The effect and the arrow column need no scene and build their objects by hand.
 */
#include <string>
#include <vector>

#include "core/world/ArrowMovement.h"
#include "core/world/AttackUnit.h"
#include "core/world/FieldFixture.h"
#include "core/world/MonsterController.h"
#include "core/world/Skill3001.h"
#include "platform/engine/Application.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// The field's traps, with the conveyor and the hero at rest so that only the
// monsters a test sends reach them.
class Traps : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    LoadMain();
    user->SetGameState(GameState::StopGame);
    // The pause's upload finds no server; its error is logged before a test reads the log.
    ASSERT_TRUE(runner.RunUntil([&] { return !user->IsUploading(); }));
  }
  static engine::GameObject& Trap(AttackUnitType type) {
    // The path is built from the enum's name and the result is dereferenced unchecked, so the main
    // scene must be loaded before the call.
    return *engine::GameObject::Find("GameControl/AttackUnits/AttackUnit " + std::string(engine::EnumToName(type)));
  }
  // A fresh monster of a tide of the species, walking into the trap.
  static PixelMonster& CloneInto(engine::GameObject& trap, int species) {
    Conveyor().StartAnger(species, 0, 1);
    // The new clone is picked as the conveyor's last child, so it must be read before anything
    // else is added there.
    engine::GameObject& clone = *Conveyor().gameObject().children().back();
    clone.transform().SetPosition(trap.transform().position() + engine::Vector3{0.3f, 0, -1});
    return *clone.GetComponent<PixelMonster>();
  }
  void RunToSecond(int second) {
    runner.RunUntil([&] { return user->m_CurrentTimer >= second; });
  }
};

TEST_F(Traps, AStruckTrapRestsTwentyGameSecondsAndLetsMonstersPassMeanwhile) {
  engine::GameObject& trap = Trap(AttackUnitType::IronBall);
  auto* explosion = trap.FindChild("explosion_4")->GetComponent<engine::ParticleSystem>();
  const double gold = Gold();
  // Emptied so that the last clip read below comes from this strike.
  engine::AudioLog::Clear();
  PixelMonster& first = CloneInto(trap, 2001);
  runner.Frames(3);
  // Both later waits count from this second: 5 after it falls inside the trap's rest, 20 after it
  // is the rest's end.
  const int struck = user->m_CurrentTimer;
  EXPECT_TRUE(first.IsDying());
  EXPECT_TRUE(first.GetIsDead()) << "marked dead at once";
  EXPECT_EQ(explosion->playCount(), 1);
  EXPECT_EQ(ClipsPlayed().back(), ClipPath(AudioClipType::Decorativeattacksoundeffect4));
  runner.RunFor(0.5);
  EXPECT_EQ(Gold(), gold + 1) << "paid through the field's kill path";

  RunToSecond(struck + 5);
  PixelMonster& second = CloneInto(trap, 2001);
  runner.Frames(3);
  // Health still at 10 and a play count still at 1 show that the resting trap neither hurts nor
  // bursts.
  EXPECT_EQ(second.HP, 10);
  EXPECT_FALSE(second.GetIsDead());
  EXPECT_EQ(explosion->playCount(), 1);

  RunToSecond(struck + 20);
  PixelMonster& third = CloneInto(trap, 2001);
  runner.Frames(3);
  EXPECT_TRUE(third.IsDying());
  EXPECT_EQ(explosion->playCount(), 2);
}

TEST_F(Traps, AGuidepostSendsATideCloneAwayWhichItsKillRoutineRemovesBeforeTheLateDestroy) {
  const auto logged = engine::Application::State().log.size();
  PixelMonster& zombie = CloneInto(Trap(AttackUnitType::Guidepost), 2002);
  // The handle can be asked after the clone is gone, when the reference to the monster may no
  // longer be used.
  engine::Handle<engine::GameObject> body = zombie.gameObject().handle();
  runner.Frames(3);
  EXPECT_EQ(zombie.gameObject().GetComponent<MonsterController>()->isOnTrigger, MonsterMover::kWalkRight);
  runner.RunFor(0.45);
  EXPECT_FALSE(body) << "the kill routine destroyed the clone";
  runner.RunFor(3.0);  // the destroy asked for by the trap finds nothing left
  EXPECT_EQ(engine::Application::State().log.size(), logged);
}

TEST_F(Traps, AGuidepostLeavesAConveyorSlimeToTheConveyor) {
  engine::GameObject& slime = Slime(1);
  slime.SetActive(true);
  ReviveMonster(slime, 2001, 0, false);
  slime.transform().SetPosition(Trap(AttackUnitType::Guidepost).transform().position() + engine::Vector3{0.3f, 0, -1});
  runner.Frames(3);
  EXPECT_TRUE(slime.GetComponent<PixelMonster>()->IsDying());
  runner.RunFor(4.0);
  EXPECT_FALSE(slime.activeSelf()) << "parked";
  // Each entry of the pool must still refer to a living object: the slime is only switched off, so
  // the conveyor can send it again.
  for (const auto& pooled : Conveyor().GetMonsterList()) EXPECT_TRUE(pooled);
}

TEST(AttackEffects, AnEffectPlaysAQuarterSecondAfterTheSwingAndNotAtAllWhenDisabled) {
  engine::Runner runner(0.05);
  engine::GameObject* effect = engine::GameObject::Create("ef_9_blue");
  auto* box = effect->AddComponent<engine::BoxCollider2D>();
  auto* particles = effect->AddComponent<engine::ParticleSystem>();
  auto* skill = effect->AddComponent<Skill3001>();
  EXPECT_FALSE(box->enabled()) << "the effect never hits anything";
  skill->StartSkill(false, 1);
  runner.RunFor(0.5);
  EXPECT_EQ(particles->playCount(), 0);
  skill->StartSkill(true, -1);
  // Four frames of 0.05 s make 0.2 s, short of the quarter second; the two after them reach 0.3 s,
  // past it.
  runner.Frames(4);
  EXPECT_EQ(particles->playCount(), 0);
  runner.Frames(2);
  EXPECT_EQ(particles->playCount(), 1);
  EXPECT_FALSE(particles->loop);
  EXPECT_EQ(particles->simulationSpeed, 1);
}

TEST(ArrowColumn, AColumnHasAnArrowPer25UnitsAndItsHighlightClimbsFromTheBottomToTheSecond) {
  engine::Runner runner(0.1);
  engine::GameObject* column = engine::ui::CreateUIObject("Arrows");
  engine::ui::GetRectTransform(column)->SetSizeDelta({40, 210});
  engine::Instantiate(
      [](engine::GameObject* parent) {
        engine::GameObject* image = engine::ui::CreateUIObject("Image", parent, false);
        image->AddComponent<engine::ui::Image>();
        return image;
      },
      column);
  auto* arrows = column->AddComponent<ArrowMovement>();
  const engine::Sprite normal("Arrow"), lit("ArrowLit");
  arrows->m_Arrow1 = &normal;
  arrows->m_Arrow2 = &lit;
  runner.Step();
  // A height of 210 at 25 units an arrow gives 8.4, of which the 8 whole arrows count.
  ASSERT_EQ(arrows->GetList().size(), 8u);

  // Gives the index of the lit arrow, or -1 when none is lit. A second lit arrow fails the check
  // inside, as does a lit one not scaled to 1.5.
  auto litArrow = [&] {
    int found = -1;
    for (std::size_t i = 0; i < arrows->GetList().size(); ++i) {
      engine::GameObject* arrow = arrows->GetList()[i].get();
      if (arrow->GetComponent<engine::ui::Image>()->sprite == &lit) {
        EXPECT_EQ(found, -1);
        EXPECT_EQ(arrow->transform().localScale.x, 1.5f);
        found = static_cast<int>(i);
      }
    }
    return found;
  };
  std::vector<int> highlights;
  for (int step = 0; step < 8; ++step) {
    arrows->AutoScale();
    highlights.push_back(litArrow());
  }
  // Index 7 is the bottom arrow. The highlight goes down to index 1, never lights index 0, and the
  // eighth step starts again at 7.
  EXPECT_EQ(highlights, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 7}));

  std::vector<std::size_t> counts;
  for (int step = 0; step < 3; ++step) {
    arrows->AutoMove();
    counts.push_back(arrows->GetList().size());
  }
  // From the 8 arrows at the start, a move takes the list to 7, the next back to 8, and so on in
  // turn.
  EXPECT_EQ(counts, (std::vector<std::size_t>{7, 8, 7}));
}

}  // namespace
