// The pair and the course: taps and pushes, the death, the chain of obstacles with its
// points, moving and spinning parts, coins, the clean-up and the followers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arcade/TwinBallsFixture.h"
#include "arcade/twinballs/Followers.h"
#include "arcade/twinballs/ObstacleController.h"
#include "arcade/twinballs/ObstacleParts.h"
#include "arcade/twinballs/TwinBallsTemplates.h"
#include "arcade/twinballs/Utilities.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

namespace Gyrolet {
namespace {

using engine::GameObject;

// Plays runs over courses built for each test and checks what the pair, the obstacles, the coins
// and the followers do frame by frame. A test normally describes its course first, loads the
// scene, starts the run, and then steps or waits for a condition with a frame limit. The course
// has to be described before loading, because it is put in place during the scene's build. Once a
// death removes the pair, helpers that reach into it can no longer be used, so tests look for a
// null pair or a changed game state instead.
const ObstacleShape kOpen{"Open", {}, {}};
// The wall spans x from -6 to 6, so a pair falling at x = -1.63 must hit it.
const ObstacleShape kFloor{"Floor", {{"Floor", ObstaclePiece::Kind::Wall, {0, 0, 0}, {12, 0.6f, 1}}}, {}};

// Every obstacle root standing now, in the order they were made.
std::vector<GameObject*> Obstacles() {
  // Only roots are searched. Those marked destroyed are skipped because they may stay listed until
  // the frame ends.
  std::vector<GameObject*> found;
  for (GameObject* root : engine::SceneManager::RootObjects())
    if (!root->IsDestroyed() && root->GetComponent<ObstacleController>()) found.push_back(root);
  return found;
}

class TwinBallsCourse : public TwinBallsTest {
 protected:
  // The scene's course replaced: the first obstacle and the templates drawn after it.
  void Course(ObstacleShape first, std::vector<ObstacleShape> drawn, engine::Vector3 firstAt = {0, kFirstObstacleY, 0}) {
    // Captures by value, since this runs during the later scene load, when the arguments of Course
    // are gone.
    customize = [=] {
      // Removed immediately rather than at the frame's end, so the scene's gate never wakes and
      // the first obstacle of the test is the first one counted.
      if (GameObject* gate = GameObject::Find("Obstacle Gate")) engine::DestroyImmediate(gate);
      engine::Instantiate(ObstacleTemplate(first), firstAt, engine::Quaternion::Identity());
      std::vector<engine::ObjectBuilder> templates;
      for (const ObstacleShape& shape : drawn) templates.push_back(ObstacleTemplate(shape));
      // Replaces the list before the manager wakes, because it builds its drawing order from the
      // list's size at that moment.
      GameObject::Find("ObstacleManager")->GetComponent<ObstacleManager>()->obstacleList = templates;
    };
  }
  static engine::Rigidbody& Body() { return *Pair()->body.get(); }
  // Holds the pair still where it is put.
  static void Hold(engine::Vector3 at) {
    // Gravity and speed both go, since either one would carry the pair away from its place in the
    // next physics step.
    Body().useGravity = false;
    Body().SetVelocity({});
    Pair()->transform().SetPosition(at);
  }
};

TEST_F(TwinBallsCourse, ATapBeforeTheRunOrAtOrAboveTheDesignsHeightDoesNothingNotEvenTheJump) {
  Load();
  Tap();
  runner.Step();
  EXPECT_EQ(PlaysOf("jump"), 0);
  EXPECT_EQ(Body().velocity(), (engine::Vector3{}));
  Play();
  // The offset 0 tests the limit itself: a tap exactly at the design's height is refused just like
  // one above it.
  for (float above : {0.0f, 0.5f}) {
    Hold({-1.63f, Pair()->originPosY + above, 0});
    Tap();
    runner.Step();
    EXPECT_EQ(PlaysOf("jump"), 0) << above;
    EXPECT_EQ(Body().velocity(), (engine::Vector3{})) << above;
  }
  EXPECT_EQ(Pair()->originPosY, kDesignHeight) << "the design's own height, before the pair was placed";
}

TEST_F(TwinBallsCourse, APushSetsOneFramesSpeedUpAndHoldsGravityOffForATenthOfASecondFromEachTap) {
  Load();
  Play();
  // The pair is falling by now, so finding exactly the push speed afterwards shows that a push
  // replaces the speed and does not add to it.
  runner.RunFor(0.2);
  // 200 / 30 gives about 6.67 units a second.
  const float push = 200.0f / 30;  // moveSpeed x the frame's length
  Tap();
  runner.Step();
  EXPECT_EQ(PlaysOf("jump"), 1);
  EXPECT_NEAR(Body().velocity().y, push, 1e-4);
  EXPECT_FALSE(Body().useGravity);
  runner.Step();
  Tap();  // a second push before the first one's tenth is over
  runner.Step();
  EXPECT_NEAR(Body().velocity().y, push, 1e-4) << "no gravity meanwhile, and set again";
  EXPECT_FALSE(Body().useGravity);
  runner.Step();  // a tenth after the first tap: gravity is back
  // The taps are seen in frames 1 and 3, and this is frame 4, 3/30 of a second after the first.
  // The first tap's timer restores gravity although the second push is only one frame old.
  EXPECT_TRUE(Body().useGravity);
  EXPECT_EQ(PlaysOf("jump"), 2);
}

TEST_F(TwinBallsCourse, BothBallsTouchingInOneStepMakeOneDeathAndOneReport) {
  Course(kOpen, {kOpen});
  // Wraps the step that Course has just stored. It is copied into the capture because the
  // assignment replaces the original, and without calling it the course would be lost.
  customize = [previous = customize] {
    previous();
    engine::Instantiate(ObstacleTemplate(kFloor), {0, -50, 0}, engine::Quaternion::Identity());
  };
  Load();
  Play();
  int died = 0, overs = 0;
  // The events are static and outlive the test, while these handlers refer to its local counters,
  // so both are removed under the same key at the end.
  PlayerController::PlayerDied.Add(this, [&] { ++died; });
  GameManager::GameStateChanged.Add(this, [&](GameState now, GameState) { overs += now == GameState::GameOver; });
  // The count carries over from earlier runs, so only its increase is compared.
  const int runs = GameManager::GameCount;
  // The angle has to be level, or one ball would touch the floor before the other and the double
  // contact would not be tested.
  Pair()->alpha = 0;
  Pair()->transform().localEulerAngles = {};
  Hold({-1.63f, -50, 0});  // level: both balls in the floor at once
  runner.RunFor(1.0);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(GameManager::GameCount, runs + 1);
  EXPECT_EQ(Pair(), nullptr) << "the pair is gone";
  PlayerController::PlayerDied.Remove(this);
  GameManager::GameStateChanged.Remove(this);
}

TEST_F(TwinBallsCourse, NewObstaclesStandOnTheCoursesAxisBelowTheOneThatMadeThem) {
  // The first obstacle is put off the axis, at x = 3 and z = 2, so a new one that copied its place
  // would be told apart from one set on the axis.
  Course(kOpen, {kOpen}, {3, kFirstObstacleY, 2});
  Load();
  Play();
  ASSERT_TRUE(runner.RunUntil([] { return Obstacles().size() == 2; }, 300));
  EXPECT_LT(PairY(), kFirstObstacleY + kCheckAbove) << "made once the pair fell below the check marker";
  // With the line above, this pins the moment: the obstacle appears within one unit of the pair
  // passing the marker.
  EXPECT_GT(PairY(), kFirstObstacleY + kCheckAbove - 1);
  const engine::Vector3 next = Obstacles()[1]->transform().position();
  EXPECT_EQ(next, (engine::Vector3{0, kFirstObstacleY - kObstacleSpacing, 0}));
}

TEST_F(TwinBallsCourse, APointIsPaidOnceEvenWhenThePairRisesBackAboveTheMarker) {
  Course(kOpen, {kOpen});
  Load();
  Play();
  ASSERT_TRUE(runner.RunUntil([] { return Score().Score == 1; }, 300));
  EXPECT_LT(PairY(), kFirstObstacleY - kPointBelow);
  EXPECT_EQ(PlaysOf("unlock"), 1);
  // Lifts the pair above the marker to make it cross a second time.
  Pair()->transform().SetPosition({-1.63f, kFirstObstacleY + 2, 0});
  runner.Step();
  // Waits until the pair is half a unit past the marker, so a second payment would already have
  // been made.
  ASSERT_TRUE(runner.RunUntil([] { return PairY() < kFirstObstacleY - kPointBelow - 0.5f; }, 300));
  EXPECT_EQ(Score().Score, 1);
  ASSERT_TRUE(runner.RunUntil([] { return Score().Score == 2; }, 300)) << "the next obstacle pays its own";
}

TEST_F(TwinBallsCourse, OnceThePairIsGoneNothingSpawnsOrPays) {
  Course(kFloor, {kOpen});
  Load();
  Play();
  // The floor stands above its own point marker, so the pair dies before it can earn anything.
  ASSERT_TRUE(runner.RunUntil([] { return Pair() == nullptr; }, 300));
  // Counted after the death, so an obstacle made during the fall does not matter.
  const std::size_t standing = Obstacles().size();
  runner.RunFor(2);
  EXPECT_EQ(Obstacles().size(), standing);
  EXPECT_EQ(Score().Score, 0);
}

TEST_F(TwinBallsCourse, TheOrderDrawsTheSecondEntryFirstThenEachTemplateOncePerPass) {
  auto build = [](std::size_t count) {
    // Created inactive, so that the component does not wake before its list has been filled.
    GameObject* object = GameObject::Create("ObstacleManager", nullptr, false);
    auto* order = object->AddComponent<ObstacleManager>();
    order->obstacleList.assign(count, [](GameObject* parent) { return GameObject::Create("Piece", parent); });
    object->SetActive(true);  // it wakes with its list
    return order;
  };
  engine::Random::Seed(5);
  ObstacleManager* order = build(4);
  // A copy, because drawing may reshuffle the manager's own list while the expected values are
  // still needed.
  const std::vector<int> first = order->indexList;
  ASSERT_EQ(first.size(), 4u);
  // Drawing starts from entry 1, so the first pass gives three indices and leaves out entry 0.
  // From then on each four draws hold every index once, which the sorted comparison shows.
  EXPECT_EQ(order->GetIndexOfObstacleList(), first[1]);
  EXPECT_EQ(order->GetIndexOfObstacleList(), first[2]);
  EXPECT_EQ(order->GetIndexOfObstacleList(), first[3]);
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(order->GetIndexOfObstacleList());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3})) << pass;
  }
  engine::DestroyImmediate(&order->gameObject());
  ObstacleManager* single = build(1);
  // With one template the next entry is always past the end, so the order has to begin again at 0
  // on every draw.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(single->GetIndexOfObstacleList(), 0);
  // The shuffle swaps from the front with an entry drawn from there to the end.
  engine::Random::ScriptInts({2, 1, 2});
  // Starting from 0, 1, 2, the first draw swaps places 0 and 2 and gives 2, 1, 0; the draws 1 and
  // 2 then swap places 1 and 2 with themselves.
  EXPECT_EQ(Utilities::GenerateShuffleIndices(3), (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(Utilities::GenerateShuffleIndices(0).empty());
}

TEST_F(TwinBallsCourse, AMovingPartTurnsBackOnTouchingAPieceAndWithALimitHeadsBackAfterItsDelay) {
  for (float delay : {0.5f, 0.0f}) {
    // The wall's left edge is at 2 - 1 = 1 and the slider's right edge at -0.6 + 0.5 = -0.1, which
    // makes the gap of 1.1.
    const ObstacleShape pistons{"Pistons",
                                {{"Wall", ObstaclePiece::Kind::Wall, {2, 0, 0}, {2, 0.6f, 1}},
                                 {"Slider", ObstaclePiece::Kind::Slider, {-0.6f, 0, 0}, {1, 0.6f, 1}, 0, 100, delay}},
                                {}};
    GameObject* obstacle = engine::Instantiate(ObstacleTemplate(pistons), {0, -100, 0}, engine::Quaternion::Identity());
    auto* part = obstacle->FindChild("Slider")->GetComponent<MoveObstacle>();
    const double start = engine::Time::time();
    runner.Step();
    EXPECT_EQ(part->moveDir.x, 1);
    // The limit is on exactly when the delay is above 0.
    EXPECT_FALSE(part->isLimit != (delay > 0));
    // 2 units a second (100 x the fixed step): the gap of 1.1 closes after 0.55 s.
    ASSERT_TRUE(runner.RunUntil([&] { return part->moveDir.x < 0; }, 60));
    EXPECT_NEAR(engine::Time::time() - start, 0.55 + 1.0 / 30, 0.07);
    // The delay of 0.5 is caught between two looks, at 0.45 and at 0.55 seconds after the turn.
    // Without a delay the part is still heading away at both.
    runner.RunFor(0.45);
    EXPECT_EQ(part->moveDir.x, -1);
    runner.RunFor(0.1);
    EXPECT_EQ(part->moveDir.x, delay > 0 ? 1 : -1) << delay;
    // The next round builds in the same place, so these pieces must be gone before they can touch
    // the new ones.
    engine::DestroyImmediate(obstacle);
  }
}

TEST_F(TwinBallsCourse, SpinningPartsTurnAboutZEachFrameOneWayOrTheOther) {
  const ObstacleShape spinners{"Spinners",
                               {{"Left", ObstaclePiece::Kind::Spinner, {-3, 0, 0}, {2, 0.6f, 1}, 0, 2, 0},
                                {"Right", ObstaclePiece::Kind::Spinner, {3, 0, 0}, {2, 0.6f, 1}, 1, 2, 0}},
                               {}};
  GameObject* obstacle = engine::Instantiate(ObstacleTemplate(spinners), {0, -100, 0}, engine::Quaternion::Identity());
  runner.Frames(11);  // ten updates after the first frame's start... and the first
  EXPECT_NEAR(obstacle->FindChild("Left")->transform().eulerAngles().z, 22, 1e-3);
  // Both parts turn 2 degrees a frame, 22 in 11 frames. The other direction reads as 338, because
  // angles are reported from 0 up to 360.
  EXPECT_NEAR(obstacle->FindChild("Right")->transform().eulerAngles().z, 360 - 22, 1e-3);
  // 181 frames of 2 degrees make 362, just over a turn, so an angle that did not start again would
  // exceed the limit below.
  runner.Frames(170);  // past a whole turn: the angle starts again from 0
  EXPECT_LT(obstacle->FindChild("Left")->GetComponent<RotateObstacle>()->alpha, 360);
}

TEST_F(TwinBallsCourse, AnEighthCoinInOneStepIsPaidWithoutItsSound) {
  Load();
  const engine::Vector3 ball = Pair()->gameObject().FindChild("Ball A")->transform().position();
  // All eight coins lie on one ball, so they are picked up in the same step and compete for the
  // sounds; seven play and the eighth is only paid.
  for (int i = 0; i < 8; ++i) engine::Instantiate(CoinTemplate(), ball, engine::Quaternion::Identity());
  engine::AudioLog::Clear();
  runner.Step();
  EXPECT_EQ(CoinManager::Instance->Coins, 8);
  EXPECT_EQ(PlaysOf("coin"), 7);
  // Picked coins are removed by the end of a frame, so the roots are read one step later.
  runner.Step();
  const auto roots = engine::SceneManager::RootObjects();
  EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](GameObject* o) { return o->name() == "Coin"; }), 0)
      << "picked coins are gone";
}

