// The monster talent tree and the monster book on "Main": the tree's nodes and
// their places, the two-tap raises of talent and card levels with their prices and
// refusals, the information panels, the close's upload, and the book's pages.
#include <gtest/gtest.h>

#include <string>

#include "config/MonstersConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "smallgames/SmallGamesFixture.h"
#include "toolkit/ToolsManager.h"
#include "ui/FullView.h"
#include "ui/MonstersUnlockView.h"
#include "ui/ShowMonstersView.h"

namespace {

// A card's node key is its form's uid plus one of these two flags, which is how the tests reach
// both cards of a form. One of them yields 10200100 for form 200100, as the connecting line's
// object name shows further down.
constexpr int kExpFlag = MonstersConfig::kExpCardFlag, kGoldFlag = MonstersConfig::kCoinCardFlag;
// A form's uid is the monster's id times 100 plus the form's index from 0, so 200100 is form 0 of
// monster 2001 and 200900 is form 0 of monster 2009.
constexpr int kSlime = 200100, kZombie = 200200, kOrc = 200900;

// Every test starts with the talent tree open over the main scene and two forms unlocked, the
// slime's and the orc's first. The zombie is deliberately left out, since one test needs a form
// that is still locked. The records are set before the scene loads and the tree is shown, so the
// first drawing already reflects them.
class TalentsTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
    Record(kSlime).S = InfoState::U;
    Record(kOrc).S = InfoState::U;
    LoadMain();
    Layer()->ShowView(FullViewType::MonstersUnlockView, true);
  }

  static FullView* Layer() { return UIControl::Instance->GetFullView(); }
  static engine::GameObject* Page() { return Layer()->GetFullViewDic(FullViewType::MonstersUnlockView); }
  static MonstersUnlockView& Tree() { return *Page()->GetComponent<MonstersUnlockView>(); }
  // Each node object is named after its key, a plain uid for a talent and flag plus uid for a
  // card. A key without a node gives null, which the mimic check relies on.
  static engine::GameObject* Node(int key) {
    return Page()->FindChild("ScrollViewConversation/Viewport/Content/Image/" + std::to_string(key));
  }
  static bool TapNode(int key) { return engine::ui::Input::Click(Node(key)); }
  // The button is a child of the node and is found even while it is hidden, so the two helpers
  // below can tell a hidden button from one that is shown but not tappable.
  static engine::GameObject* LevelUp(int key) { return Node(key)->FindChild("ImageLvUp"); }
  static bool LevelUpShown(int key) { return LevelUp(key)->activeSelf(); }
  static bool LevelUpTappable(int key) { return LevelUp(key)->GetComponent<engine::ui::Button>()->IsInteractable(); }
  static engine::Vector2 Place(int key) { return engine::ui::GetRectTransform(Node(key))->anchoredPosition(); }
  static std::string Info(const char* panel, const char* path) {
    return TextAt(Page()->FindChild(panel), path);
  }
  MonsterStatisticsData& Record(int uid) { return *Save().MonsterStatisticsDatas.Get(uid); }
  static const MonstersConfig& Table() { return *GameConfig::Instance->m_MonstersConfig; }
  // The argument is the level to be reached, not the one held: a form at level 2 pays Price(3) for
  // its next raise.
  static double Price(int level) { return Table().GetMonsterUnlockLevelByID(level)->Coin; }
  static std::string Format(TextType type, int a, int b) { return GameConfig::Instance->m_TextConfig->GetText(type, a, b); }
  static std::string Held(TextType type, double held, double needed) {
    return GameConfig::Instance->m_TextConfig->GetText(type, ToolsManager::NumFormat(held),
                                                       ToolsManager::NumFormat(needed));
  }
  // Opens the tree again, which redraws every node.
  static void Reopen() {
    // Tests write coins, cards and levels straight into the save, which does not touch nodes
    // already drawn. Closing and showing the page again brings the buttons in line with those
    // values.
    Layer()->Close();
    Layer()->ShowView(FullViewType::MonstersUnlockView, true);
  }
};

