// The tutorial's field as "NoviceGuide" builds it: its start, the hero the story
// asks for, the monster spawner, the endless scenery, the kill path and the two
// prop flights. The story's steps and kills are recorded instead of shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/world/FieldFixture.h"
#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/NoviceGameControl.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

namespace {

using engine::GameObject;
using Kind = fieldviews::RewardKind;
using Number = ReportLog::Number;

// How far in x a follow camera stands ahead of its target.
constexpr float kCameraAhead = 1.4f;

// Adds the tutorial scene to the shared field fixture. SetUp() only registers the scene, so each
// test loads it, and the helpers that go through NoviceGameControl::Instance work only after that.
class NoviceFieldTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    engine::SceneManager::Register(startup::kNoviceGuideScene, startup::BuildNoviceGuideScene);
  }
  void TearDown() override {
    // The script belongs to the generator, not to the test object, so values left unused would
    // otherwise reach the next test that draws.
    engine::Random::ClearScript();
    FieldTest::TearDown();
  }
  // Loads the tutorial and runs its first frame.
  void LoadTutorial() {
    engine::SceneManager::LoadScene(startup::kNoviceGuideScene);
    // The first frame brings the scene in and the second is its first frame of play. The ground
    // test runs them separately to move the camera in between.
    runner.Frames(2);
  }
  static NoviceGameControl& Tutorial() { return *NoviceGameControl::Instance; }
  static NoviceMonsterControl& Spawner() { return *Tutorial().GetMonsterControl(); }
  static NoviceSceneControl& Village() { return *Tutorial().GetSceneControl(); }
  static GameObject& Camera() { return *GameObject::Find("Main Camera"); }
  static void SetCameraX(float x) {
    engine::Vector3 at = Camera().transform().position();
    at.x = x;
    Camera().transform().SetPosition(at);
  }
  // The monsters the spawner has sent, oldest first.
  static std::vector<PixelMonster*> Spawned() {
    // Children stand in the order they were added. The filter skips children that are not monsters
    // and bodies already destroyed but still listed.
    std::vector<PixelMonster*> monsters;
    for (const auto& child : Spawner().gameObject().children())
      if (auto* pm = child->GetComponent<PixelMonster>(); pm && !child->IsDestroyed()) monsters.push_back(pm);
    return monsters;
  }
  // Needs a species that really spawns: for id 0 nothing is added, and the last entry would be an
  // older monster or none at all.
  GameObject& SpawnedAt(float x, int id) {
    Spawner().AddMonster(x, id, true);
    return Spawned().back()->gameObject();
  }
  // The gold one kill of the species' first form pays, paid once outside the field.
  double GoldOfOneKill(int id) const {
    // This settles a real kill and the gold stays in the save, so call it before taking the amount
    // a test compares with.
    const double before = Gold();
    user->SettlementMonstersCoin(id, 0);
    return Gold() - before;
  }
};

