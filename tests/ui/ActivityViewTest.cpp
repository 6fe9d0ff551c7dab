#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SmallGameConfig.h"
#include "platform/ui/Image.h"
#include "ui/ActivityView.h"
#include "ui/UiRootFixture.h"

namespace {

using engine::GameObject;

class ActivityViewTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    view = LoadMain()->GetActivityView();
  }
  // The names of the list's children in order, the entry template included.
  std::vector<std::string> ListOrder() const {
    std::vector<std::string> names;
    for (const auto& child : view->m_List->children()) names.push_back(child->name());
    return names;
  }
  bool RedDotShown(int id) const { return view->m_ALL.Get(id)->get()->FindChild("RedDot")->activeSelf(); }

  ActivityView* view = nullptr;
  std::vector<int> opened;
};

TEST_F(ActivityViewTest, EntriesTakeTheirRegistryPositionsWithTheirNamesIconsAndHiddenDots) {
  EXPECT_FALSE(view->m_View->activeSelf());
  EXPECT_FALSE(view->m_Image->activeSelf());
  EXPECT_EQ(TextOf(view->m_View->FindChild("Title/Text")), "活动");

  for (int id : {10014, 9501, 9003}) view->AddActivityView(id, [this, id] { opened.push_back(id); });
  // 9003 is the registry's first row; the other two lie past the end and keep the walk's order.
  EXPECT_EQ(ListOrder(), (std::vector<std::string>{"Image", "9003", "10014", "9501"}));

  GameObject* eyes = view->m_ALL.Get(9501)->get();
  const SmallGameInfo* row = GameConfig::Instance->m_SmallGameConfig->GetGamesByID(9501);
  EXPECT_TRUE(eyes->activeSelf());
  EXPECT_EQ(TextOf(eyes->FindChild("Text")), "恶魔之眼");
  EXPECT_EQ(eyes->FindChild("Background")->GetComponent<engine::ui::Image>()->sprite, row->Icon);
  for (int id : {10014, 9501, 9003}) EXPECT_FALSE(RedDotShown(id)) << id;

  view->SetRedDot(12345);  // not listed
  for (int id : {10014, 9501, 9003}) EXPECT_FALSE(RedDotShown(id)) << id;
  view->SetRedDot(9501);
  EXPECT_TRUE(RedDotShown(9501));

  // Opening and closing the panel keeps the entries and their order; a second add keeps the one entry.
  view->Show(true);
  EXPECT_TRUE(view->m_View->activeSelf());
  view->Show(false);
  EXPECT_EQ(view->AddActivityView(9501, [] {}), eyes);
  EXPECT_EQ(ListOrder(), (std::vector<std::string>{"Image", "9003", "10014", "9501"}));
}

TEST_F(ActivityViewTest, EveryTapOnAnEntryOpensItsGameWithTheClickSound) {
  view->AddActivityView(9003, [this] { opened.push_back(9003); });
  view->Show(true);
  for (int tap = 0; tap < 2; ++tap) Tap("ActivityView/View/Scroll View/Viewport/Content/9003");
  EXPECT_EQ(opened, (std::vector<int>{9003, 9003}));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(2, ClipPath(AudioClipType::DefaultButton)));
}

}  // namespace