TEST_F(TwinBallsCourse, TheCleanUpRemovesPassedObstaclesWholeWithTheirCoinsAndGoesWithThePair) {
  Course(GateShape(), {kOpen});
  Load();
  Play();
  const engine::Handle<GameObject> coin = GameObject::Find("Obstacle Gate/Coin")->handle();
  GameObject* cleaner = GameObject::Find("ObstacleCleaner");
  // The cleaner's height over the pair at the start. Taking it away from the later height leaves
  // only how far the cleaner has fallen behind.
  const float above = cleaner->transform().position().y - PairY();
  ASSERT_TRUE(runner.RunUntil([] { return GameObject::Find("Obstacle Gate") == nullptr; }, 400));
  EXPECT_NEAR(cleaner->transform().position().y, kFirstObstacleY, 1.0) << "once the clean-up reached it";
  EXPECT_FALSE(coin) << "the gate's coin went with it";
  const float lag = cleaner->transform().position().y - PairY() - above;
  EXPECT_GT(lag, 0) << "it follows the falling pair smoothly, a little behind";
  EXPECT_LT(lag, 3);
  Pair()->Die();
  runner.Frames(3);
  EXPECT_EQ(GameObject::Find("ObstacleCleaner"), nullptr) << "followers go with the pair";
}

