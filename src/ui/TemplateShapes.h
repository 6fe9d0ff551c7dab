#pragma once
// Object trees of the view templates, written as the list of their widgets by
// path: each piece names the object (creating the objects along its path) and
// the widget it carries. Views find their widgets by these paths.

#include <vector>
#include <string>

#include "platform/engine/GameObject.h"

namespace views {

enum class Widget { None, Label, Picture, Button, Toggle, Slider };

struct Piece {
  const char* path;
  Widget widget;
};

// A UI object called name under parent with the pieces below it; an empty path
// stands for the object itself.
engine::GameObject* BuildShape(engine::GameObject* parent, const std::string& name, const std::vector<Piece>& pieces);
// The object under root at path, made (with the objects before it) when missing.
engine::GameObject* MakePath(engine::GameObject* root, std::string_view path);
// Spreads the object's rectangle over its parent's.
void Stretch(engine::GameObject* object);

}  // namespace views
