// The equipment chests' openings: the stock timers and the capacity, the drawn
// piece, the chest page's rows and its hero-level rule, the common opening with its
// reveal, task and seasons, the rare opening's spend against the local server (one
// at a time), extra chests and capacity for bottles, and the golden-key chest with
// its daily key ads.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameChestView.h"
#include "ui/FullView.h"
#include "ui/TipsView.h"

namespace {

using engine::Random;

class ChestsTest : public SmallGamesTest {
 protected:
  MinGameChest& Chests() { return *Games().MinChest; }
  ChestData& Stock(int kind) { return Save().ChestDatas.at(kind); }
  // Main in play with the chest page open and drawn.
  engine::GameObject* PlayOnPage() {
    Games().Init();
    LoadMain();
    EXPECT_TRUE(CollectOffline());
    engine::GameObject* page = Open(FunType::GameChest);
    RunGameSeconds(1);
    runner.Frames(2);  // the page redraws after the tick
    return page;
  }
  static bool Usable(engine::GameObject* button) { return button->GetComponent<engine::ui::Button>()->interactable(); }
  static bool RevealShown() {
    engine::GameObject* reveal = UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::EquipmentView);
    return reveal && reveal->activeInHierarchy();
  }
  static engine::GameObject* Dialog(TipsType type) { return UIControl::Instance->GetTipsView()->GetTipsDic(type); }
  int BottleRequests() { return server->Faults().Requests(gameserver::Endpoint::DelCurrency); }
  // Past the buttons' debounce without a frame: requests in flight stay unanswered.
  void LetDebounceGo() {
    for (int i = 0; i < 3; ++i) user->m_ClickDelayManager.Update();
  }
};

TEST_F(ChestsTest, TheTimersRunBelowCapacityAndAddAChestAtTheirTimeEvenPastIt) {
  struct Case {
    const char* what;
    int num, timer;
    int num2, timer2;
  };
  const Case cases[] = {
      {"at capacity the timer stands", 12, 50, 12, 50},
      {"below it the timer runs", 11, 50, 11, 51},
      {"reaching the kind's time", 11, 119, 11, 120},
      {"at its time a chest comes", 11, 120, 12, 0},
      {"even at capacity", 12, 120, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stock(1) = {1, c.timer, c.num};
    Chests().Update();
    EXPECT_EQ(Stock(1).Num, c.num2);
    EXPECT_EQ(Stock(1).Timer, c.timer2);
  }

  // A belt lowers the time: a timer that equals the lowered time adds a chest at capacity.
  EquipmentData belt;
  belt.ID = "1_Belt";
  belt.Type = EquipmentType::Belt;
  belt.Attributes.insert_or_assign(1, 20);
  Save().EquipmentDatas.insert_or_assign(EquipmentType::Belt, belt);
  EXPECT_EQ(GameConfig::Instance->m_ChestConfig->GetChestsByID(1)->GetMaxTimer(), 100);
  Stock(1) = {1, 100, 12};
  Stock(2) = {1, 3, 8};
  Chests().Update();
  EXPECT_EQ(Stock(1).Num, 13);
  EXPECT_EQ(Stock(1).Timer, 0);
  EXPECT_EQ(Stock(2).Timer, 3) << "the rare kind at its capacity stands";
}

TEST_F(ChestsTest, APieceIsNamedByItsLevelAndSlotWithATenthAsItsSetBonus) {
  Save().PlayerLevel = 30;  // the third bracket: common levels 1 to 3, weights to 3000
  // The first draw picks the slot (3, the helmet), the second the level (2001 to
  // 3000: level 3), the third the quality.
  Random::ScriptInts({3, 2500, 1});
  const EquipmentData piece = Chests().GetEquipment(1);
  Random::ClearScript();
  EXPECT_EQ(piece.Type, EquipmentType::Helmet);
  EXPECT_EQ(piece.Level, 3);
  EXPECT_EQ(piece.ID, "3_Helmet");
  ASSERT_TRUE(piece.Attributes.contains(1));
  EXPECT_GT(piece.Attributes.at(1), 0);
  EXPECT_DOUBLE_EQ(piece.Attributes.at(2), piece.Attributes.at(1) / 10);
}

TEST_F(ChestsTest, TheRareButtonFollowsTheHeroLevelAndCapacityCostsTenPerStep) {
  Save().PlayerLevel = 10;
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::Title7));
  EXPECT_EQ(TextAt(page, "Item3/Name"), Text(TextType::WPText154));
  EXPECT_EQ(TextAt(page, "Item1/Num/Text"), "5/12");
  EXPECT_EQ(TextAt(page, "Item2/Num/Text"), "3/8");
  EXPECT_FALSE(page->FindChild("Item2/ButtonAD")->activeSelf()) << "the free rare draw is not offered";
  engine::GameObject* rare = page->FindChild("Item2/Button");
  EXPECT_FALSE(Usable(rare)) << "level 10, chests in stock";
  EXPECT_FALSE(rare->FindChild("Reward/Image")->activeSelf());
  EXPECT_EQ(TextAt(rare, "Reward/Text"), Text(TextType::WPText68));

  Save().PlayerLevel = 11;
  Stock(2).Num = 0;
  GiveBottles(5);
  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  EXPECT_TRUE(Usable(rare)) << "level 11, no chest";
  EXPECT_TRUE(rare->FindChild("Reward/Image")->activeSelf());
  ASSERT_TRUE(Tap(page, "Item2/Button"));
  EXPECT_EQ(LastToast(), Notice(TextType::Config150));
  EXPECT_TRUE(page->activeInHierarchy());

  struct Price {
    int kind, capacity, bottles;
  };
  for (const Price& p : {Price{1, 12, 10}, Price{1, 23, 10}, Price{1, 24, 20}, Price{2, 8, 10}, Price{2, 15, 10},
                         Price{2, 16, 20}}) {
    (p.kind == 1 ? Save().ChestMaxNum1 : Save().ChestMaxNum2) = p.capacity;
    EXPECT_EQ(user->GetChestNumMagicBottle(p.kind), p.bottles) << p.kind << " at " << p.capacity;
  }

  // One more place of the common kind, confirmed and paid at the server.
  Save().ChestMaxNum1 = 12;
  GiveBottles(5);
  ASSERT_TRUE(Tap(page, "Item1/Num/Button"));
  engine::GameObject* confirm = Dialog(TipsType::Confirm1);
  ASSERT_TRUE(confirm->activeSelf());
  EXPECT_EQ(TextAt(confirm, "ButtonConfirm/GameObject/Reward/Text"), "-10");
  ASSERT_TRUE(Tap(confirm, "ButtonConfirm"));
  ASSERT_TRUE(RunFramesUntil([&] { return Save().ChestMaxNum1 == 13; }));
  EXPECT_EQ(user->UData.MagicBottle, 0);
}

