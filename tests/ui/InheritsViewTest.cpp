// The ascension tree: its slots laid out from the nodes' prerequisites, browsing,
// starting the magic book (against the local game server, which keeps the save of
// the start), buying nodes, the ascension's confirmation, and a whole ascension
// played through the panel on the game's "Main".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/InheritsConfig.h"
#include "platform/ui/Input.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/HudFixture.h"
#include "ui/InheritTreeLayout.h"
#include "ui/InheritsView.h"
#include "ui/MainScreenFixture.h"

namespace {

using engine::GameObject;

// Paths are written from below UIControl, which the lookup and tap helpers put in front.
const std::string kView = "FullView/InheritsView/View/";
const std::string kSlots = kView + "ScrollViewConversation/Viewport/Content/Image/Obj/";
// The nodes that need only the root, by price: 7010 costs 1, 7138 2, 7112 3; the
// other six 77 and more.
const std::set<int> kBelowTheRoot = {7002, 7004, 7010, 7032, 7033, 7085, 7105, 7112, 7138};

// A node's slot object is named by the node's ID, so the tests can reach it without knowing where
// the layout put it.
std::string Slot(int id) { return kSlots + std::to_string(id); }

// Works on the configuration and the layout function alone, with no scene or save.
TEST(InheritTree, EveryNodeStandsBelowWhatItNeedsTheRootOnTopAndNoTwoShareAPlace) {
  InheritsConfig book;
  book.Init();
  const views::TreeLayout layout = views::LayOutInheritTree(book, 150, 170);
  ASSERT_EQ(layout.slots.size(), 363u);
  std::map<int, std::pair<float, float>> at;
  std::set<std::pair<float, float>> places;
  for (const views::TreeSlot& slot : layout.slots) {
    at[slot.id] = {slot.x, slot.y};
    // The insert fails when an earlier slot already holds exactly the same pair of coordinates.
    EXPECT_TRUE(places.insert({slot.x, slot.y}).second) << slot.id;
  }
  EXPECT_EQ(at[InheritsConfig::kRootID], (std::pair<float, float>{0, 0}));
  // A need of 0 stands for no prerequisite and is skipped. Up is the larger y, so a node below its
  // need has the smaller one; the root, at 0, tops the tree.
  for (const auto& [id, row] : book.GetInheritInfos())
    for (int need : row.NeedID)
      if (need != 0) {
        EXPECT_LT(at[id].second, at[need].second) << id << " under " << need;
      }
  EXPECT_EQ(layout.rows, 39);
}

class InheritsPanel : public MainScreenWithServerTest {
 protected:
  // Loads the screen only when there is none yet, so a test can first write the coins, nodes or
  // language it wants into the save. The panel pointer is fetched after a frame with the page
  // open.
  void Open() {
    if (!UIControl::Instance) LoadMain();
    UIControl::Instance->GetFullView()->ShowView(FullViewType::InheritsView, true);
    runner.Frames(1);
    panel = Object("FullView/InheritsView")->GetComponent<InheritsView>();
  }
  // BuyNode only writes the owned state into the save. The check that follows opens the nodes
  // whose needs are now met, such as 7010.
  void BuyRoot() {
    BuyNode(InheritsConfig::kRootID);
    GameConfig::Instance->m_InheritsConfig->CheckInheritUlocked();
  }
  // The sprite's name tells the node's state: "Buy" for owned, "Unlocked" for open and affordable,
  // "UnlockedNotBuy" for open but too dear, "NotUnlocked" for locked.
  static std::string Background(int id) { return SpriteOf(Slot(id) + "/Item/BG1"); }
  static std::string Text(TextType type) { return toolkit::GetText(type); }
  // Starts the book through the start button and its question.
  void StartTheBook(bool confirm = true) {
    ASSERT_TRUE(Tap(kView + "ButtonStart"));
    ASSERT_TRUE(Shown("TipsView/SeeDesc"));
    ASSERT_TRUE(Tap(confirm ? "TipsView/SeeDesc/ButtonConfirm" : "TipsView/SeeDesc/ButtonCancel"));
  }

