#pragma once
// Lines between the nodes of a tree drawn in the UI (the monster unlock tree).

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class ToolsLine {
 public:
  // A copy of lineObj, named name, under obj between its children named id and
  // id2: centred between them, turned to point from one to the other, 25 wide
  // and as long as their distance (at least 1), drawn behind every node.
  static engine::GameObject* CreateLine(engine::GameObject* obj, engine::GameObject* lineObj, int id, int id2,
                                        std::string_view name);
  // Degrees (0 to 180) between end - start and straight down, negative when the
  // segment points right; 0 for a segment of no length.
  static float GetAngle(engine::Vector2 start, engine::Vector2 end);
  static engine::Vector2 GetBetweenPoint(engine::Vector2 start, engine::Vector2 end);
};
