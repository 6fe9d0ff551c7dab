// The statistics book, a page of the full-screen layer: the three tabs along the
// top, the tab's panel under them and the grid of its cells below; the monsters'
// tab has its own row of monster tabs, the forms' strip and the two descriptions
// in place of the cells.

#include <string>
#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/PageTemplates.h"
#include "ui/ScrollPanels.h"
#include "ui/StatisticsView.h"
#include "ui/TemplateDressing.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr float kCell = 150;
// Six columns of 150 with five gaps of 8 take 940, which fits the width of 1040.
constexpr Box kCells{0, -430, 1040, 900};

// A cell: the entry's picture on its background, with the red dot in its corner.
// Copies made under the grid join the grid's group, so one cell is on at a time.
GameObject* BuildCell(GameObject* grid) {
  // Positions are relative to the parent's centre. The red dot at 55 with size 30 spans 40 to 70
  // on both axes, so it ends flush with the corner of the 140 wide background.
  GameObject* cell = BuildShape(grid, "Toggle",
                                {{"", W::Toggle, {0, 0, kCell, kCell}},
                                 {"Background", W::Picture, {0, 0, kCell - 10, kCell - 10}},
                                 {"Background/Image", W::Picture, {0, 0, 120, 120}},
                                 {"Background/RedDot", W::Picture, {55, 55, 30, 30}}});
  Dress(cell);
  Tint(cell, "Background", {0.18f, 0.2f, 0.26f, 1});
  DressRedDot(cell, "Background/RedDot");
  // Works only if the grid already has its ToggleGroup; without one the cell stays ungrouped and
  // several could be on together.
  if (auto* group = grid->GetComponent<engine::ui::ToggleGroup>()) cell->GetComponent<engine::ui::Toggle>()->SetGroup(group);
  return cell;
}

// Lists the book's objects by path from its root, which is the empty path. Panel1 and Panel2 have
// the same box, from 100 to 700 in height, and the cells lie below it from -880 to 20. Obj3 spans
// -840 to 720 and so covers both areas, which is why it stands in place of them and not beside
// them.
std::vector<Piece> BookPieces() {
  std::vector<Piece> pieces = {{"", W::None, {0, 0, screen::kWidth, 1800}},
                               {"View", W::Picture, {0, 0, screen::kWidth, 1800}},
                               {"View/ButtonX", W::Button, {480, 840, 100, 90}},
                               {"View/ButtonX/Text", W::Label},
                               {"View/Menu", W::None, {-80, 840, 840, 100}},
                               {"View/Scroll View", W::None, kCells},
                               {"View/Scroll View/Viewport", W::None},
                               {"View/Scroll View/Viewport/Content", W::None, {0, 0, kCells.width, kCells.height}},
                               {"View/Panel1", W::None, {0, 400, 1040, 600}},
                               {"View/Panel1/PanelNumber", W::None, {0, 150, 1000, 80}},
                               {"View/Panel1/PanelNumber/Text", W::Label},
                               {"View/Panel1/AchievementsLevel", W::None, {0, 50, 1000, 80}},
                               {"View/Panel1/AchievementsLevel/Text", W::Label},
                               {"View/Panel1/AchievementsButton", W::Button, {0, -120, 360, 110}},
                               {"View/Panel1/AchievementsButton/Text", W::Label},
                               {"View/Panel2", W::None, {0, 400, 1040, 600}},
                               {"View/Panel2/PanelNumber", W::None, {0, 250, 1000, 70}},
                               {"View/Panel2/PanelNumber/Text", W::Label},
                               {"View/Panel2/Icon", W::Picture, {-420, 130, 160, 160}},
                               {"View/Panel2/Icon/Image", W::Picture, {0, 0, 140, 140}},
                               {"View/Panel2/Name", W::Label, {0, 170, 600, 70}},
                               {"View/Panel2/Label2", W::Picture, {0, 90, 600, 70}},
                               {"View/Panel2/Label2/Text", W::Label, {-200, 0, 200, 70}},
                               {"View/Panel2/Label2/Text2", W::Label, {100, 0, 400, 70}},
                               {"View/Obj3", W::None, {0, -60, 1040, 1560}},
                               {"View/Obj3/Menu", W::None, {0, 680, 1040, 160}},
                               {"View/Obj3/GameObject", W::None, {0, -100, 1040, 1300}}};
  for (int n = 1; n <= 3; ++n) {
    const std::string tab = "View/Menu/Toggle" + std::to_string(n);
    // The tabs land at -280, 0 and 280; being 260 wide they leave gaps of 20 and fit the menu's
    // 840.
    pieces.push_back({tab, W::Toggle, {-560 + 280.0f * static_cast<float>(n), 0, 260, 90}});
    pieces.push_back({tab + "/Label", W::Label});
  }
  // The helpers return pieces for a whole block under the given path, and these are appended to
  // the same list so that one BuildShape call makes everything.
  for (Piece& piece : FunctionTextBlock("View/Panel2/FunctionText", {0, -150, 1000, 300})) pieces.push_back(piece);
  for (Piece& piece : MonsterFormPieces("View/Obj3/GameObject/MonsterForm", {0, 450, 1000, 300}))
    pieces.push_back(piece);
  // The first description spans -160 to 260 and the second -620 to -200, leaving 40 between them
  // and keeping both under the monster form, which starts at 300.
  for (Piece& piece : FunctionTextBlock("View/Obj3/GameObject/Desc/FunctionText1", {0, 50, 1000, 420}))
    pieces.push_back(piece);
  for (Piece& piece : FunctionTextBlock("View/Obj3/GameObject/Desc/FunctionText2", {0, -410, 1000, 420}))
    pieces.push_back(piece);
  return pieces;
}

