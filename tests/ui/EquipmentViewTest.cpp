// The chest's equipment reveal on "Main": the new piece's card turns over, the worn
// piece of its slot is compared, and the two buttons sell or put on the piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EquipmentPieces.h"
#include "core/state/TSEvent.h"
#include "platform/engine/Random.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentView.h"
#include "ui/FullView.h"
#include "ui/MainScreenFixture.h"

namespace {

// "CardFront" is the face seen after the turn, showing the new piece. The "ItemInfo" directly
// under the view belongs to the worn piece, so the two must not be mixed up.
const std::string kView = "FullView/EquipmentView/View/";
const std::string kFront = kView + "CardsUI_Card1/CardFront/ItemInfo/";
// Long enough for the view to grow and the card to turn.
constexpr double kRevealSeconds = 0.6;

class EquipmentReveal : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    LoadMain();
  }
  // The scripted random numbers are global and would be drawn by a later test if some were left
  // over.
  void TearDown() override {
    engine::Random::ClearScript();
    MainScreenTest::TearDown();
  }

  // One piece per slot: a second call for the same type replaces the first. It writes straight to
  // the save, so nothing is announced to listeners.
  void Wear(const EquipmentData& piece) const { Save().EquipmentDatas.insert_or_assign(piece.Type, piece); }
  MinGameChest& Chests() const { return *user->m_SmallGameManager->MinChest; }
  // A chest drew the piece: the reveal opens as the chest feature opens it, and the card turns.
  void Reveal(const EquipmentData& piece) {
    // The view is given no piece when it opens. It takes the one in the chest's Data, which must
    // therefore be set first.
    Chests().Data = piece;
    UIControl::Instance->GetFullView()->ShowView(FullViewType::EquipmentView, false);
    runner.RunFor(kRevealSeconds);
  }
  static std::string Text(TextType type) { return toolkit::GetText(type); }
  static bool RevealShown() { return Shown("FullView/EquipmentView"); }
};

// The first pass has nothing in the slot, the second a piece whose ID matches no configured row.
// Both must look the same: no comparison, no arrows and a single button.
TEST_F(EquipmentReveal, AnEmptySlotOrAPieceNoRowKnowsOffersOnlyTheEquipButton) {
  for (bool unknownWorn : {false, true}) {
    if (unknownWorn) {
      // Its value of 9 is far above the new piece's 0.03, so a comparison made by mistake would
      // show an arrow and be noticed.
      EquipmentData stranger = MakePiece(EquipmentType::Boots, 1, EquipmentQualityType::Red, 9);
      stranger.ID = "99_Boots";  // a save from elsewhere
      Wear(stranger);
    }
    Reveal(MakePiece(EquipmentType::Boots, 2, EquipmentQualityType::Green, 0.03));
    EXPECT_TRUE(Shown(kView + "CardsUI_Card1/CardFront")) << "the card turned";
    EXPECT_FALSE(Shown(kView + "CardsUI_Card1/CardBack"));
    EXPECT_FALSE(Shown(kView + "ItemInfo")) << unknownWorn;
    EXPECT_FALSE(Shown(kFront + "Desc/Att1/Image")) << unknownWorn;
    EXPECT_FALSE(Shown(kFront + "Desc/Att2/Image")) << unknownWorn;
    // The names mislead: ButtonConfirm breaks the new piece down and ButtonCancel puts it on. With
    // no piece to compare, only putting it on is offered.
    EXPECT_FALSE(Shown(kView + "Button/ButtonConfirm")) << unknownWorn;
    EXPECT_TRUE(Shown(kView + "Button/ButtonCancel")) << unknownWorn;
    EXPECT_EQ(Label(kFront + "Text"), Text(TextType::Text33));
    EXPECT_EQ(SpriteOf(kFront + "Item"), "100_Green");
    EXPECT_EQ(SpriteOf(kFront + "Item/Image"), "101_2");
  }
}

// The rows run equal, better, worse and equal again against a worn value of 0.05. The last row
// repeats the first after a recommendation, so an arrow or label kept from the previous chest
// would show up.
TEST_F(EquipmentReveal, TheComparisonWithTheWornPieceRecommendsAndASecondChestStartsAfresh) {
  struct Case {
    double value;
    std::string confirmLabel, cancelLabel, arrow;  // arrow "": hidden
  };
  const Case cases[] = {
      {0.05, Text(TextType::FenJie), Text(TextType::ZhuangBei), ""},
      {0.07, Text(TextType::FenJie), Text(TextType::ZhuangBeiTuiJian), "icon_01"},
      {0.04, Text(TextType::FenJieTuiJian), Text(TextType::ZhuangBei), "icon_03"},
      {0.05, Text(TextType::FenJie), Text(TextType::ZhuangBei), ""},
  };
  // The worn piece is Blue and the new ones Purple, yet equal values give no recommendation. The
  // value decides, not the quality.
  Wear(MakePiece(EquipmentType::Shield, 3, EquipmentQualityType::Blue, 0.05));
  for (const Case& c : cases) {
    Reveal(MakePiece(EquipmentType::Shield, 3, EquipmentQualityType::Purple, c.value));
    EXPECT_EQ(Label(kView + "Button/ButtonConfirm/Text"), c.confirmLabel) << c.value;
    EXPECT_EQ(Label(kView + "Button/ButtonCancel/Text"), c.cancelLabel) << c.value;
    EXPECT_EQ(Shown(kFront + "Desc/Att1/Image"), !c.arrow.empty()) << c.value;
    // A hidden arrow may keep any sprite, so the picture is compared only when the arrow is
    // expected.
    if (!c.arrow.empty()) {
      EXPECT_EQ(SpriteOf(kFront + "Desc/Att1/Image"), c.arrow);
    }
    EXPECT_FALSE(Shown(kFront + "Desc/Att2/Image"));
    EXPECT_TRUE(Shown(kView + "ItemInfo"));
    EXPECT_EQ(Label(kView + "ItemInfo/Title/Text"), Text(TextType::Text23));
    EXPECT_EQ(SpriteOf(kView + "ItemInfo/Item"), "100_Blue") << "the worn piece's box";
    EXPECT_TRUE(Shown(kView + "Button/ButtonConfirm"));
    EXPECT_TRUE(Shown(kView + "Button/ButtonCancel"));
  }
}

