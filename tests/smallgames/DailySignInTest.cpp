// The daily sign-in board against the local game server: the week a counter
// shows with each day's state, a claim and its reply, the board hidden and
// refilled by the panel switch, the red dot, and a gold day whose claim failed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <functional>
#include <string>

#include "core/world/GameControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "server/ServerTestSupport.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameDailyRewardsView.h"
#include "toolkit/ToolsManager.h"
#include "ui/BuildingsView.h"
#include "ui/ButtonBarView.h"

namespace {

using gameserver::Endpoint;

class DailySignInTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
    ReadServerRecord();
    // The offline page stays open: no game-second income moves the gold balance.
    LoadMain();
  }
  static GameDailyRewardsView* Panel() { return UIControl::Instance->GetView<GameDailyRewardsView>(ViewType::DailyRewardsView); }
  static engine::GameObject* Slot(const char* board, int position) {
    return Panel()->gameObject().FindChild(std::string(board) + "/Scroll View/Viewport/Content/Image/Toggle" +
                                           std::to_string(position));
  }
  static bool Shown(const char* path) {
    engine::GameObject* object = Panel()->gameObject().FindChild(path);
    return object && object->activeInHierarchy();
  }
  // What a day slot shows: its day number, the button's label and whether it takes a tap.
  struct Day {
    std::string idx;
    std::string label;
    bool open;
    bool operator==(const Day&) const = default;
  };
  static Day DayAt(const char* board, int position) {
    engine::GameObject* slot = Slot(board, position);
    return {TextAt(slot, "Idx/Text"), TextAt(slot, "Button/Text"),
            slot->FindChild("Button")->GetComponent<engine::ui::Button>()->interactable()};
  }
  static Day Claimed(int idx) { return {std::to_string(idx), Text(TextType::Config105), false}; }
  static Day Open(int idx) { return {std::to_string(idx), Text(TextType::Config106), true}; }
  static Day Waiting(int idx) { return {std::to_string(idx), Text(TextType::Config107), false}; }
  static bool RedDot() {
    return UIControl::Instance->GetButtonBarView()->gameObject().FindChild("View/ButtonDailyRewards/RedDot")->activeSelf();
  }
  static void OpenBoard() { UIControl::Instance->ViewShow(ViewType::DailyRewardsView); }

  // The user record as the server holds it, taken over as a reply would.
  void ReadServerRecord() {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/UserData.php?o=getinfo" + SignedQuery(kPlayer, "0", server.now)));
    const nlohmann::json record = nlohmann::json::parse(reply.body)["userInfo"];
    user->UData.AccumulatedDays = record["AccumulatedDays"];
    user->UData.DailyRewardsCount = record["DailyRewardsCount"];
    user->UData.DailyRewardsDay = record["DailyRewardsDay"];
    user->UData.MagicBottle = record["MagicBottle"];
  }
  // The next server day, on which the player logs in again.
  void NextDay() {
    server.now += 86400;
    user->m_Timestamp.SetTime(static_cast<int>(server.now.load()));
    ReadServerRecord();
  }
  // Taps the open day's button and waits for the server's answer.
  void Claim(int position, const char* board = "View1") {
    const int requests = server->Faults().Requests(Endpoint::DelUser);
    ASSERT_TRUE(Tap(Slot(board, position), "Button"));
    ASSERT_TRUE(RunFramesUntil([&] { return server->Faults().Requests(Endpoint::DelUser) > requests; }));
    ASSERT_TRUE(Answered());
    RunGameSeconds(3);  // past the claim's debounce
  }
  int Requests() { return server->Faults().Requests(Endpoint::DelUser); }
};

TEST_F(DailySignInTest, ANewDayOpensDayOneWhoseClaimSendsFiveBottlesAndTheReplyMovesTheBoardOn) {
  AtNoviceTask(4, 0);
  ASSERT_TRUE(RedDot()) << "a claim is open";
  OpenBoard();
  EXPECT_TRUE(Shown("View1"));
  EXPECT_FALSE(Shown("View3"));
  EXPECT_TRUE(Shown("View1/Scroll View/Viewport/Content/Image/Toggle3/Image/Image1")) << "week 1's hero";
  EXPECT_FALSE(Shown("View1/Scroll View/Viewport/Content/Image/Toggle3/Image/Image2"));
  EXPECT_EQ(DayAt("View1", 1), Open(1));
  EXPECT_EQ(TextAt(Slot("View1", 1), "Image/Text"), "5");
  EXPECT_EQ(Slot("View1", 1)->FindChild("Idx")->GetComponent<engine::ui::Image>()->color,
            (engine::Color{208.0f / 255, 109.0f / 255, 25.0f / 255, 1}));
  for (int p = 2; p <= 7; ++p) EXPECT_EQ(DayAt("View1", p), Waiting(p)) << p;

  ASSERT_TRUE(Tap(Slot("View1", 1), "Button"));
  EXPECT_EQ(DayAt("View1", 1), Open(1)) << "open until the server's reply";
  EXPECT_FALSE(RedDot());
  EXPECT_EQ(Save().TaskDatas.at(4).Value, 1);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(user->UData.DailyRewardsCount, 2);
  EXPECT_EQ(DayAt("View1", 1), Claimed(1));
  EXPECT_EQ(Slot("View1", 1)->FindChild("Idx")->GetComponent<engine::ui::Image>()->color,
            (engine::Color{38.0f / 255, 48.0f / 255, 53.0f / 255, 1}));
  EXPECT_EQ(DayAt("View1", 2), Waiting(2)) << "today's claim is made";

  // A second tap the same day is refused on the board and never sent.
  RunGameSeconds(3);
  const int sent = Requests();
  Tap(Slot("View1", 2), "Button");
  EXPECT_EQ(Requests(), sent);
}