  InheritsView* panel = nullptr;
};

TEST_F(InheritsPanel, BrowsingShowsTheBookAndAnAffordableNodesOverlayBuysNothing) {
  BuyRoot();
  // Enough for 7010, which costs 1, so when the purchase is refused below it is not for want of
  // coins.
  Save().MagicCoinCurrent = 5;
  Open();
  EXPECT_EQ(panel->m_InheritsViewState, InheritsViewState::Select);
  EXPECT_EQ(panel->CurrentID, InheritsConfig::kRootID);
  EXPECT_EQ(Label(kView + "Desc/Text"), Text(TextType::Text41));
  EXPECT_EQ(Label(kView + "ButtonStart/MagicLevel"), toolkit::Texts().GetText(TextType::Config70, 1));
  EXPECT_EQ(Label(kView + "ButtonStart/Text"), Text(TextType::Text6));
  EXPECT_EQ(SpriteOf(kView + "ButtonStart"), "Blue");
  EXPECT_EQ(Label(kView + "ButtonStart/Num"), "魔法数量 1 / 363");
  EXPECT_EQ(Background(InheritsConfig::kRootID), "Buy");
  EXPECT_TRUE(Shown(kView + "Infomation/Image")) << "the root is owned";
  EXPECT_EQ(Background(7010), "Unlocked");
  EXPECT_EQ(Background(7140), "NotUnlocked");

  ASSERT_TRUE(Tap(Slot(7010) + "/Item/BG1"));
  EXPECT_EQ(panel->CurrentID, 7010);
  EXPECT_FALSE(Shown(kView + "Infomation/Image"));
  EXPECT_EQ(Label(kView + "Infomation/Coin/Reward/Text"), "x1");
  ASSERT_TRUE(Shown(Slot(7010) + "/Item/Click/UnlockedClick"));
  // Before the book is started the overlay comes without its inner picture; once it is started,
  // the same overlay shows it.
  EXPECT_FALSE(Shown(Slot(7010) + "/Item/Click/UnlockedClick/Image"));
  Tap(Slot(7010) + "/Item/Click/UnlockedClick");
  EXPECT_EQ(Save().InheritDatas.at(7010).S, InfoState::U);
  EXPECT_EQ(Save().MagicCoinCurrent, 5);
  panel->ButtonBuy(7010);
  // The list holds exactly one toast, from this direct call, so the tap on the overlay above
  // raised none.
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{Text(TextType::ConfigText1), Text(TextType::ConfigText2)}}));
  EXPECT_EQ(Save().InheritDatas.at(7010).S, InfoState::U);
  // A node too dear shows its own overlay; a locked one only its details.
  Save().MagicCoinCurrent = 0;
  // A tap on the node already selected picks its overlay anew from the current coins.
  ASSERT_TRUE(Tap(Slot(7010) + "/Item/BG1"));
  EXPECT_TRUE(Shown(Slot(7010) + "/Item/Click/UnlockedNotBuyClick"));
  ASSERT_TRUE(Tap(Slot(7140) + "/Item/BG1"));
  EXPECT_EQ(panel->CurrentID, 7140);
}

