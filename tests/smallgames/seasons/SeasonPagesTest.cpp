// The season pages of the small-game window: the one-list page of 35 seasons and
// the two-list page of five, opened from their seasons and tapped by object path.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/feedback/GameEventBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "smallgames/seasons/SeasonPages.h"
#include "smallgames/seasons/SeasonsFixture.h"
#include "core/SoundFixture.h"

namespace {

// The pages keep their handlers' spellings.
template <class Page>
concept SpellsCallBakc = requires(Page& page) {
  // The calls in a requires-expression are only checked for whether they compile; no handler runs.
  page.CallBakcButtonOpen();
  page.CallBakcButtonClose();
};
template <class Page>
concept SpellsCallback = requires(Page& page) {
  page.CallbackButtonOpen();
  page.CallbackButtonClose();
};
// Each pair asserts one spelling and denies the other, so renaming a handler breaks the build
// instead of failing a test at run time.
static_assert(SpellsCallBakc<GameEasterView> && !SpellsCallback<GameEasterView>);
static_assert(SpellsCallBakc<GameFestival10041View> && !SpellsCallback<GameFestival10041View>);
static_assert(SpellsCallback<GameHalloweenView> && !SpellsCallBakc<GameHalloweenView>);
static_assert(SpellsCallback<GameValentinesDayView> && SpellsCallback<GameBusinessFestivalView>);
static_assert(SpellsCallback<GameChristmasView> && !SpellsCallBakc<GameFestival10032View>);
static_assert(requires(GameNationalDayView& page) { page.CallbackBarThinBlueButton(); });

// Shows pages through their season's OnClick(), fetches them from the window by FunType, then taps
// and reads them by object path. A page object stays the same between shows, so a pointer fetched
// once can be used after a second OnClick(), which redraws it.
class SeasonPagesTest : public SeasonsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the loop below edits the save. Main is loaded last, so
    // it starts with production already stopped.
    SeasonsTest::SetUp();
    // No mine produces: every price is the plain 1 gold (10 for an event).
    for (auto& [id, mine] : Save().BuildingDatas) mine.L = 0;
    LoadMain();
    runner.Frames(30);
  }
  // The expected text comes from the same config the page reads, so the tests don't depend on
  // wording or language. The two numbers are the owned count and the total.
  static std::string Formatted(TextType type, int a, int b) {
    return GameConfig::Instance->m_TextConfig->GetText(type, a, b);
  }
  // True only if all the parents are active as well. A missing path also reads as false, so an
  // EXPECT_FALSE on a mistyped path would pass unnoticed.
  static bool Active(const engine::GameObject* page, const char* path) {
    const engine::GameObject* object = page->FindChild(path);
    return object && object->activeInHierarchy();
  }
  // Neither the object nor its button is checked for null, so the path must exist on the page.
  static bool Interactable(const engine::GameObject* page, const char* path) {
    return page->FindChild(path)->GetComponent<engine::ui::Button>()->interactable();
  }
  // Gives the sprite pointer, which tests compare with BuffIcon() by identity: equal means the row
  // shows that very icon.
  static const engine::Sprite* Icon(const engine::GameObject* row) {
    return row->FindChild("Background")->GetComponent<engine::ui::Image>()->sprite;
  }
  static const engine::Sprite* BuffIcon(int id) { return GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(id)->Icon; }
  // Looks through the whole log, so a test must clear it just before the action whose sound it
  // checks.
  static bool Played(AudioClipType type) { return std::ranges::count(ClipsPlayed(), ClipPath(type)) > 0; }
};