TEST_F(DailySignInTest, TheCounterPicksTheWeekAndItsBoard) {
  struct Case {
    int count;
    const char* board;
    int firstDay;
    bool secondHero;
  };
  for (const Case c : {Case{8, "View1", 8, true}, Case{14, "View1", 8, true}, Case{15, "View3", 15, false},
                       Case{22, "View3", 15, false}}) {
    SCOPED_TRACE(c.count);
    user->UData.DailyRewardsCount = c.count;
    UIControl::Instance->ViewShow(ViewType::BuildingsView);
    OpenBoard();
    EXPECT_TRUE(Shown(c.board));
    EXPECT_FALSE(Shown(c.board == std::string("View1") ? "View3" : "View1"));
    if (c.board == std::string("View1")) {
      EXPECT_EQ(Shown("View1/Scroll View/Viewport/Content/Image/Toggle3/Image/Image2"), c.secondHero);
    }
    for (int p = 1; p <= 7; ++p) {
      const int id = c.firstDay + p - 1;
      const int idx = GameConfig::Instance->m_DailyRewardsConfig->GetDailyRewardsInfosByID(id)->Idx;
      const Day expected = id < c.count ? Claimed(idx) : id == c.count ? Open(idx) : Waiting(idx);
      EXPECT_EQ(DayAt(c.board, p), expected) << id;
    }
  }
  EXPECT_EQ(DayAt("View3", 1), Claimed(1)) << "the third week's days are numbered 1 to 7";
}

TEST_F(DailySignInTest, AFinishedBoardShowsNoRedDotAndAnotherPanelHidesBothBoards) {
  user->UData.DailyRewardsCount = 22;
  UIControl::Instance->GetButtonBarView()->ShowRedDot(FunType::TopButtonBarView_ButtonDailyRewards, false);
  Panel()->CheckRedDot();
  EXPECT_FALSE(RedDot());
  OpenBoard();
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(DayAt("View3", p), Claimed(p));

  UIControl::Instance->ViewShow(ViewType::BuffsView);
  EXPECT_FALSE(Shown("View1"));
  EXPECT_FALSE(Shown("View3"));
  user->UData.DailyRewardsCount = 2;
  OpenBoard();
  EXPECT_TRUE(Shown("View1"));
  EXPECT_EQ(DayAt("View1", 1), Claimed(1)) << "filled again from the counters";
  EXPECT_EQ(DayAt("View1", 2), Open(2));
}

TEST_F(DailySignInTest, AReplyThatArrivesAfterTheSwitchToAnotherPanelLeavesTheBoardHidden) {
  OpenBoard();
  ASSERT_TRUE(Tap(Slot("View1", 1), "Button"));
  UIControl::Instance->ViewShow(ViewType::BuildingsView);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(user->UData.DailyRewardsCount, 2);
  EXPECT_FALSE(Shown("View1"));
  EXPECT_TRUE(UIControl::Instance->GetBuildingsView()->m_View->activeSelf());
  OpenBoard();
  EXPECT_EQ(DayAt("View1", 1), Claimed(1));
}

// Gold is paid only once the server accepted the claim: a refused claim of gold
// day 5 pays nothing and leaves the day open; the retry pays it once.
TEST_F(DailySignInTest, AFailedClaimOfAGoldDayPaysNothingAndTheRetryPaysOnce) {
  OpenBoard();
  for (int position = 1; position <= 4; ++position) {
    Claim(position);
    ASSERT_EQ(user->UData.DailyRewardsCount, position + 1);
    NextDay();
    Panel()->Show(true);
  }
  ASSERT_EQ(DayAt("View1", 5), Open(5));
  // A mine that produces, and a field that earns nothing by itself meanwhile.
  GameControl::Instance->gameObject().SetActive(false);
  Save().BuildingDatas.at(1001).L = 10;
  user->CalcBuildingsProduce(0);
  RunGameSeconds(2);
  const double hour = user->GetBuildingsProduceSum() * 3600;
  ASSERT_GT(hour, 1000);
  // The mines' own income of these few seconds stays far below an hour's output.
  auto paidBy = [this](const std::function<void()>& claim) {
    const double gold = user->GetCoins(CoinType::GoldenCoin);
    claim();
    return user->GetCoins(CoinType::GoldenCoin) - gold;
  };
  server->Faults().Set(Endpoint::DelUser, {.status = 503, .times = 1});
  EXPECT_LT(paidBy([this] { Claim(5); }), hour / 10) << "a failed claim pays nothing";
  EXPECT_EQ(user->UData.DailyRewardsCount, 5);
  EXPECT_EQ(DayAt("View1", 5), Open(5));

  EXPECT_NEAR(paidBy([this] { Claim(5); }), hour, hour / 10) << "the retry pays the hour";
  EXPECT_EQ(DayAt("View1", 5), Claimed(5));
  EXPECT_LT(paidBy([] {
              Panel()->ButtonReceive(5);
              EXPECT_TRUE(Answered());
            }),
            hour / 10)
      << "a claimed day pays no more";
}

}  // namespace