TEST_F(ChestsTest, ACommonOpeningRevealsItsPieceCountsTheTaskAndRollsTwoSeasons) {
  AtNoviceTask(9, 0);
  user->SBCoins(99, CoinType::GoldenCoin, 1e6);  // the dropping season buys its drop for 1
  Save().SetGameData(GameDataType::GameSeason, 10022);
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  const int opened = Save().ChestsOpenNum;
  const int firstDrop = Games().Festival10022->GetUpgrade().begin()->first;
  Random::ScriptInts({1, 1, 1, 0, 0});  // the piece's slot, level and quality, the season's roll and pick
  ASSERT_TRUE(Tap(page, "Item1/Button"));
  Random::ClearScript();
  EXPECT_EQ(Stock(1).Num, 4);
  EXPECT_EQ(Save().ChestsOpenNum, opened + 1);
  EXPECT_TRUE(Chests().Data.has_value());
  EXPECT_TRUE(RevealShown());
  EXPECT_FALSE(page->activeInHierarchy()) << "the window closes under the reveal";
  EXPECT_EQ(Save().TaskDatas.at(9).Value, 1);
  EXPECT_EQ(Save().BuffDatas.at(firstDrop).S, InfoState::B);

  // The duanwu season rolls too.
  Save().SetGameData(GameDataType::GameSeason, 10008);
  const int firstRoll = Games().DuanFestival->GetUpgrade().begin()->first;
  Random::ScriptInts({1, 1, 1, 0, 0});
  ASSERT_TRUE(Chests().OpenedChest(1));
  Random::ClearScript();
  EXPECT_EQ(Save().BuffDatas.at(firstRoll).S, InfoState::U);

  Stock(1).Num = 0;
  EXPECT_FALSE(Chests().OpenedChest(1));
  EXPECT_EQ(LastToast(), Notice(TextType::Config148));
}

