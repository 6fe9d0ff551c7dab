// A scripted session on "Main" that opens, through the buttons a player taps, the
// magic-coin page and from it the ascension tree, the magic store, the notice
// board, the three choosers and the player-group panel from their activity
// entries, and the sign-in board from its tab: nothing is logged as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoviceTasksFixture.h"
#include "platform/engine/Application.h"
#include "smallgames/SmallGamesFixture.h"
#include "ui/FullView.h"

namespace {

class PlayerPagesSessionTest : public SmallGamesTest {
 protected:
  static bool PageShown(FunType type) {
    engine::GameObject* page = Window()->GetSmallGameViewDic(type);
    return page && page->activeInHierarchy();
  }
};

TEST_F(PlayerPagesSessionTest, EveryPlayerPageOpensFromItsButton) {
  ClaimEveryNoviceTask(Save());
  for (int node : {7004, 7008, 7093, 7154}) BuyNode(node);
  Save().LastSavedTimer = user->GetTime();
  Games();
  LoadMain();
  Window()->ShowView(FunType::GameOffLineView);
  runner.RunUntil([this] { return user->IsStartGame(); }, 30);
  ASSERT_TRUE(user->IsStartGame());

  ASSERT_TRUE(TapAt("BaseBarView/View/Coin/GameObject"));
  runner.Frames(2);
  ASSERT_TRUE(PageShown(FunType::GameMagicCoin));
  ASSERT_TRUE(TapAt("SmallGameView/GameMagicCoin/ButtonMagicBook"));
  runner.Frames(1);
  ASSERT_NE(engine::GameObject::Find("UIControl/FullView/InheritsView"), nullptr);
  EXPECT_TRUE(engine::GameObject::Find("UIControl/FullView/InheritsView")->activeInHierarchy());
  UIControl::Instance->GetFullView()->ShowView(FullViewType::InheritsView, false);

  for (const auto& [button, page] : {std::pair{"TopButtonBarView/Right/ButtonCurrency", FunType::GameCurrency},
                                     std::pair{"TopButtonBarView/Lift/ButtonPaper", FunType::GamePaper}}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(TapAt(button));
    runner.Frames(1);
    EXPECT_TRUE(PageShown(page));
    Window()->Close();
  }

  ASSERT_TRUE(TapAt("ButtonBarView/View/ButtonActivity"));
  for (const auto& [id, page] : {std::pair{9013, FunType::GameBG}, std::pair{9014, FunType::GameMusic},
                                 std::pair{9008, FunType::GameGoldMusic}, std::pair{10005, FunType::GamePositiveEnergy}}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(TapAt("ActivityView/View/Scroll View/Viewport/Content/" + std::to_string(id)));
    runner.Frames(1);
    EXPECT_TRUE(PageShown(page));
    Window()->Close();
  }

  ASSERT_TRUE(TapAt("ButtonBarView/View/ButtonDailyRewards"));
  runner.Frames(1);
  EXPECT_TRUE(engine::GameObject::Find("UIControl/DailyRewardsView/View1")->activeInHierarchy());
  RunGameSeconds(3);
  EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{});
}

}  // namespace
