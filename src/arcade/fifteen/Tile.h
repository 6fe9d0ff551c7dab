#pragma once
// One numbered tile. A tap slides it into the gap when it stands beside it: one
// tile's width and gap ((tileSize + space) x its scale) in 0.2 s, after which the
// board takes the move. The clock starts with the first slide.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/physics/ColliderTaps.h"

class Grid;

class Tile : public engine::Component, public engine::IColliderTapHandler {
 public:
  static constexpr double kSlideSeconds = 0.2;

  // The scene's: the board, the gap between two tiles and a tile's edge, in the
  // tile's own units.
  engine::Handle<Grid> grid;
  float space = 0;
  float tileSize = 1;

  // The cell the tile is in.
  int index = 0;
  // Where the tile may slide now: towards the gap, or (0, 0).
  engine::Vector2 moveable{1, 0};
  // The tile's world scale, taken on its first frame.
  engine::Vector3 scale = engine::Vector3::One();

  void Start() override;
  // The tap: ignored while tiles move or the game is paused; a tile away from the
  // gap only sounds that it cannot move.
  void OnMouseDown() override;

  void GoRight();
  void GoLeft();
  void GoUp();
  void GoDown();
  void Go(engine::Vector3 move);
  // The end of a slide: the tile and the gap trade cells.
  void UpdateStatus();

 private:
  float Step(float axisScale) const { return (tileSize + space) * axisScale; }
};
