// The monster talent tree and the monster book, pages of the full-screen layer.
//
// The tree scrolls both ways over its nodes: the columns stand from the lower
// left of the tree's "Image", where nodes are placed by their anchored positions.
// The information panels stand under the tree. The book has its monster tabs in a
// row at the top, the forms' strip under them and the two description blocks.

#include <string>
#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/MonsterForms.h"
#include "ui/MonstersUnlockView.h"
#include "ui/PageTemplates.h"
#include "ui/ScrollPanels.h"
#include "ui/ShowMonstersView.h"
#include "ui/TemplateDressing.h"
#include "ui/TemplateShapes.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr Box kPage{0, 0, screen::kWidth, 1800};
constexpr Box kClose{480, 840, 100, 90};
constexpr float kTreeWidth = 3400, kTreeHeight = 1500;
constexpr float kTalentNode = 190, kCardNode = 140;
constexpr engine::Color kLevelUp{0.26f, 0.6f, 0.37f, 1};

// Anchors at the parent's lower left, so that the anchored position is measured from there.
void FromLowerLeft(GameObject* object) {
  auto* rect = engine::ui::GetRectTransform(object);
  const engine::Vector2 size = rect->sizeDelta();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, 0});
}

// Offsets run from the parent's centre and follow from side. For 190 the level strip is centred at
// -95 + 18 = -77, so its lower edge meets the node's, and the level-up button at 95 + 30 = 125
// spans 97 to 153, just above the node. A card node of 140 also gets a bar at -90, ten units below
// its edge.
std::vector<Piece> NodePieces(float side, bool card) {
  std::vector<Piece> pieces = {{"", W::Button, {0, 0, side, side}},
                               {"Background", W::Picture, {0, 0, side, side}},
                               {"Background/Outline", W::Picture, {0, 0, side - 12, side - 12}},
                               {"Icon", W::Picture, {0, 0, side - 40, side - 40}},
                               {"Level", W::Picture, {0, -side / 2 + 18, side - 40, 36}},
                               {"Level/Text", W::Label},
                               {"ImageLvUp", W::Button, {0, side / 2 + 30, side, 56}},
                               {"ImageLvUp/Text", W::Label}};
  // Each insert lands just before the last two pieces, the level-up button and its text. The bar,
  // its fill area and its fill therefore keep this order, parent before child; swapping the lines
  // would list a child first.
  if (card) pieces.insert(pieces.end() - 2, {"Bar", W::Slider, {0, -side / 2 - 20, side, 20}});
  if (card) pieces.insert(pieces.end() - 2, {"Bar/Fill Area", W::None});
  if (card) pieces.insert(pieces.end() - 2, {"Bar/Fill Area/Fill", W::Picture});
  return pieces;
}

GameObject* BuildNode(GameObject* tree, const char* name, float side, bool card) {
  GameObject* node = BuildShape(tree, name, NodePieces(side, card));
  Dress(node, {{"", Look::Inset}, {"ImageLvUp", Look::Action}});
  // The node is pinned only after BuildShape has sized it, since FromLowerLeft keeps the size it
  // finds.
  FromLowerLeft(node);
  CentreLabels(node, 24);
  Tint(node, "Level", {0.1f, 0.1f, 0.12f, 0.9f});
  Tint(node, "ImageLvUp", kLevelUp);
  SetLabel(node, "ImageLvUp/Text", "升级`升級`Level up");
  if (card) FillSlider(node, "Bar", "Fill Area/Fill");
  return node;
}

// The connector is a plain bar of 25 by 100. Unlike the nodes it keeps the anchors BuildShape gave
// it.
GameObject* BuildLine(GameObject* tree) {
  GameObject* line = BuildShape(tree, "Line", {{"", W::Picture, {0, 0, 25, 100}}});
  Tint(line, "", {0.55f, 0.58f, 0.65f, 1});
  return line;
}