TEST_F(NoviceFieldTest, TheTutorialStartsInItsOwnStateWithTheStoryOpenToTheVillageMusicAndNoHero) {
  engine::AudioLog::Clear();
  LoadTutorial();
  EXPECT_EQ(Save().IsGameState, GameState::NoviceStartGame);
  EXPECT_EQ(GameConfig::Instance->GetBattleTypes(), BattleTypes::NoviceGameControlBattle);
  const GameObject* story = GameObject::Find("UIControl/FullView/CreateView");
  ASSERT_NE(story, nullptr);
  EXPECT_TRUE(story->activeInHierarchy());
  EXPECT_FALSE(UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::WindowBg)->activeSelf())
      << "the story opens without the backdrop";
  const std::vector<SoundPlay> plays = SoundsPlayed();
  // Searched for rather than compared as a whole list, since loading the scene may play other
  // sounds too.
  EXPECT_NE(std::find(plays.begin(), plays.end(), SoundPlay{"BackgroundMusicLoop", ClipPath(AudioClipType::NoviceVillage)}),
            plays.end());
  EXPECT_EQ(Hero().GetRoleObj(), nullptr);

  // The mines pay nothing in the tutorial.
  Save().BuildingDatas.at(1001).L = 10;
  // Recalculates with the mine at level 10, so the three seconds below would show a gain if the
  // mines paid here.
  user->CalcBuildingsProduce(0);
  const double gold = Gold();
  runner.RunFor(3);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(NoviceFieldTest, TheConfirmedLookBuildsTheHeroUnarmedFacingLeftAndTheThreeCamerasJumpToIt) {
  LoadTutorial();
  std::vector<CameraFollow*> cameras = {Tutorial().m_CameraFollow.get(), Tutorial().m_CameraFollow1.get(),
                                        Tutorial().m_CameraFollow2.get()};
  for (CameraFollow* camera : cameras) {
    ASSERT_NE(camera, nullptr);
    // Moved well away first, so that the positions checked later can only come from the jump to
    // the hero.
    camera->transform().SetPosition({-50, 2.5f, -10});
  }
  // The look is chosen before the action starts, because starting it builds the body from the role
  // in use.
  user->SetRolesUse(102);
  Tutorial().SetIsAction(true);
  EXPECT_TRUE(Tutorial().GetIsAction());
  GameObject* body = Hero().GetRoleObj();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(Hero().GetPixelCharacter()->RoleID, 102);
  EXPECT_EQ(Hero().GetPixelCharacter()->facing, -1);
  EXPECT_FALSE(Hero().GetPixelCharacterController()->isAttack);
  EXPECT_FALSE(body->FindChild("Weapon Slot")->activeSelf());
  for (CameraFollow* camera : cameras) {
    EXPECT_EQ(camera->GetTarget(), body);
    // No frame has run since SetIsAction(), so a camera that merely eased towards the hero would
    // fail here.
    EXPECT_FLOAT_EQ(camera->GetX(), body->transform().position().x + kCameraAhead) << "at once, before any frame";
  }
  Tutorial().SetIsAction(false);
  EXPECT_FALSE(Tutorial().GetIsAction());
  EXPECT_EQ(Hero().GetRoleObj(), body) << "the hero stays";
}

TEST_F(NoviceFieldTest, TheSpawnerRollsOncePerWholeCameraUnitAndSpawnsFifteenPastTheLastUnitRolled) {
  LoadTutorial();
  SetCameraX(1.0f);
  Spawner().SetIsAction(true);
  // The rolls for 2 and 3 spawn (the first row, then the second, 2002); a roll of 70
  // for 4 spawns nothing; the roll for 5 draws the bat, which stays away.
  engine::Random::ScriptInts({1, 99, 99, 99, 99, 99, 1, 10, 70, 1, 99, 10});
  std::vector<int> rolledFor;
  std::vector<float> spawnedAt;
  // Dividing whole tenths makes the camera land exactly on 2, 3, 4 and 5, where adding 0.1f
  // repeatedly would drift. One frame per tenth lets each roll be seen on its own.
  for (int tenth = 10; tenth <= 59; ++tenth) {
    SetCameraX(static_cast<float>(tenth) / 10);
    const int before = Spawner().GetAddMonster();
    const std::size_t count = Spawned().size();
    runner.Frames(1);
    // The counter moves even when a roll spawns nothing, so rolls and spawns are recorded
    // separately: four rolls, two monsters.
    if (Spawner().GetAddMonster() != before) rolledFor.push_back(Spawner().GetAddMonster());
    if (Spawned().size() != count) spawnedAt.push_back(Spawned().back()->transform().position().x);
  }
  EXPECT_EQ(rolledFor, (std::vector<int>{2, 3, 4, 5}));
  const std::vector<PixelMonster*> monsters = Spawned();
  ASSERT_EQ(monsters.size(), 2u);
  EXPECT_EQ(monsters[0]->MonsterID, 2001);
  EXPECT_EQ(monsters[1]->MonsterID, 2002);
  ASSERT_EQ(spawnedAt.size(), 2u);
  // The spawn point counts from the unit rolled before this one, hence 1 + 15 and not 2 + 15. The
  // tolerance leaves room for a step taken in the frame of arrival.
  EXPECT_NEAR(spawnedAt[0], 16, 0.05) << "the roll for 2: 1 + 15";
  EXPECT_NEAR(spawnedAt[1], 17, 0.05) << "the roll for 3: 2 + 15";

  // Off, the camera's walk rolls nothing.
  Spawner().SetIsAction(false);
  // Jumps over the units 6 to 9, so a spawner that still rolled would have moved its counter on
  // from 5.
  SetCameraX(9.5f);
  runner.Frames(1);
  EXPECT_EQ(Spawner().GetAddMonster(), 5);
}