TEST_F(InheritsPanel, TheStartGrantsTheRoundsCoinsAfterUploadingAndOnlyTheAscensionLeavesThePanel) {
  BuyRoot();
  // The round's 5 coins are added to the 2 in hand and to the 2 in the history, so both are
  // expected to read 7 after the start.
  Save().Coins.insert_or_assign(CoinType::MagicCoinRound, 5);
  Save().MagicCoinCurrent = 2;
  Save().MagicCoinHistory = 2;
  user->SetGameState(GameState::StartGame);
  Open();
  StartTheBook();
  EXPECT_EQ(panel->m_InheritsViewState, InheritsViewState::FormalStart);
  EXPECT_EQ(Save().IsGameState, GameState::StopGame);
  EXPECT_EQ(Label(kView + "ButtonStart/MagicCoin/Reward/Text"), "7");
  EXPECT_EQ(Save().MagicCoinHistory, 7);
  EXPECT_EQ(Label(kView + "Desc/Text"), Text(TextType::Text42));
  EXPECT_EQ(Label(kView + "ButtonStart/MagicLevel"), toolkit::Texts().GetText(TextType::Config71, 2));
  EXPECT_EQ(Label(kView + "ButtonStart/Text"), Text(TextType::Text5));
  EXPECT_EQ(SpriteOf(kView + "ButtonStart"), "Gold2");
  for (int id : kBelowTheRoot)
    EXPECT_EQ(Background(id), id == 7010 || id == 7112 || id == 7138 ? "Unlocked" : "UnlockedNotBuy") << id;

  // The close button is hidden, and neither it nor the backdrop closes the panel.
  EXPECT_FALSE(Shown(kView + "ButtonX"));
  // Once the book is started, a direct call to Close is ignored as well, not just the taps.
  panel->Close();
  Tap("FullView/WindowBg");
  EXPECT_TRUE(Shown("FullView/InheritsView"));

  // Nodes are bought with a second tap on the selected one.
  ASSERT_TRUE(Tap(Slot(7112) + "/Item/BG1"));
  EXPECT_TRUE(Shown(Slot(7112) + "/Item/Click/UnlockedClick/Image"));
  // The first tap selected the node and this one pays for it: 7 - 3 leaves 4, and the owned count
  // goes from 1 to 2 with the root.
  ASSERT_TRUE(Tap(Slot(7112) + "/Item/Click/UnlockedClick"));
  EXPECT_EQ(Save().InheritDatas.at(7112).S, InfoState::B);
  EXPECT_EQ(Save().MagicCoinCurrent, 4);
  EXPECT_EQ(Background(7112), "Buy");
  EXPECT_TRUE(Shown(Slot(7112) + "/Item/Click/BuyClick"));
  EXPECT_EQ(Label(kView + "ButtonStart/Num"), "魔法数量 2 / 363");

  // The start's upload holds the save as it was before the coins.
  ASSERT_TRUE(RunFramesUntil([] { return RequestsDone(); }));
  // The upload already says StopGame but still has 2 coins, so the start stops the game first,
  // then takes the copy to send, and only then grants the coins. The fallback values make a
  // missing field fail the checks.
  const nlohmann::json uploaded = ServerSave();
  EXPECT_EQ(uploaded.value("MagicCoinCurrent", -1.0), 2);
  EXPECT_EQ(uploaded.value("IsGameState", ""), "StopGame");
}

TEST_F(InheritsPanel, AscendingNeedsTheRootAndCancelledQuestionsChangeNothing) {
  Save().Coins.insert_or_assign(CoinType::MagicCoinRound, 3);
  user->SetGameState(GameState::StartGame);
  Open();
  // After a cancel the round's 3 coins stay ungranted and the game keeps running, so the same
  // button can ask again.
  StartTheBook(false);
  EXPECT_EQ(panel->m_InheritsViewState, InheritsViewState::Select);
  EXPECT_EQ(Save().MagicCoinCurrent, 0);
  EXPECT_EQ(Save().IsGameState, GameState::StartGame);

  StartTheBook();
  // The start button has two roles: it starts the book in the Select state and asks for the
  // ascension in FormalStart. Without the root it only raises a toast naming that node, and no
  // question opens.
  ASSERT_TRUE(Tap(kView + "ButtonStart"));  // now the ascension
  const std::string root = GameConfig::Instance->m_InheritsConfig->GetInheritInfosByID(7001)->GetName();
  EXPECT_EQ(StandingToasts().back(), (Toast{Text(TextType::InformationErrorTitle),
                                            toolkit::Texts().GetText(TextType::WPText132, root)}));
  EXPECT_FALSE(Shown("TipsView/Confirm2"));

  // The root can be bought here with the 3 coins the start granted; no other node has to be owned
  // first.
  ASSERT_TRUE(Tap(Slot(7001) + "/Item/BG1"));
  ASSERT_TRUE(Tap(Slot(7001) + "/Item/Click/UnlockedClick"));
  ASSERT_TRUE(Tap(kView + "ButtonStart"));
  ASSERT_TRUE(Shown("TipsView/Confirm2"));
  EXPECT_EQ(Label("TipsView/Confirm2/Title"), Text(TextType::InheritsTitle1));
  ASSERT_TRUE(Tap("TipsView/Confirm2/ButtonCancel"));
  // Cancelling the ascension returns to the started book, with the round not counted and the root
  // still owned.
  EXPECT_EQ(panel->m_InheritsViewState, InheritsViewState::FormalStart);
  EXPECT_EQ(Save().MagicArrayNum, 0);
  EXPECT_EQ(Save().InheritDatas.at(7001).S, InfoState::B);
}

