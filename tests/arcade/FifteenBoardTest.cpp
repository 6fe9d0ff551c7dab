// The fifteen puzzle's board: the shuffle pass, the solvability rule, the deal the
// player gets, the tiles beside the gap, and the background's scale.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "FifteenPuzzleFixture.h"
#include "arcade/fifteen/BackgroundScaling.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"

namespace fifteen {
namespace {

// Index is the tile and value is the cell it stands in, so home is the identity. The last entry,
// Constants::EMPTY, holds the gap's cell.
Grid::Cells Home() {
  Grid::Cells cells;
  std::iota(cells.begin(), cells.end(), 0);
  return cells;
}

// Holds for any seed because an entry is never swapped with itself: the draw for entry i stops at
// i - 1.
TEST(FifteenBoard, OneShufflePassFromHomeMovesEveryEntry) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Seed(seed);
    Grid::Cells cells = Home();
    Grid::Shuffle(cells);
    for (int i = 0; i < Constants::CELLS; ++i) EXPECT_NE(cells[i], i) << "seed " << seed << " entry " << i;
  }
  // The draws go through the toolkit's random numbers: j from 0 to i - 1.
  engine::Random::ScriptInts(std::vector<int>(15, 0));
  Grid::Cells cells = Home();
  Grid::Shuffle(cells);
  // With every draw 0, entries 15 down to 1 each swap with entry 0: 0 lands in entry 15, then 15
  // in entry 14, and so on until 1 is left in front.
  EXPECT_EQ(cells, (Grid::Cells{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
}

// Inversions are counted among the tiles alone, without the gap. With tile 11 in cell 15, it is
// ahead of tiles 12, 13 and 14, which gives 3; the gap in row 2 makes the sum 6, which is even.
TEST(FifteenBoard, SolvableLayoutsHaveAnEvenCountOfInversionsPlusOnePlusTheGapsRow) {
  struct Case {
    Grid::Cells cells;
    bool solvable;
    const char* what;
  };
  const Case cases[] = {
      {Home(), true, "solved: 0 + 1 + 3"},
      {FromHome({11}), true, "tile 11 slid down: 3 + 1 + 2"},
      {FromHome({14}), true, "tile 14 slid right: 0 + 1 + 3"},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15}, false, "13 and 14 swapped: 1 + 1 + 3"},
      {FromHome({11, 10, 14, 13, 9, 5, 1, 0}), true, "a longer walk of the gap"},
  };
  for (const Case& c : cases) EXPECT_EQ(Grid::IsSolvable(c.cells), c.solvable) << c.what;
}

class FifteenDeal : public FifteenPuzzleTest {};

TEST_F(FifteenDeal, EveryDealCanBeSolvedAndPutsTheTilesOnTheirCells) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    // SetUp has already dealt once, before the seed was set; loading again makes the deal draw
    // from this seed.
    LoadPuzzle();
    EXPECT_TRUE(Grid::IsSolvable(Board().indexes));
    EXPECT_TRUE(BoardIsWhole());
    EXPECT_FALSE(Manager().isMoving);
    EXPECT_FALSE(Manager().isStarted);
    EXPECT_EQ(ClockShown(), "00:00:00");
    int beside = 0;
    for (int t = 0; t < Constants::EMPTY; ++t)
      if (TileNo(t).moveable.x != 0 || TileNo(t).moveable.y != 0) ++beside;
    const int gap = Board().indexes[Constants::EMPTY];
    const int row = gap / 4, column = gap % 4;
    // A corner gap has two neighbours, an edge gap three and an inner one four: cell 15 is row 3,
    // column 3, so 1 + 0 + 1 + 0 = 2.
    EXPECT_EQ(beside, (row > 0) + (row < 3) + (column > 0) + (column < 3));
  }
}

// The deal moves the tiles for half a second; a tap meanwhile waits for it.
TEST_F(FifteenDeal, TapsDuringTheDealAreIgnored) {
  // Loaded directly because LoadPuzzle would run on until the deal had ended.
  engine::SceneManager::LoadScene(kFifteenPuzlzeScene);
  runner.Frames(3);
  EXPECT_TRUE(Manager().isMoving);
  for (int t = 0; t < Constants::EMPTY; ++t) TileNo(t).OnMouseDown();
  EXPECT_FALSE(Manager().isStarted);
  runner.RunFor(Grid::kDealSeconds);
  EXPECT_FALSE(Manager().isMoving);
  EXPECT_TRUE(BoardIsWhole());
}

TEST_F(FifteenDeal, TheCellsLieOneSlideApartRowZeroOnTop) {
  const Grid& board = Board();
  // Reads the cells' anchors, not the tiles, so the random deal does not affect the result.
  const auto at = [&](int cell) { return board.posistions.at(cell)->transform().position(); };
  const float slide = (TileNo(0).tileSize + TileNo(0).space) * TileNo(0).scale.x;
  EXPECT_NEAR(at(1).x - at(0).x, slide, 1e-5f);
  EXPECT_NEAR(at(0).y - at(4).y, slide, 1e-5f);
  EXPECT_GT(at(0).y, at(15).y);
  EXPECT_EQ(engine::GameObject::Find("Board/7")->GetComponent<engine::SpriteRenderer>()->sprite->name(), "7");
}

TEST(FifteenBackground, TheBackgroundFillsTheCamerasView) {
  engine::Runner runner;
  auto* camera = engine::GameObject::Create(engine::Camera::kMainCameraName)->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->screenSize = {1080, 1920};  // aspect 0.5625
  engine::GameObject* picture = engine::GameObject::Create("Picture");
  picture->AddComponent<engine::BoxCollider2D>()->size = {2, 4};
  auto* scaling = engine::GameObject::Create("Background")->AddComponent<BackgroundScaling>();
  scaling->background = picture->handle();
  // The scale is read only after a frame has run. The view is 2 x 5 = 10 high and 10 x 0.5625 =
  // 5.625 wide; over the picture's 2 x 4 box that gives 2.8125 and 2.5, each axis scaled on its
  // own.
  runner.Step();
  const engine::Vector3 scale = scaling->transform().localScale;
  EXPECT_FLOAT_EQ(scale.x, 2.8125f);
  EXPECT_FLOAT_EQ(scale.y, 2.5f);
  EXPECT_FLOAT_EQ(scale.z, 1);
}

}  // namespace
}  // namespace fifteen