TEST_F(NoviceFieldTest, ASpawnedWalkerStandsOnTheGroundWalksLeftAndGoesAfterThirtySeconds) {
  LoadTutorial();
  GameObject& walker = SpawnedAt(20, 2001);
  const MonsterInfo& slime = *GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2001);
  // The body's origin sits at 0.55 of the species' height, which puts its feet on the ground
  // whatever its size.
  EXPECT_FLOAT_EQ(walker.transform().position().y, slime.height * 0.55f);
  EXPECT_FLOAT_EQ(walker.transform().position().z, -3.1f);
  EXPECT_TRUE(walker.CompareTag("Monster"));
  const PixelMonster& pm = *walker.GetComponent<PixelMonster>();
  EXPECT_TRUE(pm.Flag);
  EXPECT_EQ(pm.MonsterIdx, 0);
  EXPECT_EQ(pm.m_MonsterType, slime.monsterType);
  const MonsterController& legs = *walker.GetComponent<MonsterController>();
  EXPECT_EQ(legs.isOnTrigger, MonsterMover::kWalkLeft);
  EXPECT_FLOAT_EQ(legs.walkSpeedMax, 0.7f);
  EXPECT_FLOAT_EQ(legs.walkAcc, 10);
  EXPECT_FLOAT_EQ(legs.airSpeedMax, 1);
  EXPECT_FLOAT_EQ(legs.airAcc, 8);

  GameObject& bat = SpawnedAt(22, 2003);
  EXPECT_EQ(bat.GetComponent<MonsterFlyingController>()->isOnTrigger, MonsterMover::kWalkLeft);
  EXPECT_FLOAT_EQ(bat.transform().position().z, -3.2f) << "each spawn a step nearer";
  const std::size_t count = Spawned().size();
  Spawner().AddMonster(24, 0, true);
  EXPECT_EQ(Spawned().size(), count) << "species 0 spawns nothing";
  // GetY() holds the depth of the latest spawn, the bat's -3.2. A call that spawns nothing must
  // not advance it.
  EXPECT_FLOAT_EQ(Spawner().GetY(), -3.2f);

  // The walker is destroyed within this test, so from here on it is reached through a handle,
  // which turns false once it is gone.
  engine::Handle<GameObject> kept = walker.handle();
  runner.RunFor(2);
  EXPECT_LT(kept->transform().position().x, 20) << "towards the hero";
  // Together with the 2 s before, this reaches 29.8 s; the last 0.4 s goes to 30.2 s, just past
  // the lifetime.
  runner.RunFor(27.8);
  EXPECT_TRUE(kept) << "alive for 30 s";
  runner.RunFor(0.4);
  EXPECT_FALSE(kept) << "gone 30 s after it came, never killed";
}

TEST_F(NoviceFieldTest, TheGroundIsFortyTilesNamedByWholeXThatKeepAheadOfTheCameraWithThreeBackgroundPieces) {
  engine::SceneManager::LoadScene(startup::kNoviceGuideScene);
  runner.Frames(1);
  SetCameraX(-100);  // far behind the scenery, so its first frame only builds it
  runner.Frames(1);
  // A reference to the village's own list, so the checks after the long walk see its new contents
  // without fetching it again.
  const auto& tiles = Village().m_GroundList;
  ASSERT_EQ(tiles.size(), 40u);
  // Forty tiles have 39 gaps of 0.55, or 21.45 in all, which leads from -19.45 to 2.
  EXPECT_FLOAT_EQ(tiles.front()->transform().position().x, -19.45f);
  EXPECT_FLOAT_EQ(tiles.back()->transform().position().x, 2);
  for (std::size_t n = 0; n < tiles.size(); ++n) {
    const engine::Vector3 at = tiles[n]->transform().position();
    // The cast cuts towards zero, so -19.45 gives -19. With tiles only 0.55 apart, neighbours can
    // share a name: -18.9 and -18.35 both give -18, so a name does not identify a tile.
    EXPECT_EQ(tiles[n]->name(), "m_Massif" + std::to_string(static_cast<int>(at.x)));
    EXPECT_FLOAT_EQ(at.y, 0.275f);
    if (n > 0) {
      EXPECT_NEAR(at.x - tiles[n - 1]->transform().position().x, 0.55, 1e-4);
    }
  }
  EXPECT_EQ(tiles.front()->name(), "m_Massif-19");
  const auto& pieces = Village().m_BackgroundList;
  ASSERT_EQ(pieces.size(), 3u);
  // Gives -17.5, 0 and 17.5: one piece behind the origin, one on it and one ahead.
  for (std::size_t n = 0; n < 3; ++n) EXPECT_FLOAT_EQ(pieces[n]->transform().position().x, -17.5f + 17.5f * n);

  // A long walk: the scenery keeps ahead of the camera and drops what lies behind.
  for (int frame = 0; frame < 4000; ++frame) {
    // Small steps of 0.05 take the camera from -100 to 99.95, so tiles and pieces have to be
    // replaced many times over on the way.
    SetCameraX(-100 + 0.05f * frame);
    runner.Frames(1);
  }
  runner.RunFor(1.1);
  const float cx = Camera().transform().position().x;
  EXPECT_EQ(tiles.size(), 40u);
  EXPECT_GT(tiles.back()->transform().position().x - cx, 15);
  EXPECT_EQ(pieces.size(), 3u);
  EXPECT_GT(pieces.back()->transform().position().x - cx, 17.5f);
  // Besides the hidden templates, the folders hold exactly the listed pieces.
  EXPECT_EQ(Village().m_Ground->children().size(), 41u);
  EXPECT_EQ(Village().m_Background->children().size(), 4u);
}

