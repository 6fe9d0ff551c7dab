#pragma once
// Object trees of the view templates, written as the list of their widgets by
// path: each piece names the object (creating the objects along its path) and
// the widget it carries. Views find their widgets by these paths.

#include <vector>
#include <string>

#include "platform/engine/GameObject.h"

namespace views {

enum class Widget { None, Label, Picture, Button, Toggle, Slider };

// Where a piece stands: its centre's offset from its parent's centre and its
// size, in canvas units. A piece without a size keeps the place it was made with.
struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Piece {
  std::string path;
  Widget widget;
  Box box = {};
};

// A UI object called name under parent with the pieces below it; an empty path
// stands for the object itself.
engine::GameObject* BuildShape(engine::GameObject* parent, const std::string& name, const std::vector<Piece>& pieces);
// The object under root at path, made (with the objects before it) when missing.
engine::GameObject* MakePath(engine::GameObject* root, std::string_view path);
// Spreads the object's rectangle over its parent's.
void Stretch(engine::GameObject* object);
// Centres the object's rectangle on its parent's centre moved by (box.x, box.y), box's size.
void Place(engine::GameObject* object, Box box);
// A lower panel's rectangle: as wide as the screen, hanging from its top edge, which
// stands at the field's ground line of the reference screen until ToolsUI::SetPost
// puts it on the live field's anchor and stretches it down to the tab bar.
void LowerPanelRect(engine::GameObject* panel);

}  // namespace views
