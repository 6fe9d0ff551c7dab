// The turn after every move, on boards of the tests' own: full lines cleared into point
// cubes (and no new box), the new box's candidates and attempts, the final box beside
// the figure, the end check before the clearing, and the start boxes.
#include <algorithm>
#include <string>
#include <vector>

#include "arcade/TessmoveFixture.h"
#include "arcade/tessmove/GameState.h"

namespace Tessmove {
namespace {

using engine::Vector3;

// Notes the cell of every box of the controller's template taken out of play: the
// attempts of a placement that fail.
class AttemptProbe : public engine::Component {
 public:
  static std::vector<std::string> removed;
  void OnDisable() override {
    if (const GridUnit* cell = PlayerController::FindNeareastGrid(transform().position()))
      removed.push_back(std::to_string(cell->X()) + "," + std::to_string(cell->Y()));
  }
};
std::vector<std::string> AttemptProbe::removed;

class TessmoveTurn : public TessmoveTest {
 protected:
  static std::string CellAt(Vector3 at) {
    const GridUnit* cell = PlayerController::FindNeareastGrid(at);
    return std::to_string(cell->X()) + "," + std::to_string(cell->Y());
  }
  // Every new box an ordinary one, probed.
  static void ProbeTheBoxes() {
    Flow().staticBoxFrequency = 0;
    Flow().boxTemplate = [](engine::GameObject* parent) {
      engine::GameObject* box = BuildBox(parent);
      box->AddComponent<AttemptProbe>();
      return box;
    };
  }
  // The turn, as a finished move starts it.
  void Turn() {
    PlayerController::PlayerSnapToGrid.Raise();
    Settle();
  }
};

TEST_F(TessmoveTurn, APushThatCompletesARowPlacesNoBoxAndBreaksItIntoFivePointCubesAtTheFramesEnd) {
  Load();
  Play();
  Lay({".....",
       "..P..",
       "..B..",
       "BB.BB",
       "..S.."});
  engine::AudioLog::Clear();
  // Forward: the box ahead stops before the static box, in the row's gap.
  const int boxesBefore = static_cast<int>(Pieces().size());
  Swipe({0, 0, 2});
  ASSERT_TRUE(runner.RunUntil([] { return PlaysOf("destroyBox") > 0; }, 120));
  // The clearing ran at the end of the last frame: its five cubes stand already.
  EXPECT_EQ(CubesOf<PointCube>(), 5);
  EXPECT_EQ(PlaysOf("destroyBox"), 5);
  EXPECT_EQ(Board(), (std::vector<std::string>{".....", ".....", "..P..", ".....", "..S.."}))
      << "no new box in a turn with a full row";
  EXPECT_EQ(static_cast<int>(Pieces().size()), boxesBefore - 5 + 5 + 5) << "five breaking copies and five cubes";
  EXPECT_TRUE(Flow().isChecking);
  // For 0.7 s more the turn refuses swipes.
  runner.RunFor(0.4);
  const Vector3 at = Figure().transform().position();
  Swipe({2, 0, 0});
  EXPECT_TRUE(Flow().isChecking);
  EXPECT_EQ(Figure().transform().position(), at) << "refused while the turn runs";
  runner.RunFor(0.2);
  EXPECT_FALSE(Flow().isChecking);
  EXPECT_EQ(CubesOf<PointCube>(), 5);
}

TEST_F(TessmoveTurn, ACrossingRowAndColumnCountTenClearNineAndAStaticBoxLeavesAMegaCube) {
  Load();
  Play();
  Lay({"P.B..",
       "..B..",
       "BBSBB",
       "..B..",
       "..B.."});
  EXPECT_EQ(Flow().CheckGetScore(false), 10);
  EXPECT_EQ(Board()[2], "BBSBB") << "counting clears nothing";
  EXPECT_EQ(Flow().CheckGetScore(true), 10);
  EXPECT_EQ(Board(), (std::vector<std::string>{"P....", ".....", ".....", ".....", "....."}));
  runner.Step();
  EXPECT_EQ(CubesOf<PointCube>(), 8);
  EXPECT_EQ(CubesOf<MegaPointCube>(), 1);
  for (engine::GameObject* piece : Pieces())
    if (piece->GetComponent<MegaPointCube>()) {
      EXPECT_EQ(CellAt(piece->transform().position()), "2,2");
    }
  // A line holding the figure is never full.
  Lay({"PBBBB", "....."});
  EXPECT_EQ(Flow().CheckGetScore(false), 0);
}

TEST_F(TessmoveTurn, TheAttemptsStepOnByZeroOneTwoFromAStartThatIsNeverTheLastCandidate) {
  // The figure is boxed in, so every attempt fails and is removed; the candidates in
  // scan order are the free cells whose row and column have another free cell.
  struct Case {
    std::vector<std::string> board;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {{"PS.S.", "S.SSS", "SSS.S", "SSS.S", "..SS."}, {"4,0", "1,4", "4,4"}},
      {{"PSS.S", "SS.SS", "S.SSS", "SSS..", "SSSS."}, {"3,3", "4,3"}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.candidates.size());
    std::vector<bool> startSeen(static_cast<std::size_t>(n), false);
    for (int seed = 1; seed <= 12; ++seed) {
      engine::Random::Seed(seed);
      Load();
      Play();
      Lay(c.board);
      ProbeTheBoxes();
      AttemptProbe::removed.clear();
      PlayerController::PlayerSnapToGrid.Raise();
      runner.Step();  // the placement runs at this frame's end
      const std::vector<std::string> attempts = AttemptProbe::removed;
      ASSERT_EQ(static_cast<int>(attempts.size()), n) << seed;
      const auto first = std::find(c.candidates.begin(), c.candidates.end(), attempts[0]);
      ASSERT_NE(first, c.candidates.end());
      const int start = static_cast<int>(first - c.candidates.begin());
      ASSERT_LT(start, n - 1) << "never the last candidate first";
      startSeen[static_cast<std::size_t>(start)] = true;
      if (n == 3 && start == 0) {
        EXPECT_EQ(attempts, (std::vector<std::string>{"4,0", "1,4", "4,0"}));
      }
      if (n == 3 && start == 1) {
        EXPECT_EQ(attempts, (std::vector<std::string>{"1,4", "4,4", "1,4"}));
      }
      if (n == 2) {
        EXPECT_EQ(attempts, (std::vector<std::string>{"3,3", "4,3"}));
      }
      EXPECT_EQ(Board(), c.board) << "no box placed";
    }
    EXPECT_TRUE(startSeen[0]);
    if (n == 3) {
      EXPECT_TRUE(startSeen[1]);
    }
  }
}

TEST_F(TessmoveTurn, ACellWhoseColumnOrRowWouldFillIsNoCandidate) {
  Load();
  Play();
  // Column 0 holds four occupants (the figure among them), row 4 four boxes.
  Lay({"P....",
       "S....",
       ".....",
       "B....",
       "B.BBB"});
  EXPECT_FALSE(Flow().CheckValidBoxIndex(Cell(0, 2))) << "column 0 would be full";
  EXPECT_FALSE(Flow().CheckValidBoxIndex(Cell(1, 4))) << "row 4 would be full";
  EXPECT_TRUE(Flow().CheckValidBoxIndex(Cell(1, 2)));
  for (int turn = 0; turn < 8; ++turn) {
    Lay({"P....", "S....", ".....", "B....", "B.BBB"});
    ProbeTheBoxes();
    Turn();
    const std::vector<std::string> board = Board();
    EXPECT_EQ(board[2][0], '.') << turn;
    EXPECT_EQ(board[4][1], '.') << turn;
  }
}

TEST_F(TessmoveTurn, WithNoCandidateTheFinalBoxGoesBesideTheFigureFirstAtXMinusOne) {
  customize = [] {
    for (engine::GameObject* root : engine::SceneManager::RootObjects())
      if (auto* flow = root->GetComponent<GameManager>()) flow->numberOfRow = flow->numberOfCollumn = 3;
  };
  Load();
  Play();
  // Only the figure's four neighbours are free, and each would fill its row or column.
  Lay({"S.S",
       ".P.",
       "S.S"});
  PlayerController::PlayerSnapToGrid.Raise();
  runner.Frames(2);  // made at the first frame's end, on its cell in the next
  EXPECT_EQ(Board(), (std::vector<std::string>{"S.S", "BP.", "S.S"}));
  // It skipped the validity test: its full column is cleared later in the turn.
  Settle();
  EXPECT_EQ(Board(), (std::vector<std::string>{"..S", ".P.", "..S"}));
  EXPECT_EQ(CubesOf<MegaPointCube>(), 2);
  EXPECT_EQ(CubesOf<PointCube>(), 1);
  EXPECT_EQ(Flow().GetGameState(), GameState::Playing);
  // In the corner, with both neighbours taken and no candidate: no box.
  Lay({"PS.", "S.S", "SS."});
  const int before = static_cast<int>(Pieces().size());
  PlayerController::PlayerSnapToGrid.Raise();
  runner.Frames(3);
  EXPECT_EQ(static_cast<int>(Pieces().size()), before);
}

TEST_F(TessmoveTurn, BoxingTheFigureInEndsTheGameThoughTheClearingWouldHaveFreedIt) {
  customize = [] {
    for (engine::GameObject* root : engine::SceneManager::RootObjects())
      if (auto* flow = root->GetComponent<GameManager>()) flow->numberOfRow = flow->numberOfCollumn = 3;
  };
  Load();
  Play();
  // The final box at x - 1 fills column 0 and closes the figure in.
  Lay({"BS.",
       ".PS",
       "BS."});
  engine::AudioLog::Clear();
  PlayerController::PlayerSnapToGrid.Raise();
  ASSERT_TRUE(runner.RunUntil([] { return !Flow().isChecking; }, 60));
  EXPECT_EQ(Board(), (std::vector<std::string>{"BS.", "BPS", "BS."})) << "the full column stays";
  EXPECT_EQ(PlaysOf("destroyBox"), 0);
  ASSERT_TRUE(runner.RunUntil([] { return Flow().GetGameState() == GameState::GameOver; }, 45));
  EXPECT_EQ(PlaysOf("gameOver"), 1);
}

TEST_F(TessmoveTurn, TheLastFreeCellInScanOrderGetsAStartBoxOnlyWhenItIsTheOnlyOne) {
  for (int seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    Load();
    Play();
    // Five free cells for the four start boxes: the last is never taken.
    Lay({"PSSSS", "SSSSS", ".S.S.", "SSSSS", ".SS.S"});
    Flow().CreateStartBox();
    runner.Step();
    EXPECT_EQ(Board(), (std::vector<std::string>{"PSSSS", "SSSSS", "BSBSB", "SSSSS", "BSS.S"})) << seed;
  }
  // The only free cell takes a box.
  Lay({"PSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSS."});
  Flow().CreateStartBox();
  runner.Step();
  EXPECT_EQ(Board()[4], "SSSSB");
}

}  // namespace
}  // namespace Tessmove
