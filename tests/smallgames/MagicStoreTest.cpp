// The magic store against the local game server: the rows and their owned
// markers, a purchase the balance does not cover, a purchase that goes through,
// and a row whose hero the save does not know.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameCurrencyView.h"
#include "ui/TopButtonBarView.h"

namespace {

using gameserver::Endpoint;

// Drives the magic store through the top bar's currency button and the buttons of its rows, with
// purchases going to the local game server. A test sets heroes and bottles in the save before it
// opens the store, because the rows are drawn from them. A purchase then runs over several frames:
// the tap sends a request, and the row, the balance and the hero are checked once the answer has
// been handled.
class MagicStoreTest : public SmallGamesTest {
 protected:
  engine::GameObject* OpenStore() {
    Games();
    LoadMain();
    CollectOffline();
    UIControl::Instance->GetTopButtonBarView()->CallbackButtonCurrency();
    return Window()->GetSmallGameViewDic(FunType::GameCurrency);
  }
  // Row positions start at 1, as in the names of the scene's buttons.
  static engine::GameObject* Row(engine::GameObject* page, int position) {
    return page->FindChild("Scroll View/Viewport/Content/Button" + std::to_string(position));
  }
  static bool Usable(engine::GameObject* row) {
    return row->FindChild("Button")->GetComponent<engine::ui::Button>()->interactable();
  }
  // The "Buy" child is the marker of an owned hero, not the button that buys; that one is the
  // "Button" child read by Usable().
  static bool Owned(engine::GameObject* row) { return row->FindChild("Buy")->activeSelf(); }
  InfoState Hero(int id) { return user->GetRoleDatasByID(id)->State; }
  int Requests() { return server->Faults().Requests(Endpoint::DelCurrency); }
  static std::string Counter() {
    return TextAt(&UIControl::Instance->GetTopButtonBarView()->gameObject(), "Right/ButtonCurrency/Num");
  }
};

TEST_F(MagicStoreTest, EveryOpeningCountsAndAnOwnedHeroShowsTheMarkerAndADisabledButton) {
  AtNoviceTask(5, 0);
  // Hero 105 belongs to row 1, so its state has to be set before the page opens and draws.
  Save().RoleDatas.Get(105)->State = InfoState::U;
  engine::GameObject* page = OpenStore();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Save().TaskDatas.at(5).Value, 1);
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::ButtonCurrency));
  EXPECT_TRUE(Owned(Row(page, 1)));
  EXPECT_FALSE(Usable(Row(page, 1)));
  const StoreInfo& second = *GameConfig::Instance->m_CurrencyConfig->GetStoreInfosByID(2);
  EXPECT_FALSE(Owned(Row(page, 2)));
  EXPECT_TRUE(Usable(Row(page, 2)));
  EXPECT_EQ(TextAt(Row(page, 2), "Name"), second.GetName());
  EXPECT_EQ(TextAt(Row(page, 2), "Button/Num/Reward/Text"), "-500");
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Row(page, n)->activeSelf()) << n;
}

TEST_F(MagicStoreTest, NinetyNineBottlesDoNotBuyTheFirstRowAndNothingIsSent) {
  GiveBottles(99);
  engine::GameObject* page = OpenStore();
  ASSERT_NE(page, nullptr);
  // Counted after the store is open, so that requests sent on the way there do not enter the
  // comparison.
  const int sent = Requests();
  ASSERT_TRUE(Tap(Row(page, 1), "Button"));
  EXPECT_EQ(LastToast(), Error(TextType::Config149));
  // Waits for the answers before counting again, so the result does not depend on a request still
  // under way.
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Requests(), sent);
  EXPECT_EQ(Hero(105), InfoState::N);
  EXPECT_FALSE(Owned(Row(page, 1)));
}

TEST_F(MagicStoreTest, APurchaseMovesTheCounterByThePriceAndTheRowTurnsOwned) {
  GiveBottles(130);
  engine::GameObject* page = OpenStore();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(Row(page, 1), "Button"));
  // The answer comes some frames after the tap, so the balance and the counter are read after the
  // marker has appeared.
  ASSERT_TRUE(RunFramesUntil([&] { return Owned(Row(page, 1)); })) << "the page redraws on the purchase";
  EXPECT_EQ(user->UData.MagicBottle, 30);
  // The first row costs 100: 130 - 100 leaves 30, and the counter's text takes both the new
  // balance and the change.
  EXPECT_EQ(Counter(), GameConfig::Instance->m_TextConfig->GetText(TextType::FontStyleBold3, 30, -100));
  EXPECT_FALSE(Usable(Row(page, 1)));
  EXPECT_EQ(Hero(105), InfoState::U) << "the hero can be chosen in the heroes panel";
  ASSERT_TRUE(Answered());
}

TEST_F(MagicStoreTest, ARowWhoseHeroTheSaveDoesNotKnowIsHidden) {
  Save().RoleDatas.erase(106);
  engine::GameObject* page = OpenStore();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Row(page, 2)->activeSelf());
  // Row 3 keeps its place: a hidden row does not move the following ones up.
  EXPECT_TRUE(Row(page, 3)->activeSelf());
}

}  // namespace