TEST_F(TwinBallsCourse, TheCameraSitsOnThePairDuringTheRunAndStaysAfterIt) {
  // The floor is at -20, far enough down for the 20 measured frames to pass before the pair hits
  // it.
  Course(kFloor, {kOpen}, {0, -20, 0});
  Load();
  runner.RunFor(0.2);  // the camera took the pair
  GameObject* camera = GameObject::Find(engine::Camera::kMainCameraName);
  const float distance = camera->transform().position().y - PairY();
  Play();
  for (int frame = 0; frame < 20; ++frame) {
    runner.Step();
    // The offset is tested after each frame with almost no tolerance, so a camera that eased after
    // the pair would fail.
    EXPECT_NEAR(camera->transform().position().y - PairY(), distance, 1e-4) << frame;
  }
  ASSERT_TRUE(runner.RunUntil([] { return Flow().GetGameState() == GameState::GameOver; }, 300));
  const engine::Vector3 stays = camera->transform().position();
  runner.RunFor(1);
  EXPECT_EQ(camera->transform().position(), stays);
}

TEST_F(TwinBallsCourse, TrailsLightUpInThePairsColourAndCoinsSpinAndBob) {
  Course(kOpen, {kOpen});
  Load();
  Play();
  auto* trail = Pair()->gameObject().FindChild("Ball A")->GetComponent<engine::TrailRenderer>();
  runner.RunFor(0.3);
  // The two looks, at 0.3 and 0.5 seconds into the run, enclose the moment when the trails are
  // switched on.
  EXPECT_FALSE(trail->enabled());
  runner.RunFor(0.2);
  ASSERT_TRUE(trail->enabled());
  const engine::Color c = Pair()->mainColor;
  EXPECT_EQ(trail->startColor, (engine::Color{c.r, c.g, c.b, 1}));
  // The same colour with an alpha of 0, so the trail fades out instead of ending in an edge.
  EXPECT_EQ(trail->endColor, (engine::Color{c.r, c.g, c.b, 0}));

  // Placed 20 units to the side, out of the pair's reach, so that it is not picked up while it is
  // watched.
  GameObject* coin = engine::Instantiate(CoinTemplate(), {20, 0, 0}, engine::Quaternion::Identity());
  runner.Step();  // its first frame: the bob starts from here
  runner.RunFor(0.5);
  // The bob is 0.25 up after half a second and back at its start after a whole one.
  EXPECT_NEAR(coin->transform().position().y, 0.25f, 0.02f);
  runner.RunFor(0.5);
  EXPECT_NEAR(coin->transform().position().y, 0, 0.02f);
  EXPECT_GT(coin->transform().eulerAngles().y, 0) << "turning about the up axis";
}

