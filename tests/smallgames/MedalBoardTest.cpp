// The medal sums and what reads them (production, experience, the mines' pay,
// offline earnings), and the medal board's claims and purchases.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameMedalView.h"
#include "toolkit/Rounding.h"

namespace {

// Checks the medals from their saved states to the sums computed from them, and on to the
// production, experience and pay that use those sums. The board tests mark medals as owned in the
// save and call Opened(), after which GetValue() gives the new sums. The page tests build on the
// same helpers with the board open, and buy or claim through its buttons' methods. Paid medals are
// granted when the server answers, free ones at once if their condition holds.
class MedalBoardTest : public SmallGamesTest {
 protected:
  // Changes the saved state alone. A test that reads the sums afterwards calls Medals().Opened()
  // first, so that they are built again from the save.
  void Own(int id) { Save().MedalDatas.Get(id)->S = InfoState::U; }
  bool Owned(int id) { return Save().MedalDatas.Get(id)->S == InfoState::U; }
  MinGameMedal& Medals() { return *Games().MinMedal; }
};

TEST_F(MedalBoardTest, TheSumsAddEachSeriesAndMultiplyTheOfflineFactor) {
  Medals().Opened();
  // With no medal owned the sums start at 0, but the offline value starts at 1: it is a factor,
  // and a product starting at 0 would stay there.
  for (const auto& member : engine::EnumMembers<MedalAttType>())
    EXPECT_EQ(Medals().GetValue(member.value), member.value == MedalAttType::OffLinePro ? 1 : 0)
        << engine::EnumToName(member.value);

  // Two medals of the offline series, three of the challenge series and two of the experience
  // series. 50031 gives 1 experience, so 50032 adds the other 1.5 of the 2.5.
  for (int id : {50051, 50052, 50011, 50012, 50013, 50031, 50032}) Own(id);
  Medals().Opened();
  EXPECT_DOUBLE_EQ(Medals().GetValue(MedalAttType::OffLinePro), 1.5) << "1.25 x 1.2";
  EXPECT_DOUBLE_EQ(Medals().GetValue(MedalAttType::ChallengeAtt), 0.2);
  EXPECT_DOUBLE_EQ(Medals().GetValue(MedalAttType::EXP), 2.5);
  EXPECT_EQ(Medals().GetValue(MedalAttType::Gold), 0);
  EXPECT_EQ(Medals().GetValue(MedalAttType::End), 0);
  EXPECT_EQ(Medals().GetValue(MedalAttType::Empty), 0);
}

TEST_F(MedalBoardTest, ProductionExperienceAndTheMinesPayReadTheSums) {
  Save().BuildingDatas.Get(1001)->L = 10;
  user->CalcBuildingsProduce(0);
  runner.Frames(25);
  const double base = Save().BuildingsProduceSum;
  // A base of 0 would make the later check of the 1.5 factor pass without testing it.
  ASSERT_GT(base, 0);
  EXPECT_EQ(Save().ExpProduceSum, 0);

  // 50001 pays 1e7 a second on top; 50071 multiplies the mines by 1.5; 50031 gives 1 experience a second.
  for (int id : {50001, 50071, 50031}) Own(id);
  Medals().Opened();
  user->CalcBuildingsProduce(0);
  runner.Frames(25);
  // The flat 1e7 is added after the multiplication and is not raised by it: base x 1.5 + 1e7,
  // rounded to 5 places.
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, toolkit::RoundHalfEven(base * 1.5 + 1e7, 5));
  EXPECT_EQ(Save().ExpProduceSum, 1);

  const double gold = user->GetCoins(CoinType::GoldenCoin);
  user->SettlementBuildingsCoin();
  // The flat 1e7 is also paid out in the settlement, on top of the building's own amount.
  EXPECT_DOUBLE_EQ(user->GetCoins(CoinType::GoldenCoin), gold + Save().BuildingDatas.Get(1001)->CO + 1e7);
}

class MedalPageTest : public MedalBoardTest {
 protected:
  // The base set-up has to run before a page can be opened. If the assertion fails, GoogleTest
  // does not run the test body, so the tests use view and page without checking them again.
  void SetUp() override {
    MedalBoardTest::SetUp();
    view = StartOnPage<GameMedalView>(FunType::GameMedal);
    ASSERT_NE(view, nullptr);
    page = &view->gameObject();
  }
  void Pane(int id) { view->ClickToggle(id); }
  engine::GameObject* Button() { return page->FindChild("Label/Button"); }
  bool Clickable() { return Button()->GetComponent<engine::ui::Button>()->interactable(); }

  engine::GameObject* page = nullptr;
  GameMedalView* view = nullptr;
};