TEST_F(TalentsTest, EveryFormButTheMimicsHasATalentNodeAndTwoCardsAtItsPlace) {
  struct Case {
    int uid;
    float x, y;
  };
  // Columns 550 wide from x 300, forms 300 apart from y 200.
  const Case cases[] = {{200100, 300, 200}, {200101, 300, 500}, {200102, 300, 800}, {200200, 850, 200},
                        {200203, 850, 1100}, {200900, 3050, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uid);
    ASSERT_NE(Node(c.uid), nullptr);
    EXPECT_EQ(Place(c.uid), (engine::Vector2{c.x, c.y}));
    // Both cards sit 120 further along y than their form and 170 to either side. For 200101 at
    // (300, 500) that puts the experience card at (130, 620) and the gold card at (470, 620).
    EXPECT_EQ(Place(kExpFlag + c.uid), (engine::Vector2{c.x - 170, c.y + 120}));
    EXPECT_EQ(Place(kGoldFlag + c.uid), (engine::Vector2{c.x + 170, c.y + 120}));
  }
  for (int idx = 0; idx < 4; ++idx) EXPECT_EQ(Node(201000 + idx), nullptr) << "the mimic has no column";
  // 18 forms with two cards each make the 36 cards; talents and cards are kept in separate
  // dictionaries.
  EXPECT_EQ(Tree().m_ItemDic.size(), 18u);
  EXPECT_EQ(Tree().m_ItemCardDic.size(), 36u);
  const std::string lines = "ScrollViewConversation/Viewport/Content/Image/";
  EXPECT_NE(Page()->FindChild(lines + "Image200101_200100"), nullptr) << "a form to the one before";
  EXPECT_NE(Page()->FindChild(lines + "Image10200100_200100"), nullptr) << "a card to its form";
}

TEST_F(TalentsTest, TheFirstTapShowsTheButtonEachNextRaisesOneLevelWhileItIsPaid) {
  // The coins cover exactly levels 1 and 2, so the balance ends at zero and the third raise must
  // fail for lack of coins alone.
  Save().MagicCoinCurrent = Price(1) + Price(2);
  Reopen();
  ASSERT_EQ(Price(1), 10000);
  ASSERT_TRUE(TapNode(kSlime));
  EXPECT_TRUE(LevelUpShown(kSlime));
  EXPECT_TRUE(LevelUpTappable(kSlime));
  EXPECT_EQ(Record(kSlime).L, 0);
  EXPECT_TRUE(Page()->FindChild("InfomationItem")->activeSelf());

  // With the button showing, a click on it and another tap on the node do the same thing: each
  // pays for one level. The test raises level 1 by the button and level 2 by the node.
  ASSERT_TRUE(engine::ui::Input::Click(LevelUp(kSlime)));
  EXPECT_EQ(Record(kSlime).L, 1);
  EXPECT_EQ(Save().MagicCoinCurrent, Price(2));
  EXPECT_TRUE(LevelUpShown(kSlime)) << "the button stays";
  ASSERT_TRUE(TapNode(kSlime));
  EXPECT_EQ(Record(kSlime).L, 2);
  EXPECT_EQ(Save().MagicCoinCurrent, 0);
  EXPECT_EQ(TextAt(Node(kSlime), "Level/Text"), "2");

  // Now the next level cannot be paid: the button is shown but not tappable.
  ASSERT_TRUE(TapNode(kSlime));
  EXPECT_EQ(Record(kSlime).L, 2);
  EXPECT_TRUE(LevelUpShown(kSlime));
  EXPECT_FALSE(LevelUpTappable(kSlime));
  EXPECT_EQ(Info("InfomationItem", "Detail/Text2/Desc"), Held(TextType::WPText38, 0, Price(3))) << "the price in red";
}