TEST_F(SeasonPagesTest, EveryPageHasItsTemplatesParts) {
  const char* const oneList[] = {"Title/Text", "Upgrade/Title/Text", "Upgrade/Title/Desc", "Upgrade/View/List/Item",
                                 "Upgrade/View/Text", "Upgrade/View/Num/Text", "FunctionText/Title/Icon",
                                 "FunctionText/Title/StateNot/Text", "FunctionText/Title/StateStart/Text",
                                 "FunctionText/Desc", "ButtonOpen/Num/Reward/Text", "ButtonOpen/Num/Reward/Image",
                                 "ButtonOpen/Text", "ButtonCloseNotCoin/Text", "ButtonX"};
  const char* const twoLists[] = {"ButtonX", "View/Title/Text", "View/Upgrade/View/List/Item",
                                  "View/Upgrade2/View/List/Item", "View/Upgrade2/Title/Desc", "View/FunctionText/Desc",
                                  "View/ButtonOpen/Num/Reward/Text", "View/ButtonCloseNotCoin/Text",
                                  "View/BarThinBlue/GameObject/Icon", "View/BarThinBlue/GameObject/Name",
                                  "View/BarThinBlue/GameObject/Desc", "View/BarThinBlue/GameObject/ButtonOpen/Text",
                                  "View/BarThinBlue/End"};
  ForEachSeason([&](auto& season) {
    season.OnClick();
    // The page's FunType is a static member of the season's type, and the generic lambda sees the
    // season as a reference, so the reference and const are stripped first.
    engine::GameObject* page = Window()->GetSmallGameViewDic(std::remove_cvref_t<decltype(season)>::kRow.page);
    ASSERT_NE(page, nullptr) << season.GameID;
    EXPECT_TRUE(page->activeSelf());
    // Decided at compile time for each season type: a season with a second list has GetUpgrade2()
    // and must use the two-list page.
    constexpr bool chain = requires { season.GetUpgrade2(); };
    // The two arrays differ in length and so in type; turning both into spans gives the
    // conditional one type to loop over.
    for (const char* path : chain ? std::span<const char* const>(twoLists) : std::span<const char* const>(oneList))
      EXPECT_NE(page->FindChild(path), nullptr) << season.GameID << " " << path;
    EXPECT_EQ(TextAt(page, chain ? "View/Title/Text" : "Title/Text"), season.Info->GetName());
  });
}

