/*
 * Drives the buff shop on a loaded main screen and compares its listing, labels, gold, sounds and
 * purchase events. Tests write prices and states into the config and the save first, then call
 * Load, then show the shop and tap its rows. Listed reads the shop's own ordered content, while
 * the item count and the labels belong to the scroll list, which may follow only at the next show
 * or game second. Buying everything at once has a fixture of its own, because its button depends
 * on a node bought before the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffs/BuffsConfig.h"
#include "core/state/TSEvent.h"
#include "platform/feedback/GameEventBus.h"
#include "toolkit/ToolsManager.h"
#include "ui/BuffItem.h"
#include "ui/BuffsView.h"
#include "ui/FullView.h"
#include "ui/MainScreenFixture.h"
#include "ui/ShowBuffsView.h"
#include "ui/UpgradeItem.h"

namespace {

// The trailing space belongs to the row object's name, so a position can be appended directly, as
// in "UpgradeItem 0".
const std::string kRows = "BuffsView/View/Vertical Scroll View/Viewport/Content/UpgradeItem ";
const std::string kBookRows = "FullView/ShowBuffsView/Vertical Scroll View/Viewport/Content/BuffItem ";
// Ordinary buffs of the first mine's group, whose purchase only raises production.
constexpr int kPlain[] = {3001, 3521, 3002, 3522, 3003, 3523};
// A buff whose purchase lowers every buff price.
constexpr int kRepricing = 6514;
// Must stay out of the list even when it is for sale; at a price of 1 it would otherwise come
// first.
constexpr int kSpecial = 6412;

// The label is compared with its colour tags included. The total of 1551 is the same count the
// book's list must have.
std::string Counter(int bought) {
  return "<color=#399D5E>" + std::to_string(bought) + "</color><color=#D1D8E1> / 1551</color>";
}

class BuffsViewTest : public MainScreenTest {
 protected:
  // Subscribes before any screen is loaded, so an event raised during loading would be counted as
  // well.
  void SetUp() override {
    MainScreenTest::SetUp();
    events.Start([this](const engine::GameEvent& e) {
      if (e.EventName == "BuffsStateBuy") ++boughtEvents;
    });
  }
  // Call it after the save and config are prepared; shop is null until then.
  void Load() { shop = LoadMain()->GetBuffsView(); }
  // Looks up in two steps: m_BuffsByKey gives the key of the buff's group, and the group is
  // searched by the same id. The result refers to the shared config, so a price written through it
  // is the one the shop reads.
  BuffInfo& Row(int id) {
    BuffsConfig& buffs = *GameConfig::Instance->m_BuffsConfig;
    return buffs.m_Buffs.at(buffs.m_BuffsByKey.at(id)).at(id);
  }
  // Writes the state field directly and so does not notify a loaded shop. To unlock a buff while
  // the shop is loaded, use SetState, as the cheapest-first test does for 3521.
  void ForSale(int id, double price) {
    Row(id).BuyCoin = price;
    Save().BuffDatas.at(id).S = InfoState::U;
  }
  InfoState State(int id) const { return Save().BuffDatas.at(id).S; }
  // Keeps the order of the shop's dictionary, so comparing the result checks the order as well as
  // the content.
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : shop->GetContentDic()) ids.push_back(id);
    return ids;
  }
  static std::string RowPath(int position) { return kRows + std::to_string(position); }
  // The buffs tab's red dot on the tab bar.
  static bool RedDot() { return Object("ButtonBarView/View/ButtonBuffs")->FindChild("RedDot")->activeSelf(); }

  BuffsView* shop = nullptr;
  engine::GameEventSubscription events;
  int boughtEvents = 0;
};

TEST_F(BuffsViewTest, ANewGameShowsAnEmptyShopAndTheCounterOfTheWholeCatalogue) {
  Load();
  EXPECT_FALSE(shop->m_View->activeSelf());
  shop->Show(true);
  EXPECT_TRUE(shop->GetContentDic().empty());
  EXPECT_EQ(shop->scrollView->itemCount(), 0);
  EXPECT_EQ(Label("BuffsView/View/Num"), Counter(0));
  EXPECT_EQ(Label("BuffsView/View/Title/Text"), "商店");
  EXPECT_FALSE(RedDot());
  // Needs node 7038, which a new game has not bought.
  EXPECT_FALSE(Shown("BuffsView/View/ButtonBuy"));
}

TEST_F(BuffsViewTest, TheShopListsWhatIsForSaleCheapestFirstNeverSpecialAndEachOnce) {
  ForSale(3002, 500);
  ForSale(3001, 100.75);  // listed at its price rounded down
  ForSale(kSpecial, 1);
  // Already bought, so it has no place in the list but does count in the counter.
  Save().BuffDatas.at(3003).S = InfoState::B;
  Load();
  EXPECT_EQ(Listed(), (std::vector<int>{3001, 3002}));
  EXPECT_EQ(shop->GetContentItem(0)->BuyCoin, 100);
  EXPECT_TRUE(shop->GetContentItem(0)->Flag);
  // Only positions 0 and 1 are filled; a position past the end or below zero gives null.
  EXPECT_EQ(shop->GetContentItem(2), nullptr);
  EXPECT_EQ(shop->GetContentItem(-1), nullptr);
  EXPECT_TRUE(RedDot());

  // Listing again, or a buff not for sale, changes nothing; a buff unlocked now takes its place.
  shop->AddBuffs(3001);
  // 3003 is already bought and 3004 was never put up for sale.
  shop->AddBuffs(3003);
  shop->AddBuffs(3004);
  Row(3521).BuyCoin = 300;
  Save().BuffDatas.at(3521).SetState(3521, InfoState::U);
  Row(kSpecial).BuyCoin = 2;
  // Back to N first, so that SetState makes a real change to U and the missing row cannot be put
  // down to an unchanged state.
  Save().BuffDatas.at(kSpecial).S = InfoState::N;
  Save().BuffDatas.at(kSpecial).SetState(kSpecial, InfoState::U);
  // 300 falls between 100 and 500. An order by id would have put 3521 last.
  EXPECT_EQ(Listed(), (std::vector<int>{3001, 3521, 3002}));

  // The list's count follows at the next show, which clears the red dot.
  EXPECT_EQ(shop->scrollView->itemCount(), 2);
  shop->Show(true);
  EXPECT_EQ(shop->scrollView->itemCount(), 3);
  EXPECT_FALSE(RedDot());
  EXPECT_EQ(Label(RowPath(0) + "/Name"), Row(3001).GetName());
  EXPECT_EQ(Label(RowPath(0) + "/Desc"), Row(3001).GetDesc());
  EXPECT_EQ(Label(RowPath(0) + "/ButtonBuy/Coin"), "100");
  EXPECT_EQ(Label(RowPath(1) + "/ButtonBuy/Coin"), "300");
  // The one bought buff is 3003, marked before the load.
  EXPECT_EQ(Label("BuffsView/View/Num"), Counter(1));
}

TEST_F(BuffsViewTest, ARepriceShowsUnroundedPricesInTheirNewOrder) {
  ForSale(3001, 1000);
  ForSale(3002, 2000);
  Load();
  shop->Show(true);
  Row(3002).BuyCoin = 500.5;  // changed since it was listed
  user->MultEffectDataValue(EffectType::BuffTotalPricePro, 0, 0.5);  // raises buffTotalPriceChange
  // The reprice starts from the current config prices: 500.5 x 0.5 = 250.25 and 1000 x 0.5 = 500,
  // so the two change places. Unlike the first listing, it keeps the fraction.
  EXPECT_EQ(Listed(), (std::vector<int>{3002, 3001}));
  EXPECT_DOUBLE_EQ(shop->GetContentItem(0)->BuyCoin, 250.25);
  // The listing is checked at once, but the labels are given a game second to be redrawn.
  NextGameSecond();
  EXPECT_EQ(Label(RowPath(0) + "/ButtonBuy/Coin"), ToolsManager::NumFormat(250.25));
  EXPECT_EQ(Label(RowPath(0) + "/ButtonBuy/Coin"), "250.25");
  EXPECT_EQ(Label(RowPath(1) + "/ButtonBuy/Coin"), "500");
}

TEST_F(BuffsViewTest, ATapBuysTheRowsBuffRemovesItRaisesOneEventAndPlaysTheShopSound) {
  ForSale(3001, 100);
  ForSale(3002, 200);
  SetGold(250);
  Load();
  shop->Show(true);
  EXPECT_TRUE(Tap(RowPath(0) + "/ButtonBuy"));
  EXPECT_EQ(State(3001), InfoState::B);
  EXPECT_EQ(Gold(), 150);
  EXPECT_EQ(Listed(), (std::vector<int>{3002}));
  EXPECT_EQ(shop->scrollView->itemCount(), 1);
  EXPECT_EQ(Label("BuffsView/View/Num"), Counter(1));
  EXPECT_EQ(boughtEvents, 1);
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{ClipPath(AudioClipType::DefaultButton),
                                                     ClipPath(AudioClipType::Shoppurchase)}));

  // Too little gold: refused, with the shop sound all the same.
  engine::AudioLog::Clear();
  NextGameSecond();
  EXPECT_FALSE(Interactable(RowPath(0) + "/ButtonBuy"));
  // Calls the row's handler directly, because 150 gold against a price of 200 leaves the button
  // disabled. This also skips the button's click sound, so only the shop sound is expected.
  Object(RowPath(0))->GetComponent<UpgradeItem>()->onClick();
  EXPECT_EQ(State(3002), InfoState::U);
  EXPECT_EQ(boughtEvents, 1);
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Shoppurchase)});
}

TEST_F(BuffsViewTest, AListedPriceRoundedDownLooksAffordableButTheTapIsRefused) {
  ForSale(3001, 100.5);
  SetGold(100);
  Load();
  shop->Show(true);
  EXPECT_EQ(Label(RowPath(0) + "/ButtonBuy/Coin"), "100");
  EXPECT_TRUE(Interactable(RowPath(0) + "/ButtonBuy"));
  // The button is enabled against the listed 100, but the purchase is refused at the config price
  // of 100.5, so no gold leaves and no event is raised.
  Tap(RowPath(0) + "/ButtonBuy");
  EXPECT_EQ(State(3001), InfoState::U);
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(boughtEvents, 0);
}

TEST_F(BuffsViewTest, APurchaseThatRepricesTheShopRemovesTheBoughtBuffNotTheOneThatMovedUp) {
  ForSale(kRepricing, 200);
  ForSale(3001, 300);
  SetGold(1000);
  Load();
  shop->Show(true);
  ASSERT_EQ(Listed(), (std::vector<int>{kRepricing, 3001}));
  Row(3001).BuyCoin = 50;  // cheaper now: the reprice of the purchase puts it first
  EXPECT_TRUE(Tap(RowPath(0) + "/ButtonBuy"));
  EXPECT_EQ(State(kRepricing), InfoState::B);
  // During the purchase 3001 moves to position 0, where the tapped buff was. Removing by position
  // afterwards would drop 3001 and leave the bought buff, so the removal has to go by id.
  EXPECT_EQ(Listed(), (std::vector<int>{3001}));
  EXPECT_EQ(State(3001), InfoState::U);
}

// Buys the node before any test calls Load; bought later, it would leave the button hidden until
// the next load.
class BuffsBuyAllTest : public BuffsViewTest {
 protected:
  void SetUp() override {
    BuffsViewTest::SetUp();
    BuyNode(7038);
  }
};

TEST_F(BuffsBuyAllTest, BuyAllBuysCheapestFirstUntilTheGoldRunsOutWithOneEvent) {
  // The price is raised before each use, so the first buff costs 200. The ids of kPlain alternate
  // between two ranges, which makes the order by price differ from the order by id.
  double price = 100;
  for (int id : kPlain) ForSale(id, price += 100);  // 200, 300, ... 700
  Load();
  shop->Show(true);
  ASSERT_TRUE(Shown("BuffsView/View/ButtonBuy"));
  EXPECT_EQ(Label("BuffsView/View/ButtonBuy/Text"), "一键购买");
  // Pays for the three cheapest, 900 in all; the 50 left over cannot pay the fourth at 500 and
  // must remain.
  SetGold(200 + 300 + 400 + 50);
  EXPECT_TRUE(Tap("BuffsView/View/ButtonBuy"));
  EXPECT_EQ(Listed(), (std::vector<int>{3522, 3003, 3523}));
  for (int id : {3001, 3521, 3002}) EXPECT_EQ(State(id), InfoState::B) << id;
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(boughtEvents, 1);
  EXPECT_EQ(shop->scrollView->itemCount(), 3);
  EXPECT_EQ(Label("BuffsView/View/Num"), Counter(3));

  // More than enough for the remaining 500 + 600 + 700.
  SetGold(1e9);
  Tap("BuffsView/View/ButtonBuy");
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(boughtEvents, 2);
  Tap("BuffsView/View/ButtonBuy");  // nothing left to try
  EXPECT_EQ(boughtEvents, 2);
}

TEST_F(BuffsBuyAllTest, BuyAllLeavesTheFiveGoldPayingBuffsToSingleTapsAndStopsAtTheFirstRefusal) {
  ForSale(6225, 10);
  ForSale(3001, 20);
  ForSale(6518, 30);
  ForSale(3002, 5000);
  ForSale(3003, 40);
  SetGold(100);
  Load();
  shop->Show(true);
  ASSERT_EQ(Listed(), (std::vector<int>{6225, 3001, 6518, 3003, 3002}));
  // 6225 and 6518 are passed over although 100 gold would cover their 10 and 30. The run goes on
  // behind them and pays 20 + 40, which leaves 40.
  Tap("BuffsView/View/ButtonBuy");
  // 3001 and 3003 are bought; 3002 is refused and ends the run.
  EXPECT_EQ(Listed(), (std::vector<int>{6225, 6518, 3002}));
  EXPECT_EQ(State(6225), InfoState::U);
  EXPECT_EQ(State(6518), InfoState::U);
  EXPECT_EQ(Gold(), 40);
  EXPECT_EQ(boughtEvents, 1);

  // A refusal at the first try still counts as a try.
  Tap("BuffsView/View/ButtonBuy");
  // The try was 3002, at 5000 against 40 gold. With no candidate at all, as in the test above, no
  // event is raised.
  EXPECT_EQ(boughtEvents, 2);
}

TEST_F(BuffsViewTest, TheBuyAllButtonComesWithTheFirstLoadOfMainAfterNode7038) {
  Load();
  EXPECT_FALSE(Shown("BuffsView/View/ButtonBuy"));
  BuyNode(7038);
  // Showing the shop again is not enough, since the button is decided when the screen loads.
  shop->Show(true);
  EXPECT_FALSE(Shown("BuffsView/View/ButtonBuy"));
  // The reload builds a new view, so the pointer has to be taken again.
  shop = LoadMain()->GetBuffsView();
  shop->Show(true);
  EXPECT_TRUE(Shown("BuffsView/View/ButtonBuy"));
}

TEST_F(BuffsViewTest, TheBookListsTheWholeCatalogueWithTheBoughtBuffsAtFullOpacity) {
  Save().BuffDatas.at(3521).S = InfoState::B;
  Load();
  shop->Show(true);
  EXPECT_TRUE(Tap("BuffsView/View/Button"));
  auto* book = Object("FullView/ShowBuffsView")->GetComponent<ShowBuffsView>();
  ASSERT_TRUE(book->gameObject().activeSelf());
  EXPECT_EQ(book->scrollView->itemCount(), 1551);
  // Opening the book plays the shop sound alone, without the default click.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Shoppurchase)});
  const BuffsConfig& catalogue = *GameConfig::Instance->m_BuffsConfig;
  for (int position : {0, 1, 2}) {
    const BuffInfo& row = *catalogue.GetBuffsByIdx(position);
    const std::string path = kBookRows + std::to_string(position);
    EXPECT_EQ(Label(path + "/Name"), row.GetName());
    EXPECT_EQ(Label(path + "/Desc"), row.GetDesc());
    const float alpha = Object(path + "/Icon")->GetComponent<engine::ui::Image>()->color.a;
    // The expected opacity follows the row's own ID, so the loop does not depend on where 3521
    // stands in the catalogue.
    EXPECT_FLOAT_EQ(alpha, row.ID == 3521 ? 1.0f : 120.0f / 255) << row.ID;
  }
  // Scrolled to the end, the last rows show the last buffs.
  engine::ui::Input::Drag("UIControl/FullView/ShowBuffsView/Vertical Scroll View", {0, 1e6});
  // Positions start at 0, so the last of 1551 rows is 1550.
  EXPECT_TRUE(Shown(kBookRows + "1550"));
  EXPECT_EQ(Label(kBookRows + "1550/Name"), catalogue.GetBuffsByIdx(1550)->GetName());

  EXPECT_TRUE(Tap("FullView/ShowBuffsView/ButtonX"));
  EXPECT_FALSE(book->gameObject().activeSelf());
  EXPECT_FALSE(Shown("FullView/WindowBg"));
}

}  // namespace
