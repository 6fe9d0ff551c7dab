#pragma once
// The scene's templates: the board's cell, the box, the static box, the point cube and
// the mega point cube, all in world units of a board whose cells lie one unit apart.
// Cells are thin slabs on the board's plane; boxes and cubes stand a cell's spacing
// above it, at the figure's height, and nothing falls. Boxes and static boxes carry the
// tag "Box" and a kinematic body (so the cubes, triggers on no body, feel them), and an
// animator whose trigger "Destroy" plays their break.

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace Tessmove {

inline constexpr const char* kBoxTag = "Box";
inline constexpr const char* kPlayerTag = "Player";
// A box's break, once its trigger is set.
inline constexpr const char* kBreakState = "Destroy";
inline constexpr double kBreakSeconds = 0.7;

inline constexpr engine::Vector3 kCellSize{0.92f, 0.06f, 0.92f};
inline constexpr engine::Vector3 kBoxSize{0.9f, 0.9f, 0.9f};
inline constexpr engine::Vector3 kCubeSize{0.35f, 0.35f, 0.35f};
inline constexpr engine::Vector3 kMegaCubeSize{0.55f, 0.55f, 0.55f};

engine::GameObject* BuildGridUnit(engine::GameObject* parent);
engine::GameObject* BuildBox(engine::GameObject* parent);
engine::GameObject* BuildStaticBox(engine::GameObject* parent);
engine::GameObject* BuildPointCube(engine::GameObject* parent);
engine::GameObject* BuildMegaPointCube(engine::GameObject* parent);

}  // namespace Tessmove