TEST_F(SeasonPagesTest, TheOneListPageOpensAndEndsItsSeason) {
  Games().Festival10013->OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameFestival10013);
  EXPECT_EQ(TextAt(page, "Upgrade/Title/Text"), Text(TextType::KaiQiXiaoGuo));
  EXPECT_EQ(TextAt(page, "Upgrade/Title/Desc"), Text(TextType::WPText176));
  EXPECT_EQ(TextAt(page, "Upgrade/View/Num/Text"), Formatted(TextType::WPText177, 0, 8));
  EXPECT_EQ(TextAt(page, "FunctionText/Title/Text"), Text(TextType::JieRiGuiZe));
  EXPECT_EQ(TextAt(page, "FunctionText/Desc"), Text(TextType::WPText32));
  EXPECT_TRUE(Active(page, "FunctionText/Title/StateNot"));
  EXPECT_FALSE(Active(page, "FunctionText/Title/StateStart"));
  EXPECT_EQ(TextAt(page, "ButtonOpen/Text"), Text(TextType::KaiqiJieRi));
  EXPECT_FALSE(Active(page, "ButtonCloseNotCoin"));
  // The gold is 0 and the price is 1.
  EXPECT_FALSE(Interactable(page, "ButtonOpen")) << "no gold";

  // Gold equal to the price: the button can be tapped (the page redraws when shown).
  SetGold(1);
  Games().Festival10013->OnClick();
  EXPECT_TRUE(Interactable(page, "ButtonOpen"));
  EXPECT_EQ(TextAt(page, "ButtonOpen/Num/Reward/Text"), "1");
  // Clears the sounds made so far, so that the opening sound can only come from the tap.
  engine::AudioLog::Clear();
  ASSERT_TRUE(Tap(page, "ButtonOpen"));
  EXPECT_TRUE(Played(AudioClipType::Openthefestival));
  EXPECT_EQ(OpenSeasonID(), 10013);
  // The price took the only coin, which is why the page shows the price in red once the season has
  // ended.
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(Active(page, "FunctionText/Title/StateStart"));
  EXPECT_FALSE(Active(page, "FunctionText/Title/StateNot"));
  EXPECT_FALSE(Active(page, "ButtonOpen"));
  EXPECT_EQ(TextAt(page, "ButtonCloseNotCoin/Text"), Text(TextType::JieshuJieRi));

  ASSERT_TRUE(Tap(page, "ButtonCloseNotCoin"));
  EXPECT_EQ(OpenSeasonID(), 0);
  EXPECT_TRUE(Active(page, "FunctionText/Title/StateNot"));
  EXPECT_TRUE(Active(page, "ButtonOpen"));
  // The expected string is the price "1" put through the NumHong text, not the bare number that
  // stood there while the gold sufficed.
  EXPECT_EQ(TextAt(page, "ButtonOpen/Num/Reward/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::NumHong, std::string("1")))
      << "the price in red: the gold was spent";
}

TEST_F(SeasonPagesTest, AnEventPageCostsTenAndTheGoldFollowersRedraw) {
  Games().Festival10016->OnClick();
  engine::GameObject* event = Window()->GetSmallGameViewDic(FunType::GameFestival10016);
  EXPECT_EQ(TextAt(event, "FunctionText/Title/Text"), Text(TextType::ShiJianGuiZe));
  EXPECT_EQ(TextAt(event, "FunctionText/Desc"), Text(TextType::WPText182));
  // Gold goes from 0 to 10, exactly the event's price of 10 * (60 * 0 + 1). SBCoins announces the
  // change, so a page that followed the gold would have redrawn at once.
  user->SBCoins(99, CoinType::GoldenCoin, 10);
  EXPECT_FALSE(Interactable(event, "ButtonOpen")) << "this page does not follow the gold";
  Games().Festival10016->OnClick();
  EXPECT_EQ(TextAt(event, "ButtonOpen/Num/Reward/Text"), "10");
  EXPECT_TRUE(Interactable(event, "ButtonOpen"));

  // Valentine's Day follows the gold.
  SetGold(0);
  // Shown with no gold, so the button starts disabled and only the redraw on the gold change can
  // enable it.
  Games().ValentinesDay->OnClick();
  engine::GameObject* valentines = Window()->GetSmallGameViewDic(FunType::GameValentinesDay);
  EXPECT_FALSE(Interactable(valentines, "ButtonOpen"));
  user->SBCoins(99, CoinType::GoldenCoin, 1);
  EXPECT_TRUE(Interactable(valentines, "ButtonOpen"));
  Tap(valentines, "ButtonOpen");
  EXPECT_EQ(OpenSeasonID(), 9005);
}

TEST_F(SeasonPagesTest, APageShowsItsSeasonClosedOnceAnotherOpens) {
  // Enough for both openings at 1 gold each, so a lack of gold can't be what keeps a season shut.
  SetGold(100);
  Games().Festival10013->OnClick();
  engine::GameObject* first = Window()->GetSmallGameViewDic(FunType::GameFestival10013);
  Tap(first, "ButtonOpen");
  Games().Festival10014->OnClick();
  engine::GameObject* second = Window()->GetSmallGameViewDic(FunType::GameFestival10014);
  EXPECT_TRUE(Active(second, "FunctionText/Title/StateNot")) << "another season is open";
  Tap(second, "ButtonOpen");
  EXPECT_EQ(OpenSeasonID(), 10014);
  // The first page was drawn while its own season was open; showing it again must read the open
  // season anew.
  Games().Festival10013->OnClick();
  EXPECT_TRUE(Active(first, "FunctionText/Title/StateNot"));
  EXPECT_TRUE(Active(first, "ButtonOpen"));
}

TEST_F(SeasonPagesTest, TheListShowsOwnedBuffsAndKeepsTheSelection) {
  Games().Festival10016->OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameFestival10016);
  engine::GameObject* rows = page->FindChild("Upgrade/View/List");
  EXPECT_EQ(TextAt(page, "Upgrade/View/Text"), Text(TextType::Config4)) << "the first row, not owned, is selected";
  // Selects the third row by hand, so that a selection kept later can be told from the default
  // first row.
  rows->FindChild("70588")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);

  // A drop while the page is shown: its row gets the icon, the count rises, the
  // description stays.
  SetGold(100);
  OpenSeason(10016);
  // The first draw passes the roll and the second is the index in the list: 70586 + 1 = 70587.
  Draws({0, 1});
  ASSERT_TRUE(Games().Festival10016->CheckBuff());
  EXPECT_EQ(State(70587), InfoState::B);
  EXPECT_EQ(Icon(rows->FindChild("70587")), BuffIcon(70587));
  EXPECT_EQ(TextAt(page, "Upgrade/View/Num/Text"), Formatted(TextType::WPText184, 1, 4));
  // The drop went to 70587 while 70588 is selected, and 70588 is still not owned, so its text must
  // not change.
  EXPECT_EQ(TextAt(page, "Upgrade/View/Text"), Text(TextType::Config4));

  // A second show keeps the selection and plays no row sound.
  Window()->Close();
  // Cleared after closing, so only the second show is heard. Restoring the selection must not act
  // like a tap on the row.
  engine::AudioLog::Clear();
  Games().Festival10016->OnClick();
  EXPECT_TRUE(rows->FindChild("70588")->GetComponent<engine::ui::Toggle>()->isOn());
  EXPECT_FALSE(Played(AudioClipType::DefaultButton));
  EXPECT_EQ(TextAt(page, "Upgrade/View/Text"), Text(TextType::Config4));

  // All owned: the total twice, every row with its icon.
  SetStates(Games().Festival10016->GetUpgrade(), InfoState::B);
  // SetStates changes the save without the page redrawing, so the event that a purchase would
  // raise is sent by hand.
  engine::GameEventBus::Trigger("BuffsStateBuy");
  EXPECT_EQ(TextAt(page, "Upgrade/View/Num/Text"), Formatted(TextType::WPText184, 4, 4));
  for (int id = 70586; id <= 70589; ++id) EXPECT_EQ(Icon(rows->FindChild(std::to_string(id))), BuffIcon(id)) << id;
}

