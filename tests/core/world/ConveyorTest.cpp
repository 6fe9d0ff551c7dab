/*
 * Checks the conveyor, which sets pooled slimes ahead of the walking hero and brings tides of
 * cloned monsters on request. Placement is driven by running frames: when the hero passes
 * m_RolePosX the next slot is filled, and m_Idx moves on. Tides come from calling StartAnger
 * directly, and their clones are then found among the conveyor's children. What a tide brings
 * depends on the save, so the tests set its tide number, unlocked forms or species before the
 * call.
 */
#include <set>
#include <vector>

#include "core/world/FieldFixture.h"
#include "core/world/MonsterController.h"
#include "platform/engine/Random.h"

namespace {

class ConveyorTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    LoadMain();
  }
  // The tide clones standing under the conveyor, in the order they were made.
  static std::vector<PixelMonster*> TideClones() {
    // Pooled slimes hang under the same parent, so MonsterAnger tells the clones apart. Children
    // already marked as destroyed may still be listed and are left out.
    std::vector<PixelMonster*> clones;
    for (const auto& child : Conveyor().gameObject().children())
      if (auto* pm = child->GetComponent<PixelMonster>(); pm && pm->MonsterAnger && !child->IsDestroyed())
        clones.push_back(pm);
    return clones;
  }
  static void ClearTides() {
    // TideClones returns its own list, so the children may change during the loop. The clones go
    // at once, which keeps the next tide's count free of them.
    for (PixelMonster* pm : TideClones()) engine::DestroyImmediate(&pm->gameObject());
  }
  float HeroX() const { return HeroBody().transform().localPosition.x; }
};

TEST_F(ConveyorTest, TheFirstSlimeStandsFifteenAheadAtOnceAndTheNextOnceTheHeroWalkedFive) {
  ASSERT_TRUE(user->IsStartGame()) << "the offline page settled a new game's short absence and closed";
  const float hx = HeroX();
  ASSERT_TRUE(Slime(0).activeSelf());
  // The tolerance covers the short way the hero has walked since the slime was placed.
  EXPECT_NEAR(Slime(0).transform().localPosition.x, hx + 15, 0.05f);
  EXPECT_FLOAT_EQ(Slime(0).transform().localPosition.z, -3.1f);
  EXPECT_EQ(Slime(0).GetComponent<MonsterController>()->isOnTrigger, MonsterMover::kWalkLeft);
  EXPECT_FLOAT_EQ(Slime(0).GetComponent<MonsterController>()->walkSpeedMax, 0.7f);
  EXPECT_NEAR(Conveyor().m_RolePosX, hx + 5, 0.05f);
  // m_Idx names the slot to be filled next, so it is 1 once slot 0 stands.
  EXPECT_EQ(Conveyor().m_Idx, 1);

  const float mark = Conveyor().m_RolePosX;
  runner.RunUntil([] { return Slime(1).activeSelf(); });
  EXPECT_GE(HeroX(), mark) << "only once the hero has passed the mark";
  // At the hero's walking cap of 2.5 a frame covers about 0.04, so 0.1 leaves room for one frame
  // past the mark but not for three.
  EXPECT_LT(HeroX(), mark + 0.1f) << "and in the frame it passed it";
}

TEST_F(ConveyorTest, TheConveyorRestsOutsideStartGame) {
  user->SetGameState(GameState::StopGame);
  Hero().SetInputH(1);  // even with the hero walking on
  const int placed = Conveyor().m_Idx;
  // Five seconds at the cap would be about 12 units, well past a mark that lies 5 ahead, so an
  // unchanged index is not for want of distance.
  runner.RunFor(5.0);
  EXPECT_EQ(Conveyor().m_Idx, placed);
}

// The index reaches 10 after the tenth slot and stays there until the next placement, which takes
// slot 0 again and leaves it at 1.
TEST_F(ConveyorTest, AfterTenPlacementsTheIndexWrapsAndSlotZeroIsReusedAlive) {
  runner.Step();
  Slime(0).GetComponent<PixelMonster>()->HP = 1000;  // it outlives the hero's pass
  ASSERT_TRUE(runner.RunUntil([] { return Conveyor().m_Idx == 10; }));
  ASSERT_TRUE(Slime(0).activeSelf());
  const float before = Slime(0).transform().localPosition.x;
  ASSERT_TRUE(runner.RunUntil([] { return Conveyor().m_Idx == 1; }));
  // Ten placements with marks 5 apart lie about 50 units further on; 40 leaves some slack while
  // still ruling out a slime that was not moved.
  EXPECT_GT(Slime(0).transform().localPosition.x, before + 40);
  EXPECT_TRUE(Slime(0).activeSelf());
}

