/*
 * Follows a body on the main field from the hit that kills it to its end: a delayed flinch, the
 * payout, then parking for a conveyor slime or destruction for a tide clone. The fixture loads the
 * main scene, lets the first second pass and supplies either a revived slime or a fresh clone.
 * Kill() hands the body's own PixelMonster fields to the field's kill routine, after which a test
 * runs time forward and compares gold, records and reported numbers with values taken before the
 * hit. The season table at the end needs no field and calls its function directly.
 */
#include <string>
#include <vector>

#include "core/world/FieldFixture.h"
#include "core/world/MonsterController.h"
#include "core/world/SeasonRolls.h"
#include "platform/engine/ParticleSystem.h"

namespace {

using Kind = fieldviews::RewardKind;
using Number = ReportLog::Number;

// Notes whether its object (a body's cube effect) was shown, and whether its
// particles had played by the time the body went.
struct EffectProbe : engine::Component {
  // Points into the fixture, because the probe goes with its body before the test reads the
  // result. Both pointers must be set before the first enable, as neither callback checks for
  // null.
  bool* shown = nullptr;
  bool* played = nullptr;
  void OnEnable() override { *shown = true; }
  void OnDisable() override { *played = gameObject().GetComponent<engine::ParticleSystem>()->playCount() > 0; }
};

class KillPath : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    LoadMain();
    runner.RunFor(1.0);  // the start-up's production recalculation has written its total
    // Emptied so that tests can compare the whole list, or its length, with what a single kill
    // reports.
    reports.numbers.clear();
  }
  // A conveyor slime standing on the field ahead of the hero.
  engine::GameObject& PlacedSlime() {
    engine::GameObject& slime = Slime(0);
    slime.SetActive(true);
    slime.transform().localPosition = {30, 0, -3.1f};
    // Reviving makes a killed slime killable again, which lets a test call this helper twice on
    // the same body.
    ReviveMonster(slime, 2001, 0, false);
    return slime;
  }
  // One clone of a tide of the species, its cube effect watched.
  engine::GameObject& TideClone(int id) {
    Conveyor().StartAnger(id, 0, 1);
    // Relies on the new clone being the conveyor's last child, so it is read straight after
    // StartAnger().
    engine::GameObject* clone = Conveyor().gameObject().children().back().get();
    if (engine::GameObject* cube = clone->FindChild("Cube Effect")) {
      auto* probe = cube->AddComponent<EffectProbe>();
      probe->shown = &cubeShown;
      probe->played = &cubePlayed;
    }
    return *clone;
  }
  // Reads the flag at the moment of the hit, so a test can change it on the body beforehand. The
  // result is true when the kill starts and false when the body is already dying.
  bool Kill(engine::GameObject& body) {
    const PixelMonster& pm = *body.GetComponent<PixelMonster>();
    return Field().KillMonster(&body, pm.MonsterID, pm.MonsterIdx, body.transform().position(), pm.Flag);
  }
  double Rage() const { return Save().GetGameData(GameDataType::MinGameAngerValue); }

  bool cubeShown = false;
  bool cubePlayed = false;
};

