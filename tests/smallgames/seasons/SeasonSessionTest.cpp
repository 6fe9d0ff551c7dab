// A scripted session on "Main" with the old festivals' node bought: the player
// opens Spring Festival from its activity entry, opens the season and buys two
// dishes of its chain, every tap going to an object by its path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoviceTasksFixture.h"
#include "platform/engine/Application.h"
#include "smallgames/seasons/SeasonsFixture.h"

namespace {

class SeasonSessionTest : public SeasonsTest {};

TEST_F(SeasonSessionTest, SpringFestivalIsOpenedFromItsEntryAndItsChainBought) {
  ClaimEveryNoviceTask(Save());  // the activity list's button is revealed
  BuyNode(7105);
  SetGold(1e6);
  Save().LastSavedTimer = user->GetTime();
  LoadMain();
  Window()->ShowView(FunType::GameOffLineView);
  runner.RunUntil([this] { return user->IsStartGame(); }, 30);
  ASSERT_TRUE(user->IsStartGame());

  ASSERT_TRUE(TapAt("ButtonBarView/View/ButtonActivity"));
  ASSERT_TRUE(TapAt("ActivityView/View/Scroll View/Viewport/Content/9003"));
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameChristmas);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->activeInHierarchy());

  const double gold = Gold();
  ASSERT_TRUE(Tap(page, "View/ButtonOpen"));
  EXPECT_EQ(OpenSeasons(), std::vector<int>{9003});
  EXPECT_LT(Gold(), gold);
  ASSERT_TRUE(Tap(page, "View/BarThinBlue/GameObject/ButtonOpen"));
  ASSERT_TRUE(Tap(page, "View/BarThinBlue/GameObject/ButtonOpen"));
  EXPECT_EQ(In(Games().Christmas->GetUpgrade1(), InfoState::B), (std::vector<int>{6402, 6403}));
  EXPECT_EQ(TextAt(page, "View/BarThinBlue/GameObject/Name"),
            GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(6404)->GetName());

  // Play on a while with the season open; the page closes with its button.
  RunGameSeconds(5);
  ASSERT_TRUE(Tap(page, "ButtonX"));
  EXPECT_FALSE(page->activeInHierarchy());
  EXPECT_EQ(OpenSeasons(), std::vector<int>{9003});
  EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{});
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{});
}

}  // namespace