// Against the local server: the rare chest is spent and revealed only when the
// server took the bottles; a second opening while one waits sends nothing.
TEST_F(ChestsTest, ARareOpeningSpendsOnTheServersAnswerAndOneAtATime) {
  Save().PlayerLevel = 11;
  GiveBottles(10);
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  const int requests = BottleRequests();
  const int opened = Save().ChestsOpenNum;
  ASSERT_TRUE(Tap(page, "Item2/Button"));
  EXPECT_FALSE(page->activeInHierarchy());
  EXPECT_TRUE(Chests().IsRarePending());
  EXPECT_EQ(Stock(2).Num, 3) << "nothing spent before the answer";
  EXPECT_FALSE(RevealShown());
  const EquipmentData first = *Chests().Data;

  // The page reopened and tapped again before the answer.
  page = Open(FunType::GameChest);
  LetDebounceGo();
  ASSERT_TRUE(Tap(page, "Item2/Button"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText114));
  EXPECT_TRUE(page->activeInHierarchy()) << "a refused opening keeps the page";
  EXPECT_EQ(Chests().Data->ID, first.ID) << "the first piece is kept";
  EXPECT_EQ(Save().ChestsOpenNum, opened + 1);

  ASSERT_TRUE(RunFramesUntil([&] { return !Chests().IsRarePending(); }));
  EXPECT_EQ(BottleRequests(), requests + 1) << "one request for the two taps";
  EXPECT_EQ(Stock(2).Num, 2);
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_TRUE(RevealShown());
}

TEST_F(ChestsTest, ARefusedRareSpendSpendsNoChestAndShowsNoReveal) {
  Save().PlayerLevel = 11;
  GiveBottles(5);
  Stock(2).Num = 1;
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  server->Faults().Set(gameserver::Endpoint::DelCurrency, gameserver::Fault{.ret = "NO", .times = 1});
  const int opened = Save().ChestsOpenNum;
  ASSERT_TRUE(Tap(page, "Item2/Button"));
  ASSERT_TRUE(RunFramesUntil([&] { return !Chests().IsRarePending(); }));
  EXPECT_EQ(Stock(2).Num, 1);
  EXPECT_FALSE(RevealShown());
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(Save().ChestsOpenNum, opened + 1) << "kept as it is: the refused opening was counted";
  EXPECT_TRUE(Chests().Data.has_value());

  // The stock's last chest opens on the next answer, and never below 0.
  ASSERT_TRUE(Chests().OpenedChest(3));
  ASSERT_FALSE(Chests().OpenedChest(3));
  ASSERT_TRUE(RunFramesUntil([&] { return !Chests().IsRarePending(); }));
  EXPECT_EQ(Stock(2).Num, 0);
  EXPECT_FALSE(Chests().OpenedChest(3));
  EXPECT_EQ(LastToast(), Notice(TextType::Config150));
  EXPECT_EQ(Stock(2).Num, 0);
}

TEST_F(ChestsTest, TheGoldenKeyChestAndItsThreeKeyAdsADay) {
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  Save().GoldenKey = 0;
  ASSERT_TRUE(Tap(page, "Item3/Button2"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText115));
  EXPECT_FALSE(Dialog(TipsType::RewardInfo)->activeSelf());

  VideoReady();
  ASSERT_TRUE(Tap(page, "GoldenKey/Button"));
  engine::GameObject* offer = Dialog(TipsType::ConfirmAD);
  ASSERT_TRUE(offer->activeSelf());
  ASSERT_TRUE(Tap(offer, "ButtonConfirm"));
  VideoWatched();
  EXPECT_EQ(Save().GoldenKey, 3);
  EXPECT_EQ(Save().GoldenKeyADDayCount, 1);
  EXPECT_EQ(TextAt(page, "GoldenKey/Text"), "3");

  Save().GoldenKeyADDayCount = 3;
  LetDebounceGo();
  ASSERT_TRUE(Tap(page, "GoldenKey/Button"));
  ASSERT_TRUE(Tap(Dialog(TipsType::ConfirmAD), "ButtonConfirm"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText116)) << "the fourth key ad of the day";
  EXPECT_EQ(Save().GoldenKey, 3);

  // One key opens the golden-key chest's dialog, which takes it.
  ASSERT_TRUE(Tap(page, "Item3/Button"));
  EXPECT_TRUE(Dialog(TipsType::RewardInfo)->activeSelf());
  EXPECT_EQ(Save().GoldenKey, 2);
}

}  // namespace
