#pragma once
// What the lower panels' and the books' templates share: their colours, the title
// strip and the list box of a lower panel, bars, recycling lists and their rows.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"
#include "ui/BookRow.h"
#include "ui/TemplateShapes.h"

namespace views {

inline constexpr engine::Color kPanelColour{0.11f, 0.12f, 0.16f, 0.94f};
inline constexpr engine::Color kTitleColour{0.2f, 0.23f, 0.32f, 1};
inline constexpr engine::Color kRowColour{0.22f, 0.2f, 0.18f, 1};
inline constexpr engine::Color kBadgeColour{0.55f, 0.25f, 0.6f, 1};
inline constexpr engine::Color kGainColour{0.3f, 0.95f, 0.35f, 1};
inline constexpr engine::Color kButtonColour{0.27f, 0.42f, 0.68f, 1};
inline constexpr engine::Color kIconFrameColour{0.35f, 0.3f, 0.25f, 1};
inline constexpr float kListWidth = 1040;
// The lower panels' title strip (their top 90 units) and the list below it, down
// to the panel's bottom edge.
inline constexpr float kTitleHeight = 90;
inline constexpr Box kTitleBox{0, screen::kLowerPanelHeight / 2 - kTitleHeight / 2, screen::kWidth, kTitleHeight};
inline constexpr float kListTop = screen::kLowerPanelHeight / 2 - kTitleHeight - 5;
inline constexpr float kListBottom = -screen::kLowerPanelHeight / 2 + 15;
inline constexpr Box kPanelListBox{0, (kListTop + kListBottom) / 2, kListWidth, kListTop - kListBottom};

// The pieces of a bar at path: the slider, its fill image "Fill Area/Fill" and its label "Text".
std::vector<Piece> BarPieces(const std::string& path, Box box);
// The slider at path stretches its fill to its value, over its dark background.
void ConnectFill(engine::GameObject* root, const std::string& path);
engine::Handle<engine::GameObject> At(engine::GameObject* root, std::string_view path);
// A lower panel with its content "View", the title strip and the pieces given.
engine::GameObject* BuildLowerPanel(engine::GameObject* parent, const std::string& name, std::vector<Piece> pieces);
// A recycling list "Vertical Scroll View" of rows made by row: the scroll view, its
// clipping viewport and the content the list lays out.
engine::GameObject* BuildList(engine::GameObject* parent, Box box, engine::ObjectBuilder row);
// A row as wide as the lists.
engine::GameObject* BuildRow(engine::GameObject* parent, const std::string& name, float height,
                             const std::vector<Piece>& pieces);
// A book's row called name: the entry's icon, name and description.
engine::GameObject* BuildBookRowShape(engine::GameObject* parent, const std::string& name);
// The same with its row component T, a BookRow, bound to the three.
template <class T>
engine::GameObject* BuildBookRow(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* row = BuildBookRowShape(parent, name);
  BookRow* item = row->AddComponent<T>();
  item->Icon = At(row, "Icon");
  item->Name = At(row, "Name");
  item->Desc = At(row, "Desc");
  return row;
}
// A full-screen book of the full-screen layer: its frame, its close button "ButtonX"
// and the list of rows made by row. The caller adds the book's component and hides
// it until the layer opens it.
engine::GameObject* BuildBook(engine::GameObject* layer, const std::string& name, engine::ObjectBuilder row);

}  // namespace views
