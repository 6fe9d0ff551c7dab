// The news tickers: the line every 13 s, the offers and their chance, the tap that
// both tickers hear, the chance node's raise at every load of "Main", and the pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/NewsConfig.h"
#include "core/NoviceTasksFixture.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameNewsView.h"
#include "ui/BaseBarView.h"
#include "ui/BuffsView.h"

namespace {

using engine::Random;

class NewsTickerTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
  }
  GameNews& News() { return *Games().News; }
  GameNews2& News2() { return *Games().News2; }
  static engine::GameObject* Ticker() { return UIControl::Instance->gameObject().FindChild("BaseBarView/View/News"); }
  static engine::ui::Text& TickerText() { return *Ticker()->FindChild("Text")->GetComponent<engine::ui::Text>(); }
  // One ticker step due now with the next integer draws scripted; the line it
  // typed, whole, or "unchanged" when it left the ticker alone.
  static std::string Step(NewsTicker& ticker, std::vector<int> draws) {
    TickerText().text = "unchanged";
    ticker.UpdataTimer = 0;
    Random::ScriptInts(std::move(draws));
    ticker.Update();
    Random::ClearScript();
    engine::tween::Complete(TickerText());
    return TickerText().text;
  }
  // Every buff of the ticker unlocked but those given.
  void UnlockAllBut(const NewsTicker& ticker, std::vector<int> locked) {
    for (const auto& [id, kind] : ticker.GetUpgrade())
      Save().BuffDatas.at(id).S =
          std::find(locked.begin(), locked.end(), id) == locked.end() ? InfoState::U : InfoState::N;
  }
  // A player past the novice tasks (the ticker is revealed) on "Main", the offline
  // earnings collected.
  void Play() {
    ClaimEveryNoviceTask(Save());
    LoadMain();
    ASSERT_TRUE(CollectOffline());
  }
  int Taps() { return Save().Statistics.at(StatisticType::NewsClickNewsNum); }
  static const NewsConfig& Lines() { return *GameConfig::Instance->m_NewsConfig; }
  static bool IsOffer(const std::string& line) { return line.find("<color=") != std::string::npos; }
};

TEST_F(NewsTickerTest, WithoutItsNodeThePlainTickerWritesEveryThirteenSecondsAndOffersNothing) {
  LoadMain();
  std::vector<int> wroteAt;
  for (int second = 0; second <= 26; ++second) {
    user->m_CurrentTimer = second;
    TickerText().text = "unchanged";
    News().Update();
    if (TickerText().text != "unchanged") wroteAt.push_back(second);
  }
  EXPECT_EQ(wroteAt, (std::vector<int>{0, 13, 26}));
  EXPECT_FALSE(News().IsOpen());
  // Draws that would offer with the node: none comes.
  EXPECT_FALSE(IsOffer(Step(News(), {0, 0, 0})));
  EXPECT_TRUE(News().GetBuffAllBuy().size() == 26u);

  // Without its node the fortune ticker never writes, whatever it draws.
  for (std::vector<int> draws : {std::vector<int>{0, 0}, std::vector<int>{99, 99}})
    EXPECT_EQ(Step(News2(), draws), "unchanged");
  BuyNode(7211);
  News2().Start();
  EXPECT_EQ(Step(News2(), {50}), "unchanged") << "no offer drawn: the ticker is left alone";
}

TEST_F(NewsTickerTest, AnOfferIsTheBuffsColouredLineAndItsTapUnlocksItInTheShop) {
  BuyNode(7104);
  UnlockAllBut(News(), {6210});
  Play();
  ASSERT_TRUE(News().IsOpen());
  ASSERT_TRUE(News().m_BuffsNotBuy);
  // The plain line's draw, the offer's (0: within 3 in 100), the pick of the locked buffs.
  const std::string line = Step(News(), {0, 0, 0});
  EXPECT_EQ(line, Lines().GetNewsText1(9));
  EXPECT_NE(line.find("#00FF00"), std::string::npos);

  const int taps = Taps();
  ASSERT_TRUE(engine::ui::Input::Click(Ticker()));
  EXPECT_EQ(Save().BuffDatas.at(6210).S, InfoState::U);
  EXPECT_NE(UIControl::Instance->GetBuffsView()->GetContentDic().Get(6210), nullptr) << "listed in the shop";
  EXPECT_EQ(Taps(), taps + 2) << "both tickers count the tap";
  EXPECT_FALSE(IsOffer(TickerText().text)) << "a plain line replaces the offer";

  // Every buff unlocked: the draw is made, but nothing is offered.
  EXPECT_TRUE(News().GetBuffAllBuy().empty());
  EXPECT_FALSE(IsOffer(Step(News(), {0, 0, 0})));

  // A plain line's tap counts and unlocks nothing.
  UnlockAllBut(News(), {6201});
  ASSERT_TRUE(engine::ui::Input::Click(Ticker()));
  EXPECT_EQ(Taps(), taps + 4);
  EXPECT_EQ(Save().BuffDatas.at(6201).S, InfoState::N);
}