TEST_F(InheritsPanel, InEnglishTheBooksOwnLinesKeepTheirOneForm) {
  // Set before the panel opens, so its labels are filled in the chosen language.
  user->SetSettingsByType(SettingType::Language, 2);
  Open();
  // This line reads the same in English as in Chinese, while the two below are translated. The
  // count is put in as it is, hence "1 times".
  EXPECT_EQ(Label(kView + "Desc/Text"), "请先启动魔法书再购买魔法");
  EXPECT_EQ(Label(kView + "ButtonStart/MagicLevel"), "1 times of magic book in progress");
  EXPECT_EQ(Label(kView + "ButtonStart/Text"), "Activate Magic Book");
}

// A whole ascension through the panel on the game's "Main".
class AscensionSession : public HudTest {};

TEST_F(AscensionSession, TheBookStartedTwoNodesBoughtAndTheAscensionReloadsMainWithThemInForce) {
  Save().LastSavedTimer = user->GetTime();
  // One short of the mark, so that the coins earned during play, not the load, bring in the
  // round's magic coins.
  Save().GoldenCoinHistory = 8e12 - 1;
  LoadMainWith({});
  ASSERT_TRUE(runner.RunUntil([this] { return user->IsStartGame(); }, 300));
  user->SBCoins(99, CoinType::GoldenCoin, 1);  // the history reaches 8e12: two magic coins
  ASSERT_EQ(user->GetCoins(CoinType::MagicCoinRound), 2);

  UIControl::Instance->GetFullView()->ShowView(FullViewType::InheritsView, true);
  runner.Frames(1);
  auto tap = [](const std::string& path) { return engine::ui::Input::Click("UIControl/" + path); };
  ASSERT_TRUE(tap(kView + "ButtonStart"));
  ASSERT_TRUE(tap("TipsView/SeeDesc/ButtonConfirm"));
  // The root has to come first, since 7010 stays locked without it. The round's two coins must pay
  // for both, and 7010 takes one of them.
  for (int node : {7001, 7010}) {
    ASSERT_TRUE(tap(Slot(node) + "/Item/BG1"));
    ASSERT_TRUE(tap(Slot(node) + "/Item/Click/UnlockedClick")) << node;
  }
  ASSERT_TRUE(tap(kView + "ButtonStart"));
  // Kept only to be compared. The ascension loads the scene again, so the wait is for an instance
  // that exists and is not this one.
  const UIControl* before = UIControl::Instance;
  ASSERT_TRUE(tap("TipsView/Confirm2/ButtonConfirm"));
  ASSERT_TRUE(runner.RunUntil([before] { return UIControl::Instance && UIControl::Instance != before; }, 300));
  runner.Frames(2);

  // The bought nodes outlast the reload, the round is counted, and the effect value shows that
  // they were applied again in the new scene.
  EXPECT_EQ(Save().InheritDatas.at(7001).S, InfoState::B);
  EXPECT_EQ(Save().InheritDatas.at(7010).S, InfoState::B);
  EXPECT_EQ(Save().MagicArrayNum, 1);
  EXPECT_DOUBLE_EQ(user->GetEffectDataValue(EffectType::OfflineRevenuePro), 0.35001);
}

}  // namespace