TEST_F(TwinBallsCourse, TheOperationsTheFlowNeverCallsDoWhatTheySay) {
  Course(kOpen, {kOpen});
  Load();
  runner.RunFor(0.2);
  // Coins on the spots, each by the game manager's chance (0.1), once per obstacle.
  ObstacleController& first = *Obstacles()[0]->GetComponent<ObstacleController>();
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    GameObject* spot = GameObject::Create("Spot", Obstacles()[0]);
    spot->transform().localPosition = {x, 1, 0};
    first.coinPositionList.push_back(spot->handle());
  }
  // One number for each spot against the chance of 0.1: 0.1 just counts, 0.5 does not, 0.05 does.
  // Coins therefore stand at -2 and 2.
  engine::Random::ScriptFloats({0.1f, 0.5f, 0.05f});
  first.ProcessSpawnerCoins();
  // The second call must add nothing, as an obstacle fills its spots only once; extra coins would
  // show in the list below.
  first.ProcessSpawnerCoins();
  std::vector<float> coins;
  for (GameObject* root : engine::SceneManager::RootObjects())
    if (root->name() == "Coin") coins.push_back(root->transform().position().x);
  EXPECT_EQ(coins, (std::vector<float>{-2, 2}));

  // A coin flies up and into the wallet's object.
  GameObject* coin = engine::Instantiate(CoinTemplate(), {50, 5, 0}, engine::Quaternion::Identity());  // clear of the clean-up
  runner.Step();
  coin->GetComponent<CoinController>()->GoUp();
  runner.RunFor(0.6);
  // The coin is switched off and kept under the wallet's object rather than destroyed, so the
  // pointer can still be read here.
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(coin->parent(), &CoinManager::Instance->gameObject());
  EXPECT_EQ(coin->transform().position(), (engine::Vector3{}));

  // The camera shakes about where it stands and comes back; it jumps onto the pair.
  CameraController& camera = *CameraController::Instance;
  const engine::Vector3 stands = camera.transform().position();
  camera.ShakeCamera();
  runner.Step();
  EXPECT_NE(camera.transform().position(), stands);
  EXPECT_LE(Distance(camera.transform().position(), stands), camera.shakeAmount + 1e-4f);
  runner.RunFor(0.5);  // 0.1 of shake, lowered by 0.3 a second: a third of a second
  EXPECT_EQ(camera.transform().position(), stands);
  Pair()->transform().SetPosition({-1.63f, -30, 0});
  // Called with no step after the pair was moved, so the camera has to jump within the call
  // itself.
  camera.FixPosition();
  EXPECT_EQ(camera.transform().position(), Pair()->transform().position() + camera.originalDistance);

  Flow().HidePlayer();
  // Hiding only deactivates the object, so the flow still finds the pair and can show it again.
  EXPECT_FALSE(Pair()->gameObject().activeSelf());
  Flow().ShowPlayer();
  EXPECT_TRUE(Pair()->gameObject().activeSelf());
}

}  // namespace
}  // namespace Gyrolet
