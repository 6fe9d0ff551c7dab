// The notice board against the local game server: the tab it opens on, the daily
// gift once per day number (stamped only on the server's "OK"), the notice
// button's red dot and the addresses it hands to the browser, and the
// player-group panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/AppInfo.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GamePaperView.h"
#include "toolkit/ToolsManager.h"
#include "ui/ActivityView.h"
#include "ui/TopButtonBarView.h"

namespace {

using gameserver::Endpoint;

// Fixture for the notice board on a loaded "Main". Tests open the board through the top bar's own
// callback and tap its controls by path. They then compare three things: the save's day stamps,
// the gift requests the local server has counted, and the addresses handed to the browser.
class NoticeBoardTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
    LoadMain();
    // The list is reached through a static call, not held by the fixture. Emptying it last lets
    // the tests compare it whole, with nothing left from earlier steps.
    engine::Application::State().openedUrls.clear();
  }
  static engine::GameObject* OpenBoard() {
    UIControl::Instance->GetTopButtonBarView()->CallbackButtonPaper();
    return Window()->GetSmallGameViewDic(FunType::GamePaper);
  }
  // Returns no page: the tests go on using the pointer from their first opening.
  static void Reopen() {
    Window()->Close();
    OpenBoard();
  }
  static bool Shown(engine::GameObject* page, const char* path) { return page->FindChild(path)->activeInHierarchy(); }
  static bool GiftUsable(engine::GameObject* page) {
    return page->FindChild("View2/ButtonPlay")->GetComponent<engine::ui::Button>()->interactable();
  }
  // Reads the dot's own flag, whereas Shown also needs every parent to be active.
  static bool RedDot() {
    return UIControl::Instance->GetTopButtonBarView()->gameObject().FindChild("Lift/ButtonPaper/RedDot")->activeSelf();
  }
  static std::vector<std::string>& Opened() { return engine::Application::State().openedUrls; }
  int Requests() { return server->Faults().Requests(Endpoint::DelCurrency); }
  // Taps the gift on its tab and waits for the server's answer.
  void TapGift(engine::GameObject* page) {
    // The gift button sits in View2, which stays hidden until its tab is chosen.
    Tap(page, "Menu/Toggle2");
    // Counted before the tap, so the wait below ends only on a request this tap caused.
    const int sent = Requests();
    ASSERT_TRUE(Tap(page, "View2/ButtonPlay"));
    EXPECT_FALSE(GiftUsable(page)) << "no second tap while the server answers";
    // The request has to reach the server first, because Answered also holds when nothing was
    // sent. A failed ASSERT here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(RunFramesUntil([&] { return Requests() > sent; }));
    ASSERT_TRUE(Answered());
    RunGameSeconds(3);  // past the gift's debounce
  }
};

TEST_F(NoticeBoardTest, TheBoardOpensOnTheNoticeTabAndEachOpeningCounts) {
  // Task 6 starts at 0, so the value 1 read below comes from the single opening made by then.
  AtNoviceTask(6, 0);
  engine::GameObject* page = OpenBoard();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::WPText17));
  EXPECT_TRUE(Shown(page, "View1"));
  EXPECT_FALSE(Shown(page, "View2"));
  EXPECT_EQ(Save().TaskDatas.at(6).Value, 1);
  ASSERT_TRUE(Tap(page, "Menu/Toggle2"));
  EXPECT_FALSE(Shown(page, "View1"));
  EXPECT_TRUE(Shown(page, "View2"));
  Reopen();
  EXPECT_TRUE(Shown(page, "View1")) << "every opening starts on the notice tab";
  EXPECT_FALSE(Shown(page, "View2"));
}

TEST_F(NoticeBoardTest, TheGiftIsGrantedOncePerDayNumber) {
  engine::GameObject* page = OpenBoard();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(GiftUsable(page));
  TapGift(page);
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(Save().PaperCountDay, ToolsManager::GetDayOfYear());
  Reopen();
  EXPECT_FALSE(GiftUsable(page)) << "taken today";

  // The same day a second ask is refused on the spot and never sent.
  const int sent = Requests();
  // Calls the handler directly, since the button is disabled by now; this exercises the handler's
  // own day check.
  page->GetComponent<GamePaperView>()->ButtonPlay2();
  EXPECT_EQ(LastToast(), Notice(TextType::WPText131));
  EXPECT_EQ(Requests(), sent);

  // Moves the day number on by one, so the stamp just written no longer matches. The button shows
  // this only after the board is opened again.
  user->UData.AccumulatedDays += 1;  // the server's next login day
  Reopen();
  EXPECT_TRUE(GiftUsable(page));
  TapGift(page);
  // Two gifts of 5 bottles, one for each day number.
  EXPECT_EQ(user->UData.MagicBottle, 10);
}

