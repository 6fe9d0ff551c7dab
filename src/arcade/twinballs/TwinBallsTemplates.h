#pragma once
// The scene's templates: the ten ball designs, the obstacles of the course with their
// markers, parts and coins, the coin and the die effect. Course positions are world
// units; the pair falls in the column around x -1.63 (its balls reach 1.1 either side).

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace Gyrolet {

// The designs' own height: pushes act below it (the pair starts at 2).
inline constexpr float kDesignHeight = 3.5f;
// From one obstacle to the next below it.
inline constexpr float kObstacleSpacing = 7;
// The first obstacle's height in the scene.
inline constexpr float kFirstObstacleY = -4;

struct DesignRow {
  const char* name;
  int price;
  bool isFree;
  engine::Color color;
};
const std::vector<DesignRow>& DesignRows();

// A ball pair: a body with gravity off until the run starts and two spinning balls with trails.
engine::ObjectBuilder DesignTemplate(const DesignRow& row);
std::vector<engine::ObjectBuilder> DesignTemplates();

// A piece of an obstacle: a solid box tagged "Obstacle" at its centre, standing, sliding
// (a body of its own) or spinning about z.
struct ObstaclePiece {
  enum class Kind { Wall, Slider, Spinner };
  const char* name;
  Kind kind;
  engine::Vector3 center, size;
  int direction = 0;      // a slider's MoveDirection, a spinner's RotateDirection
  float speed = 0;        // a slider's moveSpeed, a spinner's degrees per frame
  float limitDelay = 0;   // a slider that heads back after this long (0: it does not)
};

struct ObstacleShape {
  const char* name;
  std::vector<ObstaclePiece> pieces;
  std::vector<engine::Vector3> coins;
};

// The markers stand above and below the pieces: the next obstacle is made when the pair
// comes within 3 units, the point is paid once it is 1 unit below.
inline constexpr float kCheckAbove = 3;
inline constexpr float kPointBelow = 1;

// An obstacle built from its shape, its root at the origin (ObstacleController on it).
engine::ObjectBuilder ObstacleTemplate(const ObstacleShape& shape, float spacing = kObstacleSpacing);
// The course's obstacles: the gate the scene starts with, then the shuffled ones.
const ObstacleShape& GateShape();
const std::vector<ObstacleShape>& CourseShapes();
std::vector<engine::ObjectBuilder> CourseTemplates();

engine::ObjectBuilder CoinTemplate();
engine::ObjectBuilder DieEffectTemplate();

}  // namespace Gyrolet
