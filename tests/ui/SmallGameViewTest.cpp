#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/ToolsUI.h"
#include "ui/SmallGameView.h"
#include "ui/UiRootFixture.h"

namespace {

using engine::GameObject;

class SmallGameViewTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    builds = 0;
    // A page template of its own; each build is counted.
    for (const char* page : {"GameWoodLog"})
      engine::Resources::RegisterTemplate(std::string(ToolsUI::kSmallGamePages) + page,
                                          [page = std::string(page)](GameObject* parent) {
                                            ++builds;
                                            return engine::ui::CreateUIObject(page, parent);
                                          });
    window = LoadMain([](GameObject* root) {
                 engine::ui::CreateUIObject("GameMusic", root->FindChild("SmallGameView"), false);
               })->GetSmallGameView();
  }
  GameObject* Backdrop() const { return window->m_ButtonBG.get(); }
  GameObject* Page(FunType type) const { return window->GetSmallGameViewDic(type); }

  static inline int builds = 0;
  SmallGameView* window = nullptr;
};

TEST_F(SmallGameViewTest, APageTemplateIsBuiltOnceAndTheCachedPageIsReused) {
  window->ShowView(FunType::GameWoodLog);
  GameObject* custom = Page(FunType::GameWoodLog);
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->parent(), &window->gameObject());
  EXPECT_TRUE(custom->activeSelf());
  EXPECT_TRUE(Backdrop()->activeSelf());

  // A child page of the window is taken before any template; opening it hides the other.
  window->ShowView(FunType::GameMusic);
  EXPECT_TRUE(Page(FunType::GameMusic)->activeSelf());
  EXPECT_FALSE(custom->activeSelf());

  window->ShowView(FunType::GameWoodLog);
  EXPECT_EQ(Page(FunType::GameWoodLog), custom);
  EXPECT_TRUE(custom->activeSelf());
  EXPECT_FALSE(Page(FunType::GameMusic)->activeSelf());
  EXPECT_EQ(builds, 1);

  // The backdrop closes the window with the click sound.
  Tap("SmallGameView/ButtonBG");
  EXPECT_FALSE(custom->activeSelf());
  EXPECT_FALSE(Backdrop()->activeSelf());
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
}

TEST_F(SmallGameViewTest, TheOfflineEarningsPageHasNoBackdropAndAMissingPageChangesNothing) {
  // The game's own offline page stays open after an hour away with the default best window.
  UserControl* user = UserControl::Instance;
  user->InitEffectDataValue();
  user->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, 0, 10800);
  user->SData->LastSavedTimer = user->GetTime() - 3600;
  window->ShowView(FunType::GameWoodLog);
  window->ShowView(FunType::GameOffLineView);
  EXPECT_TRUE(Page(FunType::GameOffLineView)->activeSelf());
  EXPECT_FALSE(Backdrop()->activeSelf());

  window->ShowView(FunType::GameDragon);  // neither a child nor a template
  EXPECT_EQ(Page(FunType::GameDragon), nullptr);
  EXPECT_TRUE(Page(FunType::GameOffLineView)->activeSelf());
  EXPECT_EQ(builds, 1);
}

}  // namespace