TEST_F(TalentsTest, ShortCoinsAtTheSecondTapAreRefusedAndNothingChanges) {
  Save().MagicCoinCurrent = Price(1);
  Reopen();
  ASSERT_TRUE(TapNode(kSlime));
  // The button was drawn tappable with enough coins, and is now out of date by a single coin. The
  // raise therefore has to compare the price with the save at the moment of the tap, not trust
  // what was drawn.
  Save().MagicCoinCurrent = Price(1) - 1;  // spent elsewhere since the tree was drawn
  ASSERT_TRUE(TapNode(kSlime));
  EXPECT_EQ(Record(kSlime).L, 0);
  EXPECT_EQ(Save().MagicCoinCurrent, Price(1) - 1);
  // Collects the toasts still on display, skipping hidden ones and those already destroyed but
  // still listed among the children. The last one is taken as the newest.
  const std::vector<engine::GameObject*> toasts = [] {
    std::vector<engine::GameObject*> shown;
    for (const auto& child : UIControl::Instance->GetTipsView()->gameObject().children())
      if (child->name() == "Information2" && child->activeSelf() && !child->IsDestroyed()) shown.push_back(child.get());
    return shown;
  }();
  // Must stop the test here, because back() on an empty vector is undefined.
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(TextAt(toasts.back(), "Text"), Text(TextType::WPText134));
}

TEST_F(TalentsTest, ANodeAtTheLastLevelOrOfALockedFormOnlyShowsItsInformation) {
  // Level 100 is the last one. With 1e30 coins in hand, price cannot be the reason that the button
  // stays hidden, neither here nor for the locked form below.
  Record(kSlime).L = 100;
  Save().MagicCoinCurrent = 1e30;
  Reopen();
  ASSERT_TRUE(TapNode(kSlime));
  ASSERT_TRUE(TapNode(kSlime));
  EXPECT_FALSE(LevelUpShown(kSlime));
  EXPECT_EQ(Record(kSlime).L, 100);
  EXPECT_EQ(Info("InfomationItem", "Detail/Text1/Desc"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::WPText36, Table().GetMonsterUnlockLevelByID(100)->Pro));
  // With no next level to buy, the second line carries a fixed text in place of the held and
  // needed coins.
  EXPECT_EQ(Info("InfomationItem", "Detail/Text2/Desc"), Text(TextType::WPText45));

  // Guards the premise: were the zombie unlocked by default, the taps below would raise it and the
  // test would say nothing about locked forms.
  ASSERT_EQ(Record(kZombie).S, InfoState::N);
  ASSERT_TRUE(TapNode(kZombie));
  ASSERT_TRUE(TapNode(kZombie));
  EXPECT_FALSE(LevelUpShown(kZombie));
  EXPECT_EQ(Record(kZombie).L, 0);
  EXPECT_FALSE(Node(kZombie)->FindChild("Level")->activeSelf());
  const std::string name = Table().GetMonsterInfosByID(2002)->GetMonsterFormInfo(0)->GetName();
  EXPECT_EQ(Info("InfomationItem", "Name"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText47, name));
}

TEST_F(TalentsTest, ACardRaiseTakesTheCardsItsRowNeedsForTheMonster) {
  struct Case {
    int uid;
    int monster;
    int need;
  };
  // Two monsters are needed because one row of the card table holds a separate count for each:
  // level 1 costs 1 card for monster 2001 but 10 for monster 2009.
  for (const Case& c : {Case{kSlime, 2001, 1}, Case{kOrc, 2009, 10}}) {
    SCOPED_TRACE(c.monster);
    ASSERT_EQ(*Table().GetMonsterUnlockCardByID(1)->MonsterCardNum.Get(c.monster), c.need);
    // C1 and L1 are the count and level of the experience card, C2 and L2 those of the gold card.
    // Giving exactly the needed count makes a successful raise leave 0.
    Record(c.uid).C1 = c.need;
    Reopen();
    const int card = kExpFlag + c.uid;
    ASSERT_TRUE(TapNode(card));
    EXPECT_EQ(Info("InfomationItemCard", "Detail/Text1/Desc"),
              Format(TextType::WPText35, 0, Table().GetMonsterUnlockCardByID(1)->ExpPro));
    EXPECT_EQ(Info("InfomationItemCard", "Detail/Text2/Desc"), Held(TextType::Config75, c.need, c.need));
    ASSERT_TRUE(TapNode(card));
    EXPECT_EQ(Record(c.uid).L1, 1);
    EXPECT_EQ(Record(c.uid).C1, 0);
    EXPECT_EQ(Record(c.uid).L2, 0) << "the gold card keeps its level";
    // The row for level 2 cannot be met with 0 cards, so this tap changes no level and leaves the
    // button untappable.
    ASSERT_TRUE(TapNode(card));
    EXPECT_EQ(Record(c.uid).L1, 1) << "no cards left";
    EXPECT_FALSE(LevelUpTappable(card));
  }
}