// An information panel: the node's icon with its level, the bonus's title and the
// name beside it, the arrows of the fold and the detail block under them.
std::vector<Piece> InformationPieces(float height, bool card) {
  // Half the height, because positions count from the panel's centre. The top 180 units hold the
  // header and Detail takes the rest: with a height of 600, Detail is 420 high, centred at -90,
  // and spans -300 to 120.
  const float top = height / 2;
  std::vector<Piece> pieces = {{"", W::Button, {0, -590, 1000, height}},
                               {"Icon", W::Picture, {-400, top - 90, 120, 120}},
                               {"Icon/Level", W::Picture, {0, -50, 110, 32}},
                               {"Icon/Level/Text", W::Label},
                               {"Title", W::Picture, {-80, top - 55, 420, 56}},
                               {"Title/Text", W::Label},
                               {"Name", W::Label, {-30, top - 125, 520, 56}},
                               {"ImageArrow1", W::Picture, {440, top - 90, 50, 50}},
                               {"ImageArrow2", W::Picture, {440, top - 90, 50, 50}},
                               {"Detail", W::None, {0, -90, 960, height - 180}}};
  // Half of Detail's own height, from which its children are placed. For a panel of 600 this is
  // 210.
  const float detail = (height - 180) / 2;
  if (card) {
    pieces.push_back({"Detail/Desc", W::Label, {0, detail - 45, 940, 90}});
  } else {
    pieces.push_back({"Detail/Text", W::None, {0, detail - 70, 940, 140}});
    pieces.push_back({"Detail/Text/Desc", W::Label, {0, 0, 940, 140}});
  }
  // The two rows start below the description, which is 90 high for a card and 140 for a talent.
  // With detail at 210 the card's text ends at 120 and its first row is centred at 80; the
  // talent's text ends at 70 and its first row is centred at 20.
  const float first = card ? detail - 130 : detail - 190;
  for (int i = 1; i <= 2; ++i) {
    const std::string at = "Detail/Text" + std::to_string(i);
    const float y = first - 70.0f * static_cast<float>(i - 1);
    pieces.push_back({at, W::Label, {-300, y, 340, 60}});
    // The offset is from the row's label, not from Detail. The value's centre is at -300 + 470 =
    // 170, so it begins at -130, exactly where the label, 340 wide, ends.
    pieces.push_back({at + "/Desc", W::Label, {470, 0, 600, 60}});
  }
  return pieces;
}

void BuildInformation(GameObject* page, const char* name, float height, bool card) {
  GameObject* panel = BuildShape(page, name, InformationPieces(height, card));
  // A panel has either Detail/Desc or Detail/Text/Desc, yet both paths are passed for both kinds,
  // here and in the styles below, so these helpers have to accept a path that the panel lacks.
  Dress(panel, {{"", Look::Frame}, {"Detail/Text/Desc", Look::Paragraph}, {"Detail/Desc", Look::Paragraph}});
  Style(panel, "Title/Text", 34, TextAnchor::MiddleCenter);
  Style(panel, "Icon/Level/Text", 26, TextAnchor::MiddleCenter);
  Style(panel, "Name", 40);
  for (const char* path : {"Detail/Text1", "Detail/Text2"}) Style(panel, path, 32);
  for (const char* path : {"Detail/Text1/Desc", "Detail/Text2/Desc"}) Style(panel, path, 32);
  Style(panel, "Detail/Desc", 30, TextAnchor::UpperLeft);
  Style(panel, "Detail/Text/Desc", 30, TextAnchor::UpperLeft);
  Tint(panel, "Icon/Level", {0.1f, 0.1f, 0.12f, 0.9f});
  // Both arrows occupy the same spot, so just one may show at a time; the panel starts with
  // ImageArrow2.
  Hide(panel, "ImageArrow1");
}

// A tab of a book's menu: it joins the menu's group, so one tab stays on.
GameObject* BuildMonsterTab(GameObject* menu) {
  GameObject* tab = BuildShape(menu, "Toggle",
                               {{"", W::Toggle, {0, 0, 130, 150}},
                                {"Icon", W::Picture, {0, 20, 90, 90}},
                                {"Label", W::Label, {0, -55, 130, 40}}});
  Dress(tab);
  Style(tab, "Label", 24, TextAnchor::MiddleCenter);
  // The group has to be on the menu before the tab is built, which is why AddMonsterMenu adds it
  // first. Otherwise the tab would join no group and turning it on would leave its neighbours on
  // too.
  if (auto* group = menu->GetComponent<engine::ui::ToggleGroup>())
    tab->GetComponent<engine::ui::Toggle>()->SetGroup(group);
  return tab;
}

}  // namespace

// The tabs' row of a book at path: a grid of tabs in one group, with the hidden tab template.
void AddMonsterMenu(GameObject* root, const std::string& path) {
  // The object at path must already have been built under root.
  GameObject* menu = root->FindChild(path);
  menu->AddComponent<engine::ui::ToggleGroup>();
  auto* grid = menu->AddComponent<engine::ui::GridLayoutGroup>();
  // The cell matches the tab's own box. With the gap of 10, seven tabs need 7 * 130 + 6 * 10 = 970
  // units and fit a row of 1040, while eight need 1110.
  grid->cellSize = {130, 150};
  grid->spacing = {10, 0};
  grid->constraint = engine::ui::GridConstraint::FixedRowCount;
  grid->constraintCount = 1;
  grid->childAlignment = TextAnchor::MiddleCenter;
  // AddMonsterTabs looks this template up by its name, Toggle, and switches each copy on, so the
  // template itself can stay hidden.
  engine::Instantiate(BuildMonsterTab, menu)->SetActive(false);
}