TEST_F(NewsTickerTest, EitherTickersOfferIsUnlockedByTheTapAndTheFortuneLinesArePink) {
  BuyNode(7211);
  Play();
  const std::string line = Step(News2(), {0, 3});
  EXPECT_EQ(line, Lines().GetNewsText2(3));
  EXPECT_NE(line.find("#fc04e7"), std::string::npos);
  ASSERT_TRUE(engine::ui::Input::Click(Ticker()));
  EXPECT_EQ(Save().BuffDatas.at(6230).S, InfoState::U);
}

TEST_F(NewsTickerTest, TheChanceNodeRaisesTheChanceByTwoAtEveryLoadOfMain) {
  BuyNode(7104);
  BuyNode(7151);
  LoadMain();
  EXPECT_EQ(GameConfig::Instance->NewsPro, 4) << "5 in 100";
  EXPECT_TRUE(IsOffer(Step(News(), {0, 4, 0})));
  EXPECT_FALSE(IsOffer(Step(News(), {0, 5, 0})));
  LoadMain();
  EXPECT_EQ(GameConfig::Instance->NewsPro, 6) << "7 in 100";
  EXPECT_TRUE(IsOffer(Step(News(), {0, 6, 0})));
  EXPECT_FALSE(IsOffer(Step(News(), {0, 7, 0})));
  EXPECT_EQ(GameConfig::Instance->NewsPro2, 2) << "the fortune ticker's node is 7212";
}

TEST_F(NewsTickerTest, ThePagesListTheTickersBuffs) {
  struct Case {
    FunType page;
    NewsTicker* (*model)(SmallGameManager&);
    TextType rule, list, counter;
  };
  const Case cases[] = {
      {FunType::GameNews, [](SmallGameManager& g) -> NewsTicker* { return g.News.get(); }, TextType::Config1,
       TextType::Config27, TextType::UpgradeNumNews},
      {FunType::GameNews2, [](SmallGameManager& g) -> NewsTicker* { return g.News2.get(); }, TextType::WPText99,
       TextType::WPText100, TextType::WPText101},
  };
  Games().Init();
  LoadMain();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.page));
    NewsTicker& ticker = *c.model(Games());
    BuyBuff(ticker.Row().firstBuff);
    ticker.OnClick();
    engine::GameObject* page = Window()->GetSmallGameViewDic(c.page);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->activeSelf());
    EXPECT_EQ(TextAt(page, "View/Title/Text"), ticker.Info->GetName());
    EXPECT_EQ(TextAt(page, "View/FunctionText/Title/Text"), Text(TextType::JiChuGongNeng));
    EXPECT_EQ(TextAt(page, "View/FunctionText/Desc"), Text(c.rule));
    EXPECT_EQ(TextAt(page, "View/Upgrade/Title/Text"), Text(TextType::GongNengJieShao));
    EXPECT_EQ(TextAt(page, "View/Upgrade/Title/Desc"), Text(c.list));
    EXPECT_EQ(TextAt(page, "View/Upgrade/View/Num/Text"),
              GameConfig::Instance->m_TextConfig->GetText(c.counter, 1, 26));
    EXPECT_EQ(page->FindChild("View/Upgrade/View/List")->children().size(), 27u) << "26 rows and the row template";
    BuyBuff(ticker.Row().firstBuff + 1);
    TriggerGameEvent(TSEvent::BuffsStateBuy);
    EXPECT_EQ(TextAt(page, "View/Upgrade/View/Num/Text"),
              GameConfig::Instance->m_TextConfig->GetText(c.counter, 2, 26));
    EXPECT_TRUE(Tap(page, "View/ButtonX"));
    EXPECT_FALSE(page->activeSelf());
  }
}

}  // namespace