TEST_F(NoviceFieldTest, AKillPaysTheSpeciesGoldAndCountsOneKillForTheStoryWithNoOtherReward) {
  LoadTutorial();
  // Worked out before the record, the cards and the gold are noted, because finding it pays a kill
  // of its own.
  const double each = GoldOfOneKill(2001);
  ASSERT_GT(each, 0);
  GameObject& slime = SpawnedAt(30, 2001);
  const PixelMonster& pm = *slime.GetComponent<PixelMonster>();
  // Copied by value, as are the cards below, so that the kill cannot change what it is compared
  // with.
  const MonsterData record = Save().MonsterDatas.at(2001);
  const MonsterStatisticsData cards = *user->GetMonsterStatisticsDataByID(2001, 0);
  const double exp = Save().PlayerExp;
  const double gold = Gold();
  engine::AudioLog::Clear();

  ASSERT_TRUE(Tutorial().KillMonster(&slime, 2001, 0, slime.transform().position()));
  EXPECT_FALSE(Tutorial().KillMonster(&slime, 2001, 0, slime.transform().position())) << "a second hit on the dying body";
  EXPECT_EQ(pm.HP, 0);
  runner.RunFor(0.25);
  // The body can still be touched until the flinch, which is why a second hit has to be refused by
  // the kill path.
  EXPECT_TRUE(slime.GetComponent<engine::BoxCollider2D>()->enabled());
  runner.RunFor(0.05);  // 0.3 s: the flinch
  EXPECT_FALSE(slime.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(slime.GetComponent<MonsterController>()->isOnTrigger, MonsterMover::kStand);
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Hitthemonster6)});
  EXPECT_EQ(Gold(), gold);
  runner.RunFor(0.1);  // 0.4 s: paid and counted
  EXPECT_DOUBLE_EQ(Gold(), gold + each);
  // Gold is the only entry: the experience and rage that a kill on the main field reports are
  // absent here.
  EXPECT_EQ(reports.numbers, (std::vector<Number>{{each, Kind::Gold}}));
  EXPECT_EQ(reports.storyKills, 1);
  EXPECT_TRUE(slime.GetComponent<MonsterController>()->GetIsDead());
  EXPECT_FALSE(slime.IsDestroyed()) << "the body lies until its time is up";
  EXPECT_EQ(Save().MonsterDatas.at(2001).K, record.K);
  EXPECT_DOUBLE_EQ(Save().PlayerExp, exp);
  EXPECT_EQ(user->GetMonsterStatisticsDataByID(2001, 0)->C1, cards.C1);
  EXPECT_EQ(user->GetMonsterStatisticsDataByID(2001, 0)->C2, cards.C2);
}

TEST_F(NoviceFieldTest, ABodyGoneBeforeTheRoutineResumesEndsItWithNothingPaidOrCounted) {
  LoadTutorial();
  const double gold = Gold();
  // The routine waits twice, until 0.3 s and until 0.4 s. Removing the body after 0.1 s hits the
  // first wait, and removing it after 0.3 s tests the moment around the flinch, before the payout.
  for (double goneAfter : {0.1, 0.3}) {
    SCOPED_TRACE(goneAfter);
    GameObject& slime = SpawnedAt(30, 2001);
    ASSERT_TRUE(Tutorial().KillMonster(&slime, 2001, 0, slime.transform().position()));
    runner.RunFor(goneAfter);
    // Removes the body at once rather than at the end of the frame, so the reference must not be
    // used after this. The second that follows runs well past the time of the payout.
    engine::DestroyImmediate(&slime);
    runner.RunFor(1);
  }
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(reports.numbers.empty());
  EXPECT_EQ(reports.storyKills, 0);
}

