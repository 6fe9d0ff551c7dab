#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A row as the panels' rows are: it remembers the item it shows.
class ProbeRow : public Component, public IRecyclingListRow {
 public:
  static inline std::vector<int> calls;
  int dataIndex = -1;
  void onUpdateItem(int index) override {
    dataIndex = index;
    calls.push_back(index);
  }
};

// A list 1000 high of rows 100 high: 11 row objects cover any scroll position.
class RecyclingList : public testing::Test {
 protected:
  void SetUp() override {
    ProbeRow::calls.clear();
    GameObject* canvas = CreateCanvas("UI");
    view = CreateUIObject("Vertical Scroll View", canvas);
    GetRectTransform(view)->SetSizeDelta({600, 1000});
    view->AddComponent<Image>();
    content = CreateUIObject("Content", view);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    list = view->AddComponent<RecyclingScrollList>();
    list->SetRowTemplate([](GameObject* parent) {
      GameObject* row = CreateUIObject("Item", parent);
      GetRectTransform(row)->SetSizeDelta({600, 100});
      row->AddComponent<ProbeRow>();
      return row;
    });
  }

  // The items shown, in the order of the row objects; -1 for a hidden row.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (GameObject* row : list->rowObjects()) out.push_back(row->activeSelf() ? row->GetComponent<ProbeRow>()->dataIndex : -1);
    return out;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
  }
  static std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  Runner runner;
  GameObject *view = nullptr, *content = nullptr;
  RecyclingScrollList* list = nullptr;
};

TEST_F(RecyclingList, ThousandsOfItemsScrollThroughTheSameFewRows) {
  list->SetItemCount(1551);
  EXPECT_EQ(list->rowObjects().size(), 11u);
  EXPECT_EQ(Shown(), Range(0, 10));
  EXPECT_EQ(GetRectTransform(content)->rect().height, 155100);

  Input::BeginDrag("UI/Vertical Scroll View");
  Input::Drag("UI/Vertical Scroll View", {0, 100});  // one row further down
  std::vector<int> expected = Range(0, 10);
  expected.push_back(11);  // only the row that scrolled out is bound again
  EXPECT_EQ(ProbeRow::calls, expected);
  EXPECT_EQ(Shown()[0], 11);  // the row that showed item 0 shows item 11

  view->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);  // to the end: ten rows fill the view
  std::vector<int> last = Range(1541, 1550);
  last.insert(last.begin(), -1);
  EXPECT_EQ(Sorted(Shown()), last);
  EXPECT_EQ(content->children().size(), 11u);
  for (GameObject* row : list->rowObjects()) {  // each where its item belongs
    if (!row->activeSelf()) continue;
    int index = row->GetComponent<ProbeRow>()->dataIndex;
    EXPECT_EQ(GetRectTransform(row)->anchoredPosition().y, -100.0f * index);
  }
}

TEST_F(RecyclingList, AnyCountKeepsTheSameRowObjectsEachNamedAfterTheItemItShows) {
  std::vector<GameObject*> pool;
  for (int count : {20, 1551, 0, 20}) {
    list->SetItemCount(count);
    if (pool.empty()) pool = list->rowObjects();
    EXPECT_EQ(list->rowObjects(), pool) << count;
  }
  ASSERT_EQ(pool.size(), 11u);
  EXPECT_EQ(pool[3]->name(), "Item 3");
  EXPECT_NE(GameObject::Find("UI/Vertical Scroll View/Content/Item 10"), nullptr);
  Input::BeginDrag("UI/Vertical Scroll View");
  Input::Drag("UI/Vertical Scroll View", {0, 100});
  EXPECT_EQ(pool[0]->name(), "Item 11");
  EXPECT_EQ(GameObject::Find("UI/Vertical Scroll View/Content/Item 11"), pool[0]);
}

TEST_F(RecyclingList, SettingTheCountRebindsTheRowsOnScreenAndHidesRowsWithoutAnItem) {
  list->SetItemCount(1551);
  view->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
  ProbeRow::calls.clear();
  list->SetItemCount(3);  // the list shrank under the scroll position: back to the top
  EXPECT_EQ(Sorted(ProbeRow::calls), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Sorted(Shown()), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 2}));
  EXPECT_EQ(GetRectTransform(content)->anchoredPosition().y, 0);
  ProbeRow::calls.clear();
  list->SetItemCount(3);  // the same count: the same rows drawn again
  EXPECT_EQ(Sorted(ProbeRow::calls), (std::vector<int>{0, 1, 2}));
  list->SetItemCount(0);
  EXPECT_EQ(Shown(), std::vector<int>(11, -1));
}

TEST_F(RecyclingList, RowsAreMadeAsNeededAndAHiddenListWaitsUntilItIsShown) {
  view->SetActive(false);
  list->SetItemCount(2);
  EXPECT_TRUE(list->rowObjects().empty());
  view->SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  list->SetItemCount(20);
  EXPECT_EQ(list->rowObjects().size(), 11u);
  GetRectTransform(view)->SetSizeDelta({600, 2000});  // the panel placed taller after its set-up
  runner.Step();
  EXPECT_EQ(Shown(), Range(0, 19));
  EXPECT_EQ(list->rowObjects().size(), 20u);
}

}  // namespace