// The checks at 0.30, 0.35 and 0.45 s enclose the two delays of 0.33 and 0.43 s, with at least
// 0.02 s to spare for frame steps.
TEST_F(KillPath, ASlimeFlinchesAfter033SecondsAndPaysAndIsParkedAfter043) {
  engine::GameObject& slime = PlacedSlime();
  auto* walker = slime.GetComponent<MonsterController>();
  const double gold = Gold();
  const double exp = Save().PlayerExp;
  const double rage = Rage();
  ASSERT_TRUE(Kill(slime));
  EXPECT_EQ(slime.GetComponent<PixelMonster>()->HP, 0);

  runner.RunFor(0.3);
  EXPECT_EQ(walker->isOnTrigger, MonsterMover::kWalkLeft);
  runner.RunFor(0.05);  // 0.35 s: flinched and stopped, nothing paid yet
  EXPECT_EQ(walker->isOnTrigger, MonsterMover::kStand);
  // The animator may already have consumed the trigger and entered the state, so either sign of
  // the flinch counts.
  EXPECT_TRUE(walker->GetPixelMonster()->animator->IsTriggerSet("InjuredFront") ||
              walker->GetPixelMonster()->animator->GetCurrentStateName(0) == "Injured");
  EXPECT_EQ(Gold(), gold);
  runner.RunFor(0.1);  // 0.45 s: paid and parked
  // No production yet: a kill is worth its floor of 1 gold; a slime of form 0 gives 1 experience.
  EXPECT_EQ(Gold(), gold + 1);
  EXPECT_EQ(Save().PlayerExp, exp + 1);
  EXPECT_EQ(Rage(), rage + 3);
  EXPECT_EQ(user->GetMonsterDataByID(2001)->K, 1);
  EXPECT_EQ(user->GetMonsterDataByID(2001)->LCO, 1);
  // Compares the full list, so an extra reward or a changed order fails as well as a wrong amount.
  EXPECT_EQ(reports.numbers, (std::vector<Number>{{1, Kind::Gold}, {1, Kind::Exp}, {3, Kind::Rage}}));
  EXPECT_EQ(slime.transform().localPosition.x, MonsterControl::kParkedX);
  EXPECT_FLOAT_EQ(slime.transform().position().z, -3.1f);
  EXPECT_FALSE(slime.activeSelf());
  EXPECT_TRUE(walker->GetIsDead());
  EXPECT_FALSE(slime.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(ClipsPlayed().back(), ClipPath(AudioClipType::Hitthemonster6));
}

TEST_F(KillPath, ABodyHitTwiceWithinItsKillWindowPaysOnce) {
  engine::GameObject& slime = PlacedSlime();
  const double gold = Gold();
  ASSERT_TRUE(Kill(slime));
  // Still before the payout at 0.43 s. A second routine started here would have paid by the end of
  // the next run, giving 2 gold and six numbers instead of three.
  runner.RunFor(0.2);
  EXPECT_FALSE(Kill(slime));
  EXPECT_EQ(slime.GetComponent<PixelMonster>()->HP, 0) << "the second touch takes nothing";
  runner.RunFor(1.0);
  EXPECT_EQ(Gold(), gold + 1);
  EXPECT_EQ(user->GetMonsterDataByID(2001)->K, 1);
  EXPECT_EQ(reports.numbers.size(), 3u);

  // Reused by the conveyor, it can die again.
  PlacedSlime();
  EXPECT_TRUE(Kill(slime));
}

TEST_F(KillPath, AMimicOfATidePaysThirtySecondsOfProductionAndIsDestroyed) {
  // Thirty seconds at 100 a second make the 3000 expected below.
  Save().BuildingsProduceSum = 100;
  engine::GameObject& mimic = TideClone(2010);
  // The body is destroyed during the run, so afterwards only the handle may be asked about it.
  engine::Handle<engine::GameObject> handle = mimic.handle();
  const double gold = Gold();
  ASSERT_TRUE(Kill(mimic));
  runner.RunFor(0.45);
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_EQ(user->GetMonsterDataByID(2010)->LCO, 0) << "paid from source 99";
  EXPECT_EQ(reports.numbers.front(), (Number{3000, Kind::Gold}));
  EXPECT_TRUE(cubeShown);
  EXPECT_TRUE(cubePlayed);
  EXPECT_EQ(ClipsPlayed().back(), ClipPath(AudioClipType::Thetreasurechestmonsterwashitanddidnotexplode));
  EXPECT_FALSE(handle) << "a tide clone is destroyed, not parked";
}

TEST_F(KillPath, AMimicWithTheFlagIsPaidLikeAnyOtherSpecies) {
  Save().BuildingsProduceSum = 100;
  engine::GameObject& mimic = TideClone(2010);
  mimic.GetComponent<PixelMonster>()->Flag = true;
  const double gold = Gold();
  const double worth = user->GetMonstersProduce(2010, 0);  // no gold card yet: factor 1
  ASSERT_TRUE(Kill(mimic));
  runner.RunFor(0.45);
  EXPECT_EQ(Gold(), gold + worth);
  // Keeps the test meaningful: if the ordinary worth were also 3000, the gold check could not tell
  // the two payouts apart.
  EXPECT_NE(worth, 3000);
  EXPECT_FALSE(cubeShown);
  EXPECT_EQ(ClipsPlayed().back(), ClipPath(AudioClipType::Hitthemonster6));
}

TEST_F(KillPath, TheAutoBattleBankShowsANumberOnlyWhenItGrows) {
  // The pass without the node comes first because the purchase is not undone between passes.
  for (bool bankGrows : {false, true}) {
    SCOPED_TRACE(bankGrows ? "node 7033 bought" : "without node 7033");
    if (bankGrows) user->GetInheritDatasByID(7033)->S = InfoState::B;
    reports.numbers.clear();
    const double bank = Save().GetGameData(GameDataType::GameAutoBattleSecondTime);
    Kill(PlacedSlime());
    runner.RunFor(0.5);
    EXPECT_NEAR(Save().GetGameData(GameDataType::GameAutoBattleSecondTime), bank + (bankGrows ? 0.1 : 0), 1e-9);
    int autoBattleNumbers = 0;
    // Each comparison adds 0 or 1, so the sum counts the bank's entries among the other rewards.
    for (const Number& n : reports.numbers) autoBattleNumbers += n.kind == Kind::AutoBattle;
    EXPECT_EQ(autoBattleNumbers, bankGrows ? 1 : 0);
  }
}

TEST(KillSeasonRolls, EachSpeciesAndFormRollsItsSeasonsInOrder) {
  struct Case {
    int id, idx;
    std::vector<int> seasons;
  };
  // Order counts in the comparison. Species 2002 gives three seasons at form 0, and form 3 appends
  // 10035 to the same three.
  const Case cases[] = {
      {2001, 2, {}},                              // the slime rolls nothing
      {2002, 0, {10007, 10021, 10024}},           // form 0: Children's Day and the species' own
      {2002, 3, {10007, 10021, 10024, 10035}},    // a zombie of form 3
      {2003, 3, {10007, 10025, 10026}},           // no season for form 3
      {2005, 1, {10007, 10029, 10030, 10040}},
      {2009, 2, {10007, 10032}},
      {2010, 1, {10007}},
  };
  for (const Case& c : cases) EXPECT_EQ(KillSeasons(c.id, c.idx), c.seasons) << c.id << " form " << c.idx;
}

}  // namespace