TEST_F(MedalPageTest, TheBoardShowsOwnedMedalsAndOpensOnTheFirst) {
  Own(50011);
  // The medal was marked as owned after the board had opened, so the board is drawn again.
  view->Show();
  engine::GameObject* owned = page->FindChild("GameObject/Panel2/Toggle1");
  EXPECT_TRUE(owned->FindChild("Label")->activeSelf());
  EXPECT_EQ(TextAt(owned, "Label"), "II-I");
  EXPECT_FALSE(owned->FindChild("Image")->activeSelf());
  EXPECT_TRUE(page->FindChild("GameObject/Panel8/Toggle4/Image")->activeSelf());
  EXPECT_TRUE(page->FindChild("GameObject/Panel1/Toggle1")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_EQ(TextAt(page, "Label/Label/Text"), "I-I");
  EXPECT_EQ(TextAt(page, "Label/Button/Reward/Text"), Text(TextType::WPText156));
  EXPECT_FALSE(page->FindChild("Label/Button/Reward/Image")->activeSelf());
  EXPECT_FALSE(Clickable()) << "no ascension yet";
}

TEST_F(MedalPageTest, Medal50022NeedsItsPredecessorTheBottlesAndLevel401) {
  user->UData.MagicBottle = 1000;
  Pane(50022);
  EXPECT_FALSE(Button()->activeSelf()) << "50021 is not owned";

  Own(50021);
  Save().BattleDatas.L = 400;
  // The pane is chosen again after each change of the save, because that is when the button's
  // state is worked out.
  Pane(50022);
  EXPECT_TRUE(Button()->activeSelf());
  EXPECT_EQ(TextAt(page, "Label/Button/Reward/Text"), "-200");
  EXPECT_FALSE(Clickable());
  // Level 400 was one short: the button was visible with its price but could not be clicked. From
  // 401 it can, as long as the 200 bottles are there.
  Save().BattleDatas.L = 401;
  Pane(50022);
  EXPECT_TRUE(Clickable());
  user->UData.MagicBottle = 199;
  Pane(50022);
  EXPECT_FALSE(Clickable()) << "the price";
}

TEST_F(MedalPageTest, FreeClaimsTestTheirConditionAgain) {
  // Calls the purchase directly, past the disabled button, so the refusal has to come from the
  // method's own test.
  view->BuyButton(50001);
  EXPECT_EQ(LastToast(), Error(TextType::WPText126)) << "a stale pane before any ascension";
  EXPECT_FALSE(Owned(50001));

  Save().MagicArrayNum = 1;
  RunGameSeconds(2);  // the tap's debounce is over
  view->BuyButton(50001);
  EXPECT_TRUE(Owned(50001));
  // No Opened() is called here: the claim itself brings the sums up to date.
  EXPECT_EQ(Medals().GetValue(MedalAttType::Gold), 1e7);
  EXPECT_TRUE(page->FindChild("GameObject/Panel1/Toggle1/Label")->activeSelf());

  view->BuyButton(50002);
  EXPECT_EQ(LastToast(), Error(TextType::WPText127));
  user->UData.AccumulatedDays = 2;
  RunGameSeconds(2);
  view->BuyButton(50002);
  EXPECT_TRUE(Owned(50002));

  RunGameSeconds(2);
  // Both conditions still hold, so this refusal is for a medal that is already owned.
  view->BuyButton(50001);
  EXPECT_EQ(LastToast(), Error(TextType::WPText125));
}

TEST_F(MedalPageTest, APurchaseNeedsTheBottlesAndEachAnswerGrantsItsOwnMedal) {
  GiveBottles(99);
  view->BuyButton(50011);
  EXPECT_EQ(LastToast(), Error(TextType::WPText129));

  // Two purchases in flight at once: each answer grants the medal it was sent for.
  GiveBottles(201);
  // The delay keeps the first request open while the second is sent, which a quick answer would
  // not guarantee.
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.delayMs = 200});
  view->BuyButton(50011);
  view->BuyButton(50021);
  EXPECT_FALSE(Owned(50011));
  EXPECT_TRUE(Answered());
  EXPECT_TRUE(Owned(50011));
  EXPECT_TRUE(Owned(50021));
  EXPECT_DOUBLE_EQ(Medals().GetValue(MedalAttType::ChallengeAtt), 0.05);
  EXPECT_DOUBLE_EQ(Medals().GetValue(MedalAttType::BattlePro), 0.5);

  // An answer that arrives after its board went with the scene still grants the medal.
  view->BuyButton(50031);
  LoadMain();
  EXPECT_TRUE(Answered());
  EXPECT_TRUE(Owned(50031));
  EXPECT_EQ(Medals().GetValue(MedalAttType::EXP), 1);

  // A refusal grants nothing.
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.ret = "currency_not_enough"});
  // Enough bottles on the client's side, so that the purchase passes the local test and the
  // refusal comes from the server.
  user->UData.MagicBottle = 1000;
  // The scene was loaded anew above, so the old view must not be used; the board is opened again
  // and its pointer replaced.
  view = StartOnPage<GameMedalView>(FunType::GameMedal);
  view->BuyButton(50012);
  EXPECT_TRUE(Answered());
  EXPECT_FALSE(Owned(50012));
}

}  // namespace