TEST_F(NoticeBoardTest, ARefusedGiftLeavesTheDayUnstampedAndCanBeAskedForAfterReopening) {
  const int before = Save().PaperCountDay;
  engine::GameObject* page = OpenBoard();
  ASSERT_NE(page, nullptr);
  // The server replies, but with a result other than "OK". The fault lasts for one request, so the
  // second TapGift gets through without clearing it.
  server->Faults().Set(Endpoint::DelCurrency, {.ret = std::string("busy"), .times = 1});
  TapGift(page);
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_EQ(Save().PaperCountDay, before);
  EXPECT_FALSE(GiftUsable(page)) << "not until the board opens again";
  Reopen();
  EXPECT_TRUE(GiftUsable(page));
  TapGift(page);
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(Save().PaperCountDay, ToolsManager::GetDayOfYear());
}

TEST_F(NoticeBoardTest, TheNoticeButtonOpensTheServersAddressAndClearsTheRedDotUntilTheNextDay) {
  user->m_Timestamp.Url = "https://notices.brindlewick.example/today";
  // Draws the red dot again from the stored stamp and the current day number.
  UIControl::Instance->GetTopButtonBarView()->InitButtonPaper();
  ASSERT_TRUE(RedDot());
  engine::GameObject* page = OpenBoard();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(page, "View1/ButtonPlay"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://notices.brindlewick.example/today"});
  EXPECT_FALSE(RedDot());
  // This stamp is separate from PaperCountDay, which belongs to the gift.
  EXPECT_EQ(Save().ExclusiveCountDay, ToolsManager::GetDayOfYear());
  UIControl::Instance->GetTopButtonBarView()->InitButtonPaper();
  EXPECT_FALSE(RedDot()) << "the same day";
  user->UData.AccumulatedDays += 1;
  UIControl::Instance->GetTopButtonBarView()->InitButtonPaper();
  EXPECT_TRUE(RedDot()) << "the next day number";
}

// The address comes unsigned with the server's time reply: only an absolute web
// address reaches the browser; the day's stamp and the red dot follow the tap anyway.
TEST_F(NoticeBoardTest, AnAddressThatIsNotAWebAddressOpensNothing) {
  engine::GameObject* page = OpenBoard();
  ASSERT_NE(page, nullptr);
  // Covers an empty address, other schemes, a missing scheme, a scheme with no host, a leading
  // space and a space inside the host.
  for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://notices.example/a",
                          "notices.example/today", "https://", " https://notices.example", "http://a b.example/",
                          "intent://scan#Intent;end"}) {
    SCOPED_TRACE(url);
    // Clears the stamp left by the previous pass; otherwise the stamp check below would hold
    // without this tap.
    Save().ExclusiveCountDay = 0;
    UIControl::Instance->GetTopButtonBarView()->InitButtonPaper();
    user->m_Timestamp.Url = url;
    ASSERT_TRUE(Tap(page, "View1/ButtonPlay"));
    // The list is not emptied between passes, so one accepted address would fail this pass and all
    // later ones.
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Save().ExclusiveCountDay, ToolsManager::GetDayOfYear());
    EXPECT_FALSE(RedDot());
  }
  // Plain http is accepted as well as https. The list was still empty after the loop, so the
  // expected size is 1.
  user->m_Timestamp.Url = "HTTP://notices.example/Page?id=3";
  Tap(page, "View1/ButtonPlay");
  EXPECT_EQ(Opened().size(), 1u) << "the scheme's case does not matter";
}

TEST_F(NoticeBoardTest, ThePlayerGroupPanelComesWithItsNodeAndShowsItsFixedTexts) {
  EXPECT_EQ(UIControl::Instance->GetActivityView()->m_ALL.Get(10005), nullptr) << "no entry without node 7154";
  BuyNode(7154);
  // The first load ran without the node, so "Main" is loaded again before the entry is looked up.
  LoadMain();
  ASSERT_NE(UIControl::Instance->GetActivityView()->m_ALL.Get(10005), nullptr);
  Games().PositiveEnergy->OnClick();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GamePositiveEnergy);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "FunctionText/Title/Text"), "活动描述");
  EXPECT_EQ(TextAt(page, "Upgrade/Title/Text"), "您可以");
  // Looks for the group number inside the longer description, not for an exact match.
  EXPECT_NE(TextAt(page, "Upgrade/Title/Desc").find(AppInfo::QQ_3()), std::string::npos);
  ASSERT_TRUE(Tap(page, "Buttons/Button2"));
  EXPECT_EQ(Opened(), std::vector<std::string>{AppInfo::QQ_URL_2()});
}

}  // namespace
