// The fifteen puzzle in the window: the scene is drawn, and a click of the mouse on a
// tile beside the gap slides it there.
#include <gtest/gtest.h>

#include <cmath>

#include "WindowFixture.h"
#include "arcade/fifteen/FifteenPuzlzeScene.h"
#include "arcade/fifteen/Grid.h"
#include "arcade/fifteen/Tile.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"

using namespace engine;
using namespace rendertest;

TEST_F(InWindow, TheFifteenPuzzleIsDrawnAndAClickOnATileBesideTheGapSlidesIt) {
  startup::RegisterGameScenes();
  SceneManager::LoadScene(kFifteenPuzlzeScene);
  for (int i = 0; i < 45; ++i) Frame();  // past the deal
  EXPECT_GT(Shot().DistinctColors(), 16);

  Grid& board = *GameObject::Find("Board")->GetComponent<Grid>();
  int tile = 0;
  while (board.tiles[tile]->moveable == Vector2{0, 0}) ++tile;
  const int gap = board.indexes[Constants::EMPTY];
  const Vector3 at = Camera::main()->WorldToScreenPoint(board.tiles[tile]->transform().position());
  Tap({at.x, at.y});
  for (int i = 0; i < 30; ++i) Frame();

  EXPECT_EQ(board.indexes[tile], gap);
  const Vector3 stands = board.tiles[tile]->transform().position();
  const Vector3 anchor = board.posistions[gap]->transform().position();
  EXPECT_NEAR(stands.x, anchor.x, 1e-4);
  EXPECT_NEAR(stands.y, anchor.y, 1e-4);
}