TEST_F(EquipmentReveal, TheCardBackIsOneOfFourAndTheButtonsWaitForTheTurnedCard) {
  // The two ends of the range of backs, 1 and 4.
  for (int back : {1, 4}) {
    engine::Random::ScriptInts({back});
    Chests().Data = MakePiece(EquipmentType::Weapons, 1, EquipmentQualityType::White, 0.01);
    // Opened by hand and not through Reveal, which would run the 0.6 s and skip the state before
    // the turn.
    UIControl::Instance->GetFullView()->ShowView(FullViewType::EquipmentView, false);
    EXPECT_TRUE(Shown(kView + "CardsUI_Card1/CardBack"));
    EXPECT_FALSE(Shown(kView + "CardsUI_Card1/CardFront"));
    EXPECT_FALSE(Shown(kView + "Button/ButtonCancel")) << "nothing to choose before the card turns";
    runner.RunFor(kRevealSeconds);
    // By now the back is hidden again, but its Image still holds the sprite that was drawn.
    const engine::GameObject* card = UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::EquipmentView);
    const engine::Sprite* sprite = card->FindChild("View/CardsUI_Card1/CardBack")->GetComponent<engine::ui::Image>()->sprite;
    EXPECT_EQ(sprite, toolkit::GetIcon("card" + std::to_string(back)));
    EXPECT_TRUE(Shown(kView + "Button/ButtonCancel"));
  }
}

TEST_F(EquipmentReveal, BreakingDownPaysTenSecondsOfProductionAndClosesTheReveal) {
  // Ten seconds at 40 per second make the 400 expected below.
  Save().BuildingsProduceSum = 40;
  const double gold = Gold();
  Wear(MakePiece(EquipmentType::Belt, 3, EquipmentQualityType::Green, 5));
  Reveal(MakePiece(EquipmentType::Belt, 2, EquipmentQualityType::Green, 3));
  Tap("FullView/WindowBg");
  EXPECT_TRUE(RevealShown()) << "the backdrop does nothing";
  ASSERT_TRUE(Tap(kView + "Button/ButtonConfirm"));
  // The difference is compared, since the player may already own gold.
  EXPECT_DOUBLE_EQ(Gold() - gold, 400);
  const std::string paid = toolkit::Texts().GetText(TextType::Config142, ToolsManager::NumFormat(400));
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{Text(TextType::InformationTitle), paid}}));
  // The new piece was "2_Belt", so "3_Belt" shows that breaking it down did not touch the slot.
  EXPECT_EQ(Save().EquipmentDatas.at(EquipmentType::Belt).ID, "3_Belt") << "the worn piece stays";
  EXPECT_FALSE(RevealShown());
  EXPECT_FALSE(Shown("FullView/WindowBg"));
}

TEST_F(EquipmentReveal, EquippingFillsTheSlotCompletesASetAndTellsTheListeners) {
  std::vector<std::string> events;
  // Declared after the list its callback writes to, so it is destroyed before that list.
  engine::GameEventSubscription listening;
  listening.Start([&events](const engine::GameEvent& event) { events.push_back(event.EventName); });
  for (EquipmentType slot : {EquipmentType::Weapons, EquipmentType::Shield, EquipmentType::Helmet})
    Wear(MakePiece(slot, 4, EquipmentQualityType::Red, 0.2));
  // A weak piece in the fourth slot keeps the set open: three pieces are "4_Red" and this one is
  // not, until the reveal replaces it.
  Wear(MakePiece(EquipmentType::Armor, 1, EquipmentQualityType::White, 0.01));
  Reveal(MakePiece(EquipmentType::Armor, 4, EquipmentQualityType::Red, 0.3));
  ASSERT_TRUE(Tap(kView + "Button/ButtonCancel"));
  EXPECT_EQ(Save().EquipmentDatas.at(EquipmentType::Armor).ID, "4_Armor");
  EXPECT_EQ(Save().EquipmentDatas.at(EquipmentType::Armor).QualityType, EquipmentQualityType::Red);
  // The set's key joins the number and the quality the four pieces share.
  EXPECT_EQ(Save().EquipmentSuitLevel, "4_Red") << "the fourth piece of a kind makes a set";
  // One event for the whole exchange, even though it also completes a set.
  EXPECT_EQ(events, std::vector<std::string>{"EquipmentChange"});
  EXPECT_FALSE(RevealShown());
}

}  // namespace