TEST_F(TalentsTest, TheGoldCardsPanelNamesItsBonusAndShortCardsAreRefused) {
  Record(kSlime).C2 = 1;
  Reopen();
  const int card = kGoldFlag + kSlime;
  ASSERT_TRUE(TapNode(card));
  EXPECT_EQ(Info("InfomationItemCard", "Title/Text"), Text(TextType::WPText43));
  EXPECT_FALSE(Page()->FindChild("InfomationItem")->activeSelf());
  // As with the coins, the card is taken away after the node was drawn, so the second tap must be
  // refused on the current count.
  Record(kSlime).C2 = 0;
  ASSERT_TRUE(TapNode(card));
  EXPECT_EQ(Record(kSlime).L2, 0);
}

TEST_F(TalentsTest, ThePanelsFoldAndUnfold) {
  ASSERT_TRUE(TapNode(kSlime));
  engine::GameObject* panel = Page()->FindChild("InfomationItem");
  // The whole panel is the click target. It starts unfolded, so the first click folds it to its
  // title height and the second restores the full height and the details.
  ASSERT_TRUE(engine::ui::Input::Click(panel));
  EXPECT_EQ(engine::ui::GetRectTransform(panel)->sizeDelta().y, MonstersUnlockView::kCollapsedHeight);
  EXPECT_FALSE(panel->FindChild("Detail")->activeSelf());
  EXPECT_TRUE(panel->FindChild("ImageArrow1")->activeSelf());
  ASSERT_TRUE(engine::ui::Input::Click(panel));
  EXPECT_EQ(engine::ui::GetRectTransform(panel)->sizeDelta().y, MonstersUnlockView::kTalentPanelHeight);
  EXPECT_TRUE(panel->FindChild("Detail")->activeSelf());
}

TEST_F(TalentsTest, TheCloseUploadsTheSaveAndClosesTheLayer) {
  // Requests already under way are settled before the counter is read, so that the increase by one
  // below belongs to the close.
  ASSERT_TRUE(Answered());
  const double order = Save().DataOrder;
  ASSERT_TRUE(engine::ui::Input::Click(Page()->FindChild("ButtonX")));
  EXPECT_EQ(Save().DataOrder, order + 1);
  EXPECT_FALSE(Page()->activeSelf());
  ASSERT_TRUE(Answered());
}

TEST_F(TalentsTest, TheMonsterBookShowsAMonstersFormsAndDescriptions) {
  Layer()->ShowView(FullViewType::ShowMonstersView, true);
  runner.Frames(1);
  engine::GameObject* book = Layer()->GetFullViewDic(FullViewType::ShowMonstersView);
  EXPECT_NE(book->FindChild("Obj/Menu/Toggle7"), nullptr) << "a tab per monster";
  const std::string forms = "Obj/Content/MonsterForm/";
  EXPECT_TRUE(book->FindChild(forms + "Image3")->activeSelf());
  EXPECT_FALSE(book->FindChild(forms + "Image4")->activeSelf()) << "the slime has three forms";
  // The book has a fixed set of form slots that is reused for whichever monster is chosen: the
  // slime leaves the fourth hidden, while monster 2002 with its four forms turns it on.
  book->GetComponent<ShowMonstersView>()->ClickToggle3(2002);
  EXPECT_TRUE(book->FindChild(forms + "Image4")->activeSelf());
  EXPECT_FALSE(book->FindChild(forms + "Image4/Image")->activeSelf());
  EXPECT_EQ(TextAt(book, "Obj/Content/Desc/FunctionText1/Desc"), Table().GetMonsterInfosByID(2002)->GetDesc());
  ASSERT_TRUE(engine::ui::Input::Click(book->FindChild("ButtonX")));
  EXPECT_FALSE(book->activeSelf());
}

}  // namespace