// Turns the plain "Scroll View" objects into a scrolling grid of six columns. It uses the results
// of FindChild unchecked, so the paths here must match those in BookPieces.
void MakeCellGrid(GameObject* book) {
  MakeScrollView(book->FindChild("View/Scroll View"));
  GameObject* content = book->FindChild("View/Scroll View/Viewport/Content");
  // Added before the cell is built, because BuildCell looks for the group on its parent.
  content->AddComponent<engine::ui::ToggleGroup>();
  auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->spacing = {8, 8};
  grid->constraint = engine::ui::GridConstraint::FixedColumnCount;
  grid->constraintCount = 6;
  // One cell is made under the content and hidden at once, so the grid starts with no visible
  // entry.
  engine::Instantiate(BuildCell, content)->SetActive(false);
}

// The three tabs share a group: one is on at a time.
void GroupTabs(GameObject* book) {
  GameObject* menu = book->FindChild("View/Menu");
  auto* group = menu->AddComponent<engine::ui::ToggleGroup>();
  for (int n = 1; n <= 3; ++n)
    menu->FindChild("Toggle" + std::to_string(n))->GetComponent<engine::ui::Toggle>()->SetGroup(group);
  // One string holds the simplified Chinese, traditional Chinese and English label, separated by
  // backticks. Only the second tab gets its label here.
  SetLabel(menu, "Toggle2/Label", "升级`升級`Upgrades");
}

}  // namespace

// Builds the whole book under the layer and returns it hidden. BuildShape has to run first, since
// the styling, grid and tab steps all look up objects it made; renaming a path in BookPieces means
// changing it here and in those helpers as well.
GameObject* BuildStatisticsView(GameObject* layer) {
  GameObject* book = BuildShape(layer, StatisticsView::kPageName, BookPieces());
  Dress(book, {{"View", Look::Page}, {"View/Panel2/Label2", Look::Inset}});
  SetLabel(book, "View/ButtonX/Text", "X");
  Style(book, "View/Panel2/Label2/Text", 30, TextAnchor::MiddleCenter);
  Style(book, "View/Panel2/Label2/Text2", 28);
  Style(book, "View/Panel2/Name", 44);
  MakeCellGrid(book);
  GroupTabs(book);
  // Fills the empty "Menu" of the monsters' tab, which is separate from the three main tabs in
  // "View/Menu".
  AddMonsterMenu(book, "View/Obj3/Menu");
  // The book's own component is on its root; "View" holds the content.
  book->AddComponent<StatisticsView>();
  // Hides the root and with it the StatisticsView component, not just "View".
  book->SetActive(false);
  return book;
}

}  // namespace views
