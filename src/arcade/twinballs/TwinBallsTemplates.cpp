/*
 * Turns constant tables of designs and obstacle shapes into builders: functions that take a
 * parent, create a game object with its colliders, bodies and controllers, and return it. The
 * tables are made once, on first use; design and obstacle builders hold their own copy of a row or
 * shape, and nothing enters a scene until a builder runs. An obstacle's pieces, markers and coins
 * all hang under one root with positions local to it, so moving the root moves the whole obstacle.
 */
#include "arcade/twinballs/TwinBallsTemplates.h"

#include "arcade/twinballs/BallController.h"
#include "arcade/twinballs/Character.h"
#include "arcade/twinballs/Followers.h"
#include "arcade/twinballs/ObstacleController.h"
#include "arcade/twinballs/ObstacleParts.h"
#include "arcade/twinballs/PlayerController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Gyrolet {

namespace {

using engine::GameObject;
using engine::Vector3;

// Half the distance between the ball centres: a level pair is 2 x (0.8 + 0.3) = 2.2 wide, the
// figure to hold against every gap below.
constexpr float kBallOffset = 0.8f;
constexpr float kBallRadius = 0.3f;
constexpr float kBallSpin = 4;  // degrees per frame
constexpr float kCoinRadius = 0.35f;
constexpr double kDieEffectSeconds = 1.5;

// The pair's column, and the obstacles' reach either side of it.
constexpr float kColumn = -1.63f;
// Counted from the obstacle's root: the walls' outer ends lie at x -6 and 6, which is 4.37 left of
// the column and 7.63 right of it.
constexpr float kFar = 6;
// Pieces are 0.6 thick: more than a fixed step's fall at any speed an untapped run reaches.
constexpr float kThick = 0.6f;

ObstaclePiece Wall(const char* name, float left, float right, float y = 0) {
  // Edges become centre and width: the gate's left wall, from -6 to -3.13, has its centre at
  // -4.565 and is 2.87 wide. The left edge must be the smaller one, or the width turns negative.
  return {name, ObstaclePiece::Kind::Wall, {(left + right) / 2, y, 0}, {right - left, kThick, 1}};
}

GameObject* Ball(const char* name, float x, GameObject* pair) {
  GameObject* ball = GameObject::Create(name, pair);
  ball->transform().localPosition = {x, 0, 0};
  ball->AddComponent<engine::SphereCollider>()->radius = kBallRadius;
  ball->AddComponent<BallController>()->angularSpeed = kBallSpin;
  // The trail starts disabled and stays so until other code enables it.
  ball->AddComponent<engine::TrailRenderer>()->SetEnabled(false);
  return ball;
}

void AddPiece(const ObstaclePiece& piece, GameObject* root) {
  GameObject* object = GameObject::Create(piece.name, root);
  object->SetTag(kObstacleTag);
  object->transform().localPosition = piece.center;
  object->AddComponent<engine::BoxCollider>()->size = piece.size;
  if (piece.kind == ObstaclePiece::Kind::Slider) {
    // A moving piece has its own kinematic body, so contacts and gravity do not push it off the
    // path its script gives it.
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;
    auto* move = object->AddComponent<MoveObstacle>();
    // Cast without a check, so the row must hold a number that MoveDirection has.
    move->moveDirectionInit = static_cast<MoveDirection>(piece.direction);
    move->moveSpeed = piece.speed;
    // One number sets both fields: the crusher's delay of 1 turns the limit on, the slider's 0
    // leaves it off.
    move->isLimit = piece.limitDelay > 0;
    move->timeDelay = piece.limitDelay;
  } else if (piece.kind == ObstaclePiece::Kind::Spinner) {
    auto* spin = object->AddComponent<RotateObstacle>();
    spin->chooseRotateDirection = static_cast<RotateDirection>(piece.direction);
    spin->angularSpeed = piece.speed;
  }
}

GameObject* Marker(const char* name, float y, GameObject* root) {
  GameObject* marker = GameObject::Create(name, root);
  marker->transform().localPosition = {0, y, 0};
  return marker;
}

}  // namespace

const std::vector<DesignRow>& DesignRows() {
  static const std::vector<DesignRow> rows{
      {"Pebble", 0, true, {0.85f, 0.85f, 0.9f, 1}},  {"Ember", 10, false, {0.95f, 0.4f, 0.2f, 1}},
      {"Frost", 15, false, {0.55f, 0.85f, 1, 1}},    {"Meadow", 20, false, {0.45f, 0.85f, 0.35f, 1}},
      {"Dusk", 25, false, {0.6f, 0.4f, 0.85f, 1}},   {"Coral", 30, false, {1, 0.5f, 0.55f, 1}},
      {"Nova", 40, false, {1, 0.9f, 0.3f, 1}},       {"Tide", 50, false, {0.2f, 0.6f, 0.9f, 1}},
      {"Quartz", 60, false, {0.95f, 0.75f, 0.9f, 1}}, {"Saturn", 0, true, {0.95f, 0.7f, 0.3f, 1}},
  };
  return rows;
}

