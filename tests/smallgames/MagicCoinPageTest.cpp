// The magic-coin progress page: the progress to the next whole coin below and
// above the first, the payout and multiplier texts, the refresh once per game
// second, and its ways in (the base bar) and out (the ascension tree).
#include <gtest/gtest.h>

#include <string>

#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameMagicCoinView.h"
#include "toolkit/ToolsManager.h"
#include "ui/BaseBarView.h"
#include "ui/FullView.h"

namespace {

// Checks how gold turns into magic coins, both by calling the progress calculation directly and by
// reading the page's labels. The label tests open the page and compare its text with strings built
// by the same number format and text table, so a change of wording in the table does not break
// them. The refresh test moves the frames one by one because it depends on where a game second
// ends. The last test starts from the loaded main scene and goes through the buttons.
class MagicCoinPageTest : public SmallGamesTest {
 protected:
  // Runs one frame after opening before a label is read. A page that does not open gives null, so
  // callers assert on the result first.
  engine::GameObject* OpenPage() {
    GameMagicCoinView* view = StartOnPage<GameMagicCoinView>(FunType::GameMagicCoin);
    runner.Frames(1);
    return view ? &view->gameObject() : nullptr;
  }
  static std::string Fmt(double value) { return ToolsManager::NumFormat(value); }
  void SetRound(double coins) { Save().Coins.insert_or_assign(CoinType::MagicCoinRound, coins); }
};

// Whole coins stand at the cubes: n coins take n x n x n x 1e12 gold. A history of 1e13 holds 2
// coins (8e12), so 2e12 counts towards the third, which takes 27e12 - 8e12 = 19e12. Below the
// first coin the whole history counts, against 1e12.
TEST_F(MagicCoinPageTest, TheProgressCountsTheGoldSinceTheLastWholeCoinAgainstWhatTheNextOneTakes) {
  struct Case {
    double history;
    double earned;
    double needed;
  };
  // An exact cube (4 coins) has earned nothing towards the fifth.
  for (const Case c : {Case{1e13, 2e12, 19e12}, Case{5e11, 5e11, 1e12}, Case{64e12, 0, 61e12}}) {
    SCOPED_TRACE(c.history);
    Save().GoldenCoinHistory = c.history;
    const GameMagicCoinView::Progress progress = GameMagicCoinView::ProgressOf(c.history);
    EXPECT_EQ(Fmt(progress.earned) + " / " + Fmt(progress.needed), Fmt(c.earned) + " / " + Fmt(c.needed));
  }
  Save().GoldenCoinHistory = 1e13;
  engine::GameObject* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "MagicCoin/Num"), Fmt(2e12) + " / " + Fmt(19e12));
}

TEST_F(MagicCoinPageTest, WithNothingToPayOutThePayoutAndBothSecondArgumentsReadZero) {
  SetRound(0);
  Save().MagicCoinCurrent = 7;
  Save().MagicCoinHistory = 300;
  engine::GameObject* page = OpenPage();
  ASSERT_NE(page, nullptr);
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  EXPECT_EQ(TextAt(page, "MagicCoin/Coin/Reward/Text"), Fmt(0));
  EXPECT_EQ(TextAt(page, "MagicCoin/Text23"), texts.GetText(TextType::Config73, Fmt(7), Fmt(0)));
  // The history of 300 shows as 4, while the current 7 above is shown as it stands.
  EXPECT_EQ(TextAt(page, "MagicCoin/Text24"), texts.GetText(TextType::Config74, Fmt(4), Fmt(0)));
  EXPECT_EQ(TextAt(page, "MagicCoin/Text"), texts.GetText(TextType::Config64));
  EXPECT_EQ(TextAt(page, "MagicCoin/Text3"),
            texts.GetText(TextType::Config69, ToolsManager::SecondToHour2(user->GetTime() - Save().MagicArrayNumUpTimer)));
}

TEST_F(MagicCoinPageTest, TheTextsFollowAtMostOnceAGameSecondWhileGoldComesEveryFrame) {
  Save().GoldenCoinHistory = 5e11;
  engine::GameObject* page = OpenPage();
  ASSERT_NE(page, nullptr);
  const std::string before = TextAt(page, "MagicCoin/Num");
  const int second = user->m_CurrentTimer;
  while (user->m_CurrentTimer == second) {
    Save().GoldenCoinHistory += 1e10;
    SetRound(Save().Coins.at(CoinType::MagicCoinRound) + 1);
    runner.Frames(1);
    // The frame that turns the second is left out of the check, since the label is free to change
    // from there on.
    if (user->m_CurrentTimer == second) {
      EXPECT_EQ(TextAt(page, "MagicCoin/Num"), before);
    }
  }
  runner.Frames(1);
  EXPECT_NE(TextAt(page, "MagicCoin/Num"), before) << "the next game second shows the new gold";
}

TEST_F(MagicCoinPageTest, TheBaseBarOpensThePageAndItsButtonOpensTheAscensionTree) {
  Games().Init();
  LoadMain();
  UIControl::Instance->GetBaseBarView()->CallBakcMagicCoinButton();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameMagicCoin);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeInHierarchy());
  ASSERT_TRUE(Tap(page, "ButtonMagicBook"));
  engine::GameObject* tree = engine::GameObject::Find("UIControl/FullView/InheritsView");
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->activeInHierarchy());
  EXPECT_EQ(TextAt(page, "ButtonMagicBook/Text"), Text(TextType::WPText16));
}

}  // namespace
