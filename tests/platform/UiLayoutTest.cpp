/*
 * Checks where layout groups, anchors and scroll views put their children, with expected values
 * worked out by hand from sizes, padding and spacing. Each test builds boxes under a canvas,
 * triggers the layout by a frame step, a direct rebuild or a setter, and reads back rectangles or
 * positions. Group offsets are measured right and down from the parent's upper-left corner, while
 * anchored and local positions have y pointing up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiLayout : public testing::Test {
 protected:
  Runner runner{0.1};
  GameObject* canvas = CreateCanvas("UI");

  GameObject* Box(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* o = CreateUIObject(name, parent);
    GetRectTransform(o)->SetSizeDelta(size);
    return o;
  }
  // Where a child's upper-left corner lies, right and down from its parent's.
  static Vector2 OffsetInParent(GameObject* child) {
    // World y grows upwards, so the distance down is the parent's top minus the child's top.
    Rect c = GetRectTransform(child)->worldRect(), p = GetRectTransform(child->parent())->worldRect();
    return {c.xMin() - p.xMin(), p.yMax() - c.yMax()};
  }
};

TEST_F(UiLayout, GridWithThreeColumnsPlacesActiveChildrenBySiblingOrder) {
  GameObject* list = Box("List", canvas, {400, 300});
  auto* grid = list->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  // Padding is given as left, right, top, bottom: here 4 on the left and 6 on top.
  grid->padding = {4, 0, 6, 0};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<GameObject*> cards;
  for (int i = 0; i < 7; ++i) cards.push_back(Box(std::to_string(i), list, {30, 30}));
  cards[2]->SetActive(false);
  // Changes the sibling order but not the vector, so the numbers in the expected table remain
  // those of creation.
  cards[6]->transform().SetAsFirstSibling();
  runner.Step();  // laid out at the end of the frame

  // Order: 6 0 1 / 3 4 5 (2 is hidden).
  const std::vector<std::pair<int, Vector2>> expected = {
      {6, {4, 6}}, {0, {114, 6}}, {1, {224, 6}}, {3, {4, 61}}, {4, {114, 61}}, {5, {224, 61}}};
  // Column c starts at 4 + c * (100 + 10) and row r at 6 + r * (50 + 5). Card 5 is sixth among the
  // visible ones, so column 2, row 1: (224, 61).
  for (const auto& [card, offset] : expected) {
    SCOPED_TRACE(card);
    Vector2 at = OffsetInParent(cards[static_cast<std::size_t>(card)]);
    EXPECT_NEAR(at.x, offset.x, 1e-3);
    EXPECT_NEAR(at.y, offset.y, 1e-3);
    // The boxes were made 30 wide; the grid overrides that with its cell size.
    EXPECT_EQ(GetRectTransform(cards[static_cast<std::size_t>(card)])->rect().width, 100);
  }
}

TEST_F(UiLayout, LinearGroupsStackActiveChildrenAndAlignTheBlock) {
  struct Case {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    Padding padding;
    Vector2 a, c;  // offsets of the first and last child
  };
  // In the centred row the block is 50 + 10 + 60 = 120 wide, so it starts at (200 - 120) / 2 = 40
  // and C at 40 + 50 + 10 = 100. Across the row each child is aligned by its own height: (100 -
  // 20) / 2 = 40 and (100 - 10) / 2 = 45. At the lower right the row ends at 200 - 8 = 192 and so
  // starts at 72.
  const Case cases[] = {
      {"vertical, upper left", true, TextAnchor::UpperLeft, {10, 0, 5, 0}, {10, 5}, {10, 29}},
      {"horizontal, middle centre", false, TextAnchor::MiddleCenter, {}, {40, 40}, {100, 45}},
      {"horizontal, lower right", false, TextAnchor::LowerRight, {0, 8, 0, 2}, {72, 78}, {132, 88}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineControl::Reset();
    GameObject* ui = CreateCanvas("UI");
    GameObject* group = Box("Group", ui, c.vertical ? Vector2{200, 300} : Vector2{200, 100});
    // The two group types are siblings, so one branch is cast to their base to give the
    // conditional a common pointer type.
    LinearLayoutGroup* layout = c.vertical ? static_cast<LinearLayoutGroup*>(group->AddComponent<VerticalLayoutGroup>())
                                           : group->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = c.vertical ? 4 : 10;
    layout->padding = c.padding;
    layout->childAlignment = c.alignment;
    GameObject* a = Box("A", group, {50, 20});
    // Larger than its neighbours, so any size or spacing reserved for a hidden child would shift
    // C.
    Box("B", group, {80, 30})->SetActive(false);
    GameObject* last = Box("C", group, {60, 10});
    // Lays the group out at once; no frame is stepped in this test.
    layout->Rebuild();
    EXPECT_NEAR(OffsetInParent(a).x, c.a.x, 1e-3);
    EXPECT_NEAR(OffsetInParent(a).y, c.a.y, 1e-3);
    EXPECT_NEAR(OffsetInParent(last).x, c.c.x, 1e-3);
    EXPECT_NEAR(OffsetInParent(last).y, c.c.y, 1e-3);
  }
}

TEST_F(UiLayout, AnchoredPositionsFollowTheParentsEdgesWhenItIsResized) {
  GameObject* panel = Box("Panel", canvas, {200, 100});
  auto* stretched = GetRectTransform(Box("Stretched", panel, {-20, -20}));
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  // With anchors on opposite edges the size delta is added to the parent's size: 200 - 20 = 180
  // and 100 - 20 = 80.
  EXPECT_EQ(stretched->rect().width, 180);
  EXPECT_EQ(stretched->rect().height, 80);

  auto* corner = GetRectTransform(Box("Corner", &stretched->gameObject(), {30, 30}));
  corner->SetAnchorMin({0, 1});
  corner->SetAnchorMax({0, 1});
  corner->SetAnchoredPosition({10, -10});
  EXPECT_EQ(corner->localPosition.x, -80);  // the left edge (-90) plus 10
  EXPECT_EQ(corner->localPosition.y, 30);   // the top edge (40) minus 10

  // Only the outermost box is resized. Stretched becomes 280 x 140, so the corner moves to -140 +
  // 10 = -130 and 70 - 10 = 60 while its anchored position stays the same.
  GetRectTransform(panel)->SetSizeDelta({300, 160});
  EXPECT_EQ(stretched->rect().width, 280);
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{10, -10}));
  EXPECT_EQ(corner->localPosition.x, -130);
  EXPECT_EQ(corner->localPosition.y, 60);
}

TEST_F(UiLayout, ScrollViewScrollsByCodeAndByDragWithinItsContent) {
  GameObject* view = Box("Scroll View", canvas, {200, 300});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  auto* content = GetRectTransform(Box("Content", view, {0, 900}));
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(&content->gameObject());
  std::vector<float> moves;
  scroll->onValueChanged.AddListener([&](Vector2 p) { moves.push_back(p.y); });

  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  scroll->SetVerticalNormalizedPosition(0);
  // The content is 900 high in a view of 300, which leaves 600 to scroll; position 0 is the
  // bottom.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  scroll->SetVerticalNormalizedPosition(1);

  Input::BeginDrag("UI/Scroll View");
  // The drag names the content, and the scroll view above it handles it. Moving 300 of 600 gives 1
  // - 0.5 = 0.5.
  Input::Drag("UI/Scroll View/Content", {40, 300});  // up: shows what lies below; the width fits
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  Input::Drag("UI/Scroll View/Content", {0, 1000});  // stops at the bottom of the content
  Input::EndDrag("UI/Scroll View");
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // One entry for each of the two setter calls and the two drags; ending the drag adds none.
  EXPECT_EQ(moves, (std::vector<float>{0, 1, 0.5f, 0}));
}

}  // namespace