// The forms' strip at path: four slots, each with the arrow to the next and its name.
std::vector<Piece> MonsterFormPieces(const std::string& path, Box box) {
  std::vector<Piece> pieces = {{path, W::None, box}};
  // Each slot gets an equal share of the width. For a width of 1000 and four slots the step is
  // 250, the centres are -375, -125, 125 and 375, and each arrow stands 125 to the right of its
  // slot, halfway to the next. The slot names Image1 onwards are the ones ShowMonster looks up.
  const float step = box.width / kFormSlots;
  for (int n = 1; n <= kFormSlots; ++n) {
    const std::string slot = path + "/Image" + std::to_string(n);
    pieces.push_back({slot, W::Picture, {-box.width / 2 + step * (static_cast<float>(n) - 0.5f), 20, 150, 150}});
    pieces.push_back({slot + "/Image", W::Picture, {step / 2, 0, 40, 40}});
    pieces.push_back({slot + "/Label", W::Label, {0, -105, step, 50}});
  }
  return pieces;
}

GameObject* BuildMonstersUnlockView(GameObject* layer) {
  GameObject* page = BuildShape(layer, "MonstersUnlockView",
                                {{"", W::Picture, kPage},
                                 {"ButtonX", W::Button, kClose},
                                 {"ButtonX/Text", W::Label},
                                 {"ScrollViewConversation", W::None, {0, 200, 1040, 1300}},
                                 {"ScrollViewConversation/Viewport", W::None},
                                 {"ScrollViewConversation/Viewport/Content", W::None},
                                 {"ScrollViewConversation/Viewport/Content/Image", W::None}});
  Dress(page, {{"", Look::Page}});
  SetLabel(page, "ButtonX/Text", "X");
  MakeScrollView(page->FindChild("ScrollViewConversation"), true);
  GameObject* content = page->FindChild("ScrollViewConversation/Viewport/Content");
  // Place comes first because FromLowerLeft preserves the size it finds. The content of 3400 by
  // 1500 exceeds the view of 1040 by 1300 by 2360 sideways and 200 in height, which is the
  // distance there is to scroll.
  Place(content, {0, 0, kTreeWidth, kTreeHeight});
  FromLowerLeft(content);
  GameObject* tree = content->FindChild("Image");
  Stretch(tree);
  // The templates the tree is copied from: the connector, the talent node, the card node.
  engine::Instantiate(BuildLine, tree);
  // The lambda supplies the name, size and kind, as the builder passed to Instantiate takes only
  // the parent.
  engine::Instantiate([](GameObject* at) { return BuildNode(at, "Item", kTalentNode, false); }, tree);
  engine::Instantiate([](GameObject* at) { return BuildNode(at, "ItemCard", kCardNode, true); }, tree);
  // Both panels are centred at the same point of the page. Their heights come from the view's
  // constants, so the layout and the view work with one figure.
  BuildInformation(page, "InfomationItem", MonstersUnlockView::kTalentPanelHeight, false);
  BuildInformation(page, "InfomationItemCard", MonstersUnlockView::kCardPanelHeight, true);
  // The component goes on last, when the tree, the templates and both panels already exist for it
  // to find.
  page->AddComponent<MonstersUnlockView>();
  page->SetActive(false);
  return page;
}

GameObject* BuildShowMonstersView(GameObject* layer) {
  std::vector<Piece> pieces = {{"", W::Picture, kPage},
                               {"ButtonX", W::Button, kClose},
                               {"ButtonX/Text", W::Label},
                               {"Title", W::None, {0, 840, 600, 90}},
                               {"Title/Text", W::Label},
                               {"Obj", W::None, {0, -50, 1040, 1650}},
                               {"Obj/Menu", W::None, {0, 700, 1040, 160}},
                               {"Obj/Content", W::None, {0, -100, 1040, 1400}}};
  for (Piece& piece : MonsterFormPieces("Obj/Content/MonsterForm", {0, 480, 1000, 300})) pieces.push_back(piece);
  for (Piece& piece : FunctionTextBlock("Obj/Content/Desc/FunctionText1", {0, 80, 1000, 420})) pieces.push_back(piece);
  // The two blocks are 420 high with centres 460 apart, which leaves a gap of 40; a taller block
  // needs its neighbour moved.
  for (Piece& piece : FunctionTextBlock("Obj/Content/Desc/FunctionText2", {0, -380, 1000, 420})) pieces.push_back(piece);
  GameObject* page = BuildShape(layer, "ShowMonstersView", pieces);
  Dress(page, {{"", Look::Page}});
  SetLabel(page, "ButtonX/Text", "X");
  // This needs the finished shape, since the menu is found by its path.
  AddMonsterMenu(page, "Obj/Menu");
  page->AddComponent<ShowMonstersView>();
  page->SetActive(false);
  return page;
}

}  // namespace views