TEST_F(ConveyorTest, TheDepthStepsTowardsTheViewerAndWrapsBackAtMinusSeven) {
  // Loading the field has already used up a depth for the first slime, so the sequence is put back
  // to its start.
  Conveyor().m_Z = MonsterControl::kDepthStart;
  std::vector<float> depths;
  // Each call steps 0.1 on before it returns, so call n gives -3.0 - 0.1 * (n + 1): -3.1 at 0 and
  // -6.9 at 38. Call 39 would reach -7.0 and gives -3.0 instead, after which the steps repeat.
  for (int step = 0; step < 41; ++step) depths.push_back(Conveyor().GetZ());
  EXPECT_FLOAT_EQ(depths[0], -3.1f);
  EXPECT_FLOAT_EQ(depths[10], -4.1f);
  EXPECT_FLOAT_EQ(depths[38], -6.9f);
  EXPECT_FLOAT_EQ(depths[39], -3.0f);
  EXPECT_FLOAT_EQ(depths[40], -3.1f);
}

TEST_F(ConveyorTest, EverySixthTideBringsTwentyGoldenMimicsThreeApartFromThirteenAhead) {
  // 12 is a multiple of six, which makes this tide a golden one. It brings its own twenty,
  // whatever count is asked for; here that is 25.
  Save().SetGameData(GameDataType::MinGameAngerNum, 12);
  const float hx = HeroBody().transform().position().x;
  // Drops the sounds of the load, so that the tide's own is the only one left to compare.
  engine::AudioLog::Clear();
  Conveyor().StartAnger(0, 0, 25);
  const std::vector<PixelMonster*> clones = TideClones();
  ASSERT_EQ(clones.size(), 20u);
  for (std::size_t n = 0; n < clones.size(); ++n) {
    EXPECT_EQ(clones[n]->MonsterID, 2010);
    EXPECT_EQ(clones[n]->MonsterIdx, 0);
    // The last of the twenty stands 13 + 3 * 19 = 70 ahead of the hero.
    EXPECT_NEAR(clones[n]->transform().position().x, hx + 13 + 3 * static_cast<float>(n), 1e-4f);
    EXPECT_TRUE(clones[n]->gameObject().activeSelf());
  }
  EXPECT_EQ(reports.banners, std::vector<int>{2010});
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Strangetidecomingsoundeffect)});
}

TEST_F(ConveyorTest, ATideTakesOnlyUnlockedFormsAndCountZeroTakesOneOfTheFirstFiveSpecies) {
  // A fixed seed makes the draws the same in every run, so the sets collected below do not vary.
  engine::Random::Seed(17);
  for (int form = 0; form < 4; ++form)
    user->GetMonsterStatisticsDataByID(2002, form)->S = form < 2 ? InfoState::U : InfoState::N;
  std::set<int> forms;
  for (int tide = 0; tide < 12; ++tide) {
    Conveyor().StartAnger(2002, 3, 10);
    for (PixelMonster* pm : TideClones()) forms.insert(pm->MonsterIdx);
    EXPECT_EQ(TideClones().size(), 10u);
    ClearTides();
  }
  EXPECT_EQ(forms, (std::set<int>{0, 1}));
  EXPECT_TRUE(reports.banners.empty()) << "a chosen species is not announced";

  // 0 does not count as a sixth tide although six divides it, so the species is drawn from the
  // first five.
  Save().SetGameData(GameDataType::MinGameAngerNum, 0);
  std::set<int> species;
  for (int tide = 0; tide < 40; ++tide) {
    Conveyor().StartAnger(0, 0, 1);
    species.insert(TideClones().front()->MonsterID);
    ClearTides();
  }
  EXPECT_EQ(species, (std::set<int>{2001, 2002, 2003, 2004, 2005}));
}

TEST_F(ConveyorTest, ASaveLackingTheChosenSpeciesPositionBringsSlimes) {
  Save().MonsterDatas.erase(2010);
  // 6 would call for the golden mimics, but their entry was erased above. The slimes that take
  // their place come in the number asked for, 2, and the banner names them and not the missing
  // species.
  Save().SetGameData(GameDataType::MinGameAngerNum, 6);
  Conveyor().StartAnger(0, 0, 2);
  ASSERT_EQ(TideClones().size(), 2u);
  EXPECT_EQ(TideClones()[0]->MonsterID, 2001);
  EXPECT_EQ(reports.banners, std::vector<int>{2001});
}

}  // namespace
