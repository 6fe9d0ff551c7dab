#pragma once
// Object trees of the view templates, written as the list of their widgets by
// path: each piece names the object (creating the objects along its path) and
// the widget it carries. Views find their widgets by these paths.

#include <vector>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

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

// Where an object of a template stands on the portrait reference screen (1080 x
// 1920): its rectangle in its parent's, measured from the parent's lower-left
// corner, and for a label its font size (0 keeps the default) and alignment.
struct Placement {
  const char* path;
  engine::ui::Rect rect;
  int fontSize = 0;
  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft;
};
// Pins the object's rectangle at rect of its parent's.
void Place(engine::GameObject* object, engine::ui::Rect rect);
// Places each object named below root (an empty path is root itself).
void LayOut(engine::GameObject* root, const std::vector<Placement>& placements);

}  // namespace views