// A roll leaves its buff unlocked, not owned, and raises no event: the page shows
// nothing new, and owned rows are the only ones with an icon.
TEST_F(SeasonPagesTest, ARolledBuffIsNotOwnedUntilBought) {
  Games().Christmas->OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameChristmas);
  OpenSeason(9003);
  Draws({0, 0});
  ASSERT_TRUE(Games().Christmas->CheckBuff());
  // Index 0 of the second list is 6417. A roll takes it only to U, while the drop of an event
  // season goes straight to B.
  EXPECT_EQ(State(6417), InfoState::U);
  // Forces a redraw, so the unchanged count and icon show that the buff doesn't count as owned,
  // not merely that the page is out of date.
  engine::GameEventBus::Trigger("BuffsStateBuy");
  EXPECT_EQ(TextAt(page, "View/Upgrade2/View/Num/Text"), Formatted(TextType::UpgradeNumChristmas2, 0, 7));
  EXPECT_NE(Icon(page->FindChild("View/Upgrade2/View/List/6417")), BuffIcon(6417));
}

TEST_F(SeasonPagesTest, TheChainsBarSellsTheNextDishWhetherTheSeasonIsOpenOrNot) {
  Games().Christmas->OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameChristmas);
  const BuffInfo& first = *GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(6402);
  const BuffInfo& second = *GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(6403);
  EXPECT_EQ(TextAt(page, "View/Upgrade/Title/Text"), Text(TextType::ZhiZuoNianCai));
  EXPECT_FALSE(Active(page, "View/Upgrade/Title/Desc"));
  EXPECT_EQ(TextAt(page, "View/Upgrade/View/Num/Text"), Formatted(TextType::UpgradeNumChristmas1, 0, 15));
  EXPECT_EQ(TextAt(page, "View/Upgrade2/Title/Text"), Text(TextType::EWaiJiaCheng));
  EXPECT_EQ(TextAt(page, "View/Upgrade2/Title/Desc"), Text(TextType::Config38));
  EXPECT_EQ(TextAt(page, "View/FunctionText/Desc"), Text(TextType::Config37));
  EXPECT_TRUE(Active(page, "View/BarThinBlue/GameObject"));
  EXPECT_FALSE(Active(page, "View/BarThinBlue/End"));
  EXPECT_EQ(TextAt(page, "View/BarThinBlue/GameObject/Name"), first.GetName());
  EXPECT_EQ(TextAt(page, "View/BarThinBlue/GameObject/Desc"), first.GetDesc());
  EXPECT_EQ(TextAt(page, "View/BarThinBlue/GameObject/ButtonOpen/Text"), Text(TextType::ZhiZuo));
  EXPECT_FALSE(Interactable(page, "View/BarThinBlue/GameObject/ButtonOpen"));

  // The dish's price and the opening's 1 gold, less half a coin: after the dish
  // the season can no longer be opened, which the gold change's redraw shows.
  const double cost = GameConfig::Instance->m_BuffsConfig->GetBuyCoin(6402);
  user->SBCoins(99, CoinType::GoldenCoin, cost + 0.5);
  EXPECT_TRUE(Interactable(page, "View/BarThinBlue/GameObject/ButtonOpen")) << "the gold change redrew the bar";
  EXPECT_TRUE(Interactable(page, "View/ButtonOpen"));
  std::vector<std::string> seen;
  // Started after the page has been shown, so the page has already redrawn when an entry is
  // recorded; otherwise the first one would still read "open".
  engine::GameEventSubscription after;
  after.Start([&](const engine::GameEvent& event) {
    seen.push_back(event.EventName + ": " + TextAt(page, "View/BarThinBlue/GameObject/Name") +
                   (Interactable(page, "View/ButtonOpen") ? " open" : " short"));
  });
  ASSERT_TRUE(Tap(page, "View/BarThinBlue/GameObject/ButtonOpen"));
  // The handler refers to local variables and would also record the event triggered further down,
  // so it is stopped as soon as the purchase is done.
  after.Stop();
  // Shows the order within a purchase: the gold is taken first, while the bar still names the
  // first dish, and only then does the dish become owned and the bar move on to the second.
  EXPECT_EQ(seen, (std::vector<std::string>{"GoldenCoinChange: " + first.GetName() + " short",
                                            "BuffsStateBuy: " + second.GetName() + " short"}));
  EXPECT_EQ(State(6402), InfoState::B);
  EXPECT_EQ(Icon(page->FindChild("View/Upgrade/View/List/6402")), BuffIcon(6402));
  EXPECT_EQ(OpenSeasonID(), 0) << "the chain is bought with the season closed";

  // The whole chain: the finished text in the bar's place, the total twice.
  SetStates(Games().Christmas->GetUpgrade1(), InfoState::B);
  engine::GameEventBus::Trigger("BuffsStateBuy");
  EXPECT_FALSE(Active(page, "View/BarThinBlue/GameObject"));
  EXPECT_TRUE(Active(page, "View/BarThinBlue/End"));
  EXPECT_EQ(TextAt(page, "View/BarThinBlue/End"), Text(TextType::KaiFanLa));
  EXPECT_EQ(TextAt(page, "View/Upgrade/View/Num/Text"), Formatted(TextType::UpgradeNumChristmas1, 15, 15));
}