TEST_F(NoviceFieldTest, TheHerosContactKillsThroughTheTutorialsPath) {
  LoadTutorial();
  Tutorial().SetIsAction(true);
  const float heroX = Hero().GetRoleObj()->transform().position().x;
  // Placed 0.3 from the hero so that contact makes the kill, with no call from the test. Half a
  // second is enough for the routine's 0.4 s, and the story's count shows which path was taken.
  GameObject& slime = SpawnedAt(heroX + 0.3f, 2001);
  runner.RunFor(0.5);
  EXPECT_EQ(slime.GetComponent<PixelMonster>()->HP, 0);
  EXPECT_EQ(reports.storyKills, 1);
}

TEST_F(NoviceFieldTest, TheStallsBreadThenWineFlyToTheHeroAndTheStoryGoesOnTwoSecondsAfter) {
  LoadTutorial();
  Tutorial().SetIsAction(true);
  GameObject* stall = Village().m_Stall.get();
  // Both props are destroyed when their flights end, so handles are taken while they still hang on
  // the stall.
  engine::Handle<GameObject> bread = stall->FindChild("PF Village Props - Bread")->handle();
  engine::Handle<GameObject> wine = stall->FindChild("PF Village Props - Wine Bottle")->handle();
  const float wineScale = wine->transform().localScale.x;
  // Cleared once the hero is built, so that the list below holds only the sounds of the flights.
  engine::AudioLog::Clear();
  Village().StartStall();
  const std::string flight = ClipPath(AudioClipType::Foodequipmentflyingineffect);
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{flight});
  // Each flight lasts one second and the wine starts when the bread lands. The checks fall at
  // 0.95, 1.05, 1.90 and 2.05 s, just before or after a landing or during the second flight.
  runner.RunFor(0.95);
  EXPECT_NEAR(bread->transform().localPosition.x, -2.2f, 0.02f);
  EXPECT_NEAR(bread->transform().localPosition.y, 1, 0.02f);
  // An unchanged scale serves as the sign that the second flight has not begun.
  EXPECT_FLOAT_EQ(wine->transform().localScale.x, wineScale) << "the wine waits for the bread";
  runner.RunFor(0.1);
  EXPECT_FALSE(bread);
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{flight, flight}));
  runner.RunFor(0.85);
  EXPECT_TRUE(reports.storySteps.empty());
  runner.RunFor(0.15);
  EXPECT_FALSE(wine);
  EXPECT_EQ(reports.storySteps, std::vector<std::string>{"V2_4"});
}

TEST_F(NoviceFieldTest, TheSmithyHammerOfTheHeroInUseFliesArmsTheHeroAndTheStoryGoesOn) {
  LoadTutorial();
  Tutorial().SetIsAction(true);
  // The hero's body is kept through both passes, so the weapon slot is looked up once and only
  // hidden again each time.
  GameObject* weapon = Hero().GetRoleObj()->FindChild("Weapon Slot");
  GameObject* smithy = Village().m_HouseH.get();
  struct Case {
    int hero;
    const char* flies;
    const char* stays;
  };
  // Hero 101 has to come first: that pass expects the other hammer to be left in place, and the
  // pass for 102 then uses it up. By then Hammer1 is gone too, so nothing is listed as staying.
  for (const Case& c : {Case{101, "PROPS/Hammer1", "PROPS/Hammer"}, Case{102, "PROPS/Hammer", nullptr}}) {
    SCOPED_TRACE(c.hero);
    user->SetRolesUse(c.hero);
    weapon->SetActive(false);
    // The steps and the weapon are reset in each pass, so the second cannot succeed on what the
    // first left behind.
    reports.storySteps.clear();
    engine::Handle<GameObject> hammer = smithy->FindChild(c.flies)->handle();
    Village().StartHouseH();
    runner.RunFor(0.95);
    EXPECT_NEAR(hammer->transform().localPosition.x, -0.142f, 0.02f);
    // The hero is armed by the hammer's landing, not by the start of the flight: still unarmed at
    // 0.95 s, armed by 1.05 s.
    EXPECT_FALSE(weapon->activeSelf());
    runner.RunFor(0.1);
    EXPECT_FALSE(hammer);
    if (c.stays) {
      EXPECT_NE(smithy->FindChild(c.stays), nullptr);
    }
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_EQ(reports.storySteps, std::vector<std::string>{"V2_6"});
  }
}

}  // namespace