engine::ObjectBuilder DesignTemplate(const DesignRow& row) {
  // The row is captured by value because the builder may run after the caller's reference is gone.
  // Only the pointer to the name is copied, so the name must outlive the builder, as a string
  // literal does.
  return [row](GameObject* parent) {
    GameObject* pair = GameObject::Create(std::string("Pair ") + row.name, parent);
    pair->transform().localPosition = {kColumn, kDesignHeight, 0};
    auto* body = pair->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    auto* player = pair->AddComponent<PlayerController>();
    player->mainColor = row.color;
    auto* design = pair->AddComponent<Character>();
    design->characterName = row.name;
    design->price = row.price;
    design->isFree = row.isFree;
    // Both balls sit on the pair's own x axis, so an unturned pair lies level and turning the pair
    // swings them round its centre.
    Ball("Ball A", -kBallOffset, pair);
    Ball("Ball B", kBallOffset, pair);
    return pair;
  };
}

std::vector<engine::ObjectBuilder> DesignTemplates() {
  std::vector<engine::ObjectBuilder> designs;
  // Keeps the order of the rows: builder i makes the design of row i.
  for (const DesignRow& row : DesignRows()) designs.push_back(DesignTemplate(row));
  return designs;
}

engine::ObjectBuilder ObstacleTemplate(const ObstacleShape& shape, float spacing) {
  return [shape, spacing](GameObject* parent) {
    GameObject* root = GameObject::Create(std::string("Obstacle ") + shape.name, parent);
    for (const ObstaclePiece& piece : shape.pieces) AddPiece(piece, root);
    auto* obstacle = root->AddComponent<ObstacleController>();
    obstacle->distanceBetweenTwoObstacles = spacing;
    // The markers' heights count from the root: with the root at -4 they stand at -1 and -5.
    obstacle->checkPos = Marker("CheckPos", kCheckAbove, root)->handle();
    obstacle->pointPos = Marker("PointPos", -kPointBelow, root)->handle();
    obstacle->coin = CoinTemplate();
    // The coin builder sets no position, so each coin is moved to its place after it is made.
    for (const Vector3& at : shape.coins) engine::Instantiate(CoinTemplate(), root)->transform().localPosition = at;
    return root;
  };
}

// A gap as wide as the pair with room to spare, over its column.
const ObstacleShape& GateShape() {
  // The gap runs from -3.13 to -0.13, 3 units for a level pair of 2.2. The coin's x of -0.83 is
  // that of the right ball while the pair is level.
  static const ObstacleShape gate{
      "Gate", {Wall("Wall", -kFar, kColumn - 1.5f), Wall("Wall", kColumn + 1.5f, kFar)}, {{kColumn + 0.8f, 1.2f, 0}}};
  return gate;
}

const std::vector<ObstacleShape>& CourseShapes() {
  using Kind = ObstaclePiece::Kind;
  // Widths to keep in mind when changing a shape: the slider's block, when centred, leaves 1.6 on
  // either side, too little for a level pair. The spinner's bar reaches x -1.7 when level and only
  // 0.3 when upright. The crusher starts 2.8 away from its wall. The narrow gap is 2 wide, so a
  // centred pair must turn about 29 degrees from level, where 2 x (0.8 cos 29 + 0.3) is about 2.
  static const std::vector<ObstacleShape> shapes{
      GateShape(),
      // A block slides to and fro in a wide gap.
      {"Slider",
       {Wall("Wall", -kFar, kColumn - 2.2f), Wall("Wall", kColumn + 2.2f, kFar),
        {"Slider", Kind::Slider, {kColumn, 0, 0}, {1.2f, kThick, 1}, 0, 120, 0}},
       {}},
      // A long bar spins about a point right of the column; it lets the pair by while upright.
      {"Spinner",
       {Wall("Wall", -kFar, kColumn - 1.6f), {"Spinner", Kind::Spinner, {0.6f, 0, 0}, {4.6f, kThick, 1}, 0, 2, 0}},
       {{kColumn, 1.5f, 0}}},
      // A block shuts against the wall, backs off for a second and shuts again.
      {"Crusher",
       {Wall("Wall", -kFar, kColumn - 1.4f),
        {"Crusher", Kind::Slider, {kColumn + 3.9f, 0, 0}, {5, kThick, 1}, 1, 150, 1}},
       {}},
      // A narrow gap: the pair passes only turned well towards upright.
      {"Narrow", {Wall("Wall", -kFar, kColumn - 1.0f), Wall("Wall", kColumn + 1.0f, kFar)}, {{kColumn, 2, 0}}},
  };
  return shapes;
}

std::vector<engine::ObjectBuilder> CourseTemplates() {
  std::vector<engine::ObjectBuilder> templates;
  for (const ObstacleShape& shape : CourseShapes()) templates.push_back(ObstacleTemplate(shape));
  return templates;
}

engine::ObjectBuilder CoinTemplate() {
  return [](GameObject* parent) {
    GameObject* coin = GameObject::Create("Coin", parent);
    coin->SetTag(kGoldTag);
    auto* trigger = coin->AddComponent<engine::SphereCollider>();
    trigger->radius = kCoinRadius;
    // A trigger reports the touch without blocking, so a coin does not stop the pair's fall.
    trigger->isTrigger = true;
    coin->AddComponent<CoinController>();
    return coin;
  };
}

engine::ObjectBuilder DieEffectTemplate() {
  return [](GameObject* parent) {
    GameObject* effect = GameObject::Create("Die Effect", parent);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = kDieEffectSeconds;
    particles->playOnAwake = true;
    // Removal is booked as the effect is built: the caller need not destroy it and must not count
    // on the returned pointer after 1.5 seconds.
    engine::Destroy(effect, kDieEffectSeconds);
    return effect;
  };
}

}  // namespace Gyrolet
