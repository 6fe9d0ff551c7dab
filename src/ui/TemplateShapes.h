#pragma once
// Object trees of the view templates, written as the list of their widgets by
// path: each piece names the object (creating the objects along its path) and
// the widget it carries. Views find their widgets by these paths.

#include <vector>
#include <string>

#include "platform/engine/GameObject.h"
#include "toolkit/ToolsUI.h"

namespace views {

enum class Widget { None, Label, Picture, Button, Toggle, Slider };

// Where a piece stands: its centre's offset from its parent's centre and its
// size, in canvas units. A piece without a size keeps the place it was made with.
struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

// The bands of the 1080 x 1920 portrait reference screen the templates are laid
// out for (canvas units, origin at the centre, y up). From the top edge down: the
// base bar (news and currencies), the top feature bar, the field with the monster
// strip standing on its ground line (the field's anchor, across the middle), the
// lower panels hanging from that line, and the tab bar along the bottom edge.
namespace screen {
inline constexpr float kWidth = 1080;
inline constexpr float kTop = 960;
inline constexpr float kGroundLineY = 0;
inline constexpr float kBaseBarHeight = 200;
inline constexpr float kTopBarHeight = 300;
inline constexpr float kTabBarHeight = 260;
inline constexpr Box kBaseBar{0, kTop - kBaseBarHeight / 2, kWidth, kBaseBarHeight};
inline constexpr Box kTopBar{0, kTop - kBaseBarHeight - kTopBarHeight / 2, kWidth, kTopBarHeight};
// From the ground line up to the top bar: the field's own room.
inline constexpr float kFieldHeight = kTop - kBaseBarHeight - kTopBarHeight - kGroundLineY;
// A lower panel hangs from the ground line to the tab bar's centre, less the room
// the tab bar keeps, as ToolsUI::SetPost sizes it.
inline constexpr float kLowerPanelHeight = kGroundLineY + (kTop - kTabBarHeight / 2) - ToolsUI::kTabBarMargin;
}  // namespace screen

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

// A feature title block at path in box, as ToolsUI::SetFunctionTextView fills it:
// "Title" with its "Text", "Icon" and the two state badges, and "Desc" below it.
std::vector<Piece> FunctionTextBlock(const std::string& at, Box box);

}  // namespace views
