// The figure on boards of the tests' own: a swipe's direction and length, the slide
// cell by cell with the boxes it pushes, what stops it, the cubes it picks up (and the
// mega cube's clearing, which cascades), and releases that are not swipes.
#include <cmath>
#include <string>
#include <vector>

#include "arcade/TessmoveFixture.h"
#include "arcade/tessmove/GameState.h"
#include "platform/physics/Physics.h"

namespace Tessmove {
namespace {

using engine::Vector3;

// Boards are drawn as rows of text: P is the figure, B a box, S a static box and a dot a free
// cell. Columns count from 0 at the left and the first string is row 0. New boxes are kept out so
// that a board after a slide can be compared exactly.
class TessmoveFigure : public TessmoveTest {
 protected:
  void SetUp() override {
    TessmoveTest::SetUp();
    Load();
    Play();
    NoNewBoxes();
  }
  // Both events are static and outlive the test, while the handlers capture its local variables by
  // reference. Left registered, they would be called in a later test with those variables gone.
  void TearDown() override {
    PlayerController::PlayerHasNewPosition.Remove(this);
    PlayerController::PlayerIsMoving.Remove(this);
  }
  static int Score() { return Flow().m_Score; }
};

// Each free cell ahead is worth one step: columns 2 and 4 are free, so the figure goes two cells.
// The first step pushes the box from 1 to 2, against the one at 3; the second pushes both.
TEST_F(TessmoveFigure, ASwipePushesTheBoxesTouchingItAndClosesTheGapCellByCell) {
  Lay({"PB.B.", "....."});
  std::vector<std::string> afterEachCell;
  PlayerController::PlayerHasNewPosition.Add(this, [&] { afterEachCell.push_back(Board()[0]); });
  EXPECT_EQ(Figure().CheckGridToMove(PlayerController::PlayerMoveDir::Left), 2);
  Swipe({3, 0, 0});
  Settle();
  // At least two, not exactly two: the event may report further positions, and the first two are
  // the ones compared.
  ASSERT_GE(afterEachCell.size(), 2u);
  EXPECT_EQ(afterEachCell[0], ".PBB.");
  EXPECT_EQ(afterEachCell[1], "..PBB");
  EXPECT_EQ(Figure().playerIndex, (engine::Vector2{2, 0}));
  EXPECT_FLOAT_EQ(Figure().transform().position().x, Cell(2, 0).transform().position().x);
}

TEST_F(TessmoveFigure, AStaticBoxStopsTheFigureAndTheBoxesItPushes) {
  struct Case {
    std::string row;
    int steps;
    std::string after;
  };
  const Case cases[] = {
      {"P.S..", 1, ".PS.."},  // a free cell before the static box
      {"PB.S.", 1, ".PBS."},  // the box stops in front of it
      {"PS...", 0, "PS..."},  // nothing to slide into
      {"PBBBB", 0, "PBBBB"},  // packed against the edge
  };
  for (const Case& c : cases) {
    Lay({c.row, "....."});
    EXPECT_EQ(Figure().CheckGridToMove(PlayerController::PlayerMoveDir::Left), c.steps) << c.row;
    // Cleared for each row, so the one push sound expected belongs to this swipe.
    engine::AudioLog::Clear();
    Swipe({3, 0, 0});
    Settle();
    EXPECT_EQ(Board()[0], c.after) << c.row;
    EXPECT_EQ(PlaysOf("pushingBoxes"), 1) << "also when the figure cannot move";
  }
}

TEST_F(TessmoveFigure, TheSwipesLengthCountsAllThreeAxesItsDirectionOnlyXAndZ) {
  Lay({".....", ".....", "..P..", ".....", "....."});
  std::vector<PlayerController::PlayerMoveDir> moves;
  PlayerController::PlayerIsMoving.Add(this, [&](PlayerController::PlayerMoveDir d) {
    // The event can come more than once in a slide. Repeats of the same direction are folded into
    // one entry, so one slide gives a size of 1.
    if (moves.empty() || moves.back() != d) moves.push_back(d);
  });
  using Dir = PlayerController::PlayerMoveDir;
  struct Case {
    Vector3 swipe;
    Dir direction;
  };
  // Equal x and z go to z, as the first two cases show. In the third the y of 5 is ignored and x
  // wins with 1 against 0.5; a negative x is Right, a positive one Left.
  const Case cases[] = {{{1, 0, 1}, Dir::Forward}, {{1, 0, -1}, Dir::Back}, {{-1, 5, 0.5f}, Dir::Right},
                        {{0.5f, 0, 0}, Dir::Left}};
  for (const Case& c : cases) {
    Lay({".....", ".....", "..P..", ".....", "....."});
    moves.clear();
    Figure().PlayerMove(c.swipe);
    Settle();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], c.direction) << c.swipe.x << "," << c.swipe.z;
  }