TEST_F(SeasonPagesTest, TheLuckyCatsDropFillsItsSecondListAndLeavesTheBar) {
  SetGold(100);
  Games().Festival10020->OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameFestival10020);
  // Kept to compare after the drop: the bar follows the first list, so a gain in the second must
  // leave it alone.
  const std::string bar = TextAt(page, "View/BarThinBlue/GameObject/Name");
  EXPECT_EQ(bar, GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(70654)->GetName());
  EXPECT_EQ(TextAt(page, "View/FunctionText/Title/Text"), Text(TextType::ShiJianGuiZe));
  EXPECT_EQ(TextAt(page, "View/ButtonOpen/Num/Reward/Text"), "1") << "a festival's price";
  EXPECT_EQ(TextAt(page, "View/Upgrade2/Title/Text"), Text(TextType::KaiQiXiaoGuo));
  OpenSeason(10020);
  // Index 3 is the last of the four buffs of the second list: 70658 + 3 = 70661.
  Draws({0, 3});
  ASSERT_TRUE(Games().Festival10020->CheckBuff());
  // No event is sent by hand here: the drop itself makes the open page redraw.
  EXPECT_EQ(Icon(page->FindChild("View/Upgrade2/View/List/70661")), BuffIcon(70661));
  EXPECT_EQ(TextAt(page, "View/Upgrade2/View/Num/Text"), Formatted(TextType::WPText198, 1, 4));
  EXPECT_EQ(TextAt(page, "View/BarThinBlue/GameObject/Name"), bar);
  // The two lists are counted apart: the drop makes the second 1 of 4 and leaves the first at 0 of
  // 4.
  EXPECT_EQ(TextAt(page, "View/Upgrade/View/Num/Text"), Formatted(TextType::WPText197, 0, 4));
}

}  // namespace