  // A release exactly the threshold away does nothing; a hair more slides.
  Lay({".....", ".....", "..P..", ".....", "....."});
  const engine::Vector2 pointer = OnScreen(Figure().transform().position());
  engine::DeviceInput::MovePointer(pointer);
  engine::RaycastHit hit;
  // Finds the point on the touch plane under the pointer, so that the press can be placed at a
  // known distance from where the release will land. The mask limits the ray to the plane's layer,
  // otherwise the figure could be hit first.
  ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay({pointer.x, pointer.y, 0}), hit,
                                       std::numeric_limits<float>::infinity(), 1 << Figure().touchPlaneLayer));
  const Vector3 press = hit.point - Vector3{0.15f, 0, 0.1f};
  // Measured from the rounded points and not from the offset, whose length is about 0.18: the test
  // turns on a single float step, which rounding could swallow.
  const float length = (hit.point - press).magnitude();
  // The second threshold is the next float below the length. The first pass must not slide, so the
  // figure is still in the centre for the second.
  for (float threshold : {length, std::nextafter(length, 0.0f)}) {
    moves.clear();
    Flow().touchOrDragThreshold = threshold;
    Figure().originalMousePos = press;
    Figure().touchMoved = true;
    Figure().OnTouchStateChanged(GameManager::TouchState::Exit);
    Settle();
    EXPECT_EQ(moves.empty(), threshold == length) << threshold;
    EXPECT_FALSE(Figure().touchMoved);
  }
}

TEST_F(TessmoveFigure, AReleaseOffTheTouchPlaneIsNoSwipe) {
  Lay({".....", ".....", "..P..", ".....", "....."});
  const engine::Vector2 from = OnScreen(Figure().transform().position());
  engine::DeviceInput::PressPointer(from);
  runner.Step();
  // A first drag on the plane marks the touch as moved; only then does the release off the plane
  // have a swipe to refuse.
  engine::DeviceInput::MovePointer({from.x + 200, from.y});
  runner.Step();
  engine::DeviceInput::MovePointer({from.x, 1915});  // the top of the view lies past the plane
  runner.Step();
  engine::DeviceInput::ReleasePointer();
  runner.Step();
  Settle();
  EXPECT_EQ(Figure().playerIndex, (engine::Vector2{2, 2}));
  EXPECT_TRUE(Figure().touchMoved) << "the swipe waits for a release on the plane";
}

TEST_F(TessmoveFigure, CubesScoreOneAndThreeAndABoxPushedOntoOneRemovesItUnscored) {
  Lay({"P....", ".....", "....."});
  CubeAt(BuildPointCube, 2, 0);
  runner.Step();
  Swipe({3, 0, 0});
  Settle();
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(PlaysOf("getPoint"), 1);
  EXPECT_EQ(CubesOf<PointCube>(), 0);

  Lay({"PB...", ".....", "....."});
  CubeAt(BuildPointCube, 3, 0);
  // Lies in row 2, off the path in row 0, and so must survive the swipe.
  CubeAt(BuildMegaPointCube, 4, 2);
  runner.Step();
  Swipe({3, 0, 0});
  Settle();
  // The score carries over from the first board, so an unchanged 1 means no point. The box goes
  // from column 1 to 4 and crosses the cube at 3 before the figure gets there.
  EXPECT_EQ(Score(), 1) << "the box took the cube";
  EXPECT_EQ(CubesOf<PointCube>(), 0);
  EXPECT_EQ(CubesOf<MegaPointCube>(), 1);
}

TEST_F(TessmoveFigure, AMegaCubeClearsItsRowAndColumnAndEachStaticBoxLeavesAnotherThatCascades) {
  const std::vector<std::string> board = {"P...S", ".....", ".B..B", ".S...", "....."};
  Lay(board);
  CubeAt(BuildMegaPointCube, 1, 0);
  runner.Step();
  engine::AudioLog::Clear();
  Swipe({3, 0, 0});  // over the mega cube to the static box
  Settle();
  EXPECT_EQ(Score(), 3);
  EXPECT_EQ(PlaysOf("getMegaPoint"), 1);
  EXPECT_EQ(PlaysOf("destroyBox"), 0) << "a mega cube's clearing is silent";
  // The cube at column 1 clears row 0 and column 1, but the figure still stops at column 3, the
  // last cell before where the static box stood. The box at column 4 of row 2 lies on neither line
  // and stays. Cubes left behind show as free cells.
  const std::vector<std::string> cleared = {"...P.", ".....", "....B", ".....", "....."};
  EXPECT_EQ(Board(), cleared);
  EXPECT_EQ(CubesOf<PointCube>(), 1) << "the box of column 1";
  EXPECT_EQ(CubesOf<MegaPointCube>(), 2) << "the static boxes of row 0 and column 1";

  Swipe({3, 0, 0});  // onto the mega cube the static box of row 0 left
  Settle();
  EXPECT_EQ(Score(), 6);
  EXPECT_EQ(Board()[2], ".....") << "column 4's box cleared in turn";
  // One from column 1 in the first clearing, one from column 4 in this one.
  EXPECT_EQ(CubesOf<PointCube>(), 2);
}

TEST_F(TessmoveFigure, ASwipeReleasedWhileTheFigureSlidesIsIgnored) {
  Lay({"P....", "....."});
  Figure().PlayerMove({1, 0, 0});
  runner.Step();
  // Guards the test itself: had the slide already ended, the release below would not be tested
  // against a moving figure.
  ASSERT_TRUE(Figure().IsSliding());
  Figure().originalMousePos = {};
  Figure().touchMoved = true;
  engine::DeviceInput::MovePointer(OnScreen(Figure().transform().position() + Vector3{0, 0, 3}));
  // The handler is called directly with the touch marked as moved, so the release falls in the
  // middle of the slide and not a frame or more later.
  Figure().OnTouchStateChanged(GameManager::TouchState::Exit);
  Settle();
  EXPECT_EQ(Figure().playerIndex, (engine::Vector2{4, 0})) << "one slide, to the edge";
}

}  // namespace
}  // namespace Tessmove
