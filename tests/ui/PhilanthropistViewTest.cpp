// The ad-rewards panel on "Main" against the local game server, with scripted ads:
// the 10-bottle ad and its limits, the arcade entries' plays, the exchanges of
// points and the 5-ads reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arcade/MainVisitFixture.h"
#include "arcade/common/ArcadeExit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scenes.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "smallgames/SmallGamesFixture.h"
#include "toolkit/ToolsManager.h"
#include "ui/PhilanthropistView.h"

namespace {

using engine::AdScript;
using gameserver::Endpoint;
using Entry = PhilanthropistView::ArcadeEntry;

constexpr int kStubScore = 3;
// The scene name behind the Tessmove entry. Registering the stub under it makes that entry's
// button lead to the stub.
constexpr const char* kStubScene = "Games_Tessmove";

// A stand-in arcade scene: it reports its score on its first frame and goes back.
class StubArcade : public engine::Component {
 public:
  void Start() override { arcade::ReportScoreAndLeave(&UserControl::SetTessmoveScore, kStubScore); }
};

// SetUp leaves the panel shown on "Main", so the tests can tap at once. After a change made
// straight in the save they ask for a redraw with RelastData().
class AdPanelTest : public MainVisit {
 protected:
  void SetUp() override {
    MainVisit::SetUp();
    UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
  }

  static PhilanthropistView& Panel() { return *UIControl::Instance->GetPhilanthropistView(); }
  // The full path that Input needs. Object() repeats the part after the view's name, so the two
  // have to be changed together.
  static std::string At(const std::string& path) {
    return "UIControl/PhilanthropistView/View/Scroll View/Viewport/Content/" + path;
  }
  // The object at path, shown or hidden.
  static engine::GameObject* Object(const std::string& path) {
    return UIControl::Instance->GetViewObject(ViewType::PhilanthropistView)
        ->FindChild("View/Scroll View/Viewport/Content/" + path);
  }
  static bool TapAt(const std::string& path) { return engine::ui::Input::Click(At(path)); }
  // A press and release of a hold-to-repeat button.
  static bool Press(const std::string& path) {
    return engine::ui::Input::PointerDown(At(path)) && engine::ui::Input::PointerUp(At(path));
  }
  static std::string LabelAt(const std::string& path) {
    return Object(path)->GetComponent<engine::ui::Text>()->text;
  }

  // The ad SDK with a video ready that ends as scripted.
  void VideoReady(AdScript::Outcome outcome) {
    // The script is reset first so that nothing from an earlier test is left, and it is set before
    // Init() starts the SDK on it.
    AdScript::Reset();
    AdScript::SetPlaySeconds(1);
    AdScript::SetOutcome(outcome);
    user->m_ADManager.Init("player");
    ASSERT_TRUE(runner.RunUntil([&] { return user->m_ADManager.m_AdSdkManager.CheckRewardAd(); }, 100));
  }
  // The video's second, the answer's second after it, then the requests' replies.
  void WatchAd() {
    // 1 s of video and 1 s until its answer leave 0.5 s to spare before the requests are waited
    // for.
    runner.RunFor(2.5);
    ASSERT_TRUE(Answered());
  }
  int Bottles() const { return user->UData.MagicBottle; }
  static int Today() { return ToolsManager::GetDayOfYear(); }
  // The entry's save fields.
  int& Points(const Entry& entry) { return Save().*entry.points; }
  int& Plays(const Entry& entry) { return Save().*entry.plays; }
  void PlaysToday(const Entry& entry, int plays) {
    // The day goes with the count, so that the plays are today's.
    Save().*entry.day = Today();
    Plays(entry) = plays;
  }
  static const Entry& Tessmove() { return *PhilanthropistView::Entry(1); }
  static const Entry& Fifteen() { return *PhilanthropistView::Entry(4); }
  static void RegisterStubScene() {
    // The factory runs when the scene is loaded, not here; the scene then holds one object with
    // the stub on it.
    engine::SceneManager::Register(kStubScene, [] { engine::GameObject::Create("StubGame")->AddComponent<StubArcade>(); });
  }
};

TEST_F(AdPanelTest, TheTenthBottleAdOfADayPaysTheEleventhIsRefusedAndOneAMinute) {
  VideoReady(AdScript::Outcome::Close);
  GiveBottles(1);
  Save().ADPhilanthropistDay = Today();
  // Nine ads are already counted for today, so the next is the tenth and still pays, and the one
  // after it is the eleventh.
  Save().ADPhilanthropistDayCount = 9;
  const int bottles = Bottles();
  ASSERT_TRUE(TapAt("Philanthropist/Button"));
  WatchAd();
  EXPECT_EQ(Save().ADPhilanthropistDayCount, 10);
  EXPECT_EQ(Bottles(), bottles + PhilanthropistView::kBottleAdBottles);

  // Within the minute: the seconds left, told before any other check.
  const int waiting = Panel().m_TimerShowAD - user->GetTime();
  EXPECT_GT(waiting, 0);
  // The count is 10 by now, so the day's limit would refuse this tap as well; the toast with the
  // seconds shows which check comes first.
  ASSERT_TRUE(TapAt("Philanthropist/Button"));
  EXPECT_EQ(LastToast(), (Toast{Text(TextType::InformationErrorTitle),
                                GameConfig::Instance->m_TextConfig->GetText(TextType::WPText123, waiting)}));
  RunGameSeconds(1);
  EXPECT_FALSE(Object("Philanthropist/Button/Reward/Image")->activeSelf()) << "the wait is shown instead";
  EXPECT_EQ(LabelAt("Philanthropist/Button/Reward/Text"),
            ToolsManager::SecondToHour2(Panel().m_TimerShowAD - user->GetTime()));

  // The clock is set one second past the timer instead of waiting out the minute. The wait is then
  // over and the day's limit is what remains.
  user->m_Timestamp.SetTime(Panel().m_TimerShowAD + 1);
  RunGameSeconds(2);
  EXPECT_TRUE(Object("Philanthropist/Button/Reward/Image")->activeSelf());
  EXPECT_EQ(LabelAt("Philanthropist/Button/Reward/Text"), Text(TextType::WPText162));
  ASSERT_TRUE(TapAt("Philanthropist/Button"));
  EXPECT_EQ(LastToast(), Notice(TextType::WPText124)) << "the eleventh of the day";
  // Time enough for an ad to end and pay, so the unchanged count and bottles show that the refused
  // tap started none.
  WatchAd();
  EXPECT_EQ(Save().ADPhilanthropistDayCount, 10);
  EXPECT_EQ(Bottles(), bottles + PhilanthropistView::kBottleAdBottles);
}

TEST_F(AdPanelTest, AFailedBottleAdCountsNothing) {
  VideoReady(AdScript::Outcome::Error);
  const int bottles = Bottles();
  ASSERT_TRUE(TapAt("Philanthropist/Button"));
  WatchAd();
  EXPECT_EQ(Save().ADPhilanthropistDayCount, 0);
  // A failed ad does not start the minute's wait either: the timer stays at 0.
  EXPECT_EQ(Panel().m_TimerShowAD, 0);
  EXPECT_EQ(Bottles(), bottles);
}

TEST_F(AdPanelTest, APlayOfAGameWithoutItsSceneCountsAndSetsNothing) {
  for (const Entry& entry : PhilanthropistView::kArcadeEntries) {
    if (engine::SceneManager::IsRegistered(UserControl::ArcadeScene(entry.state))) continue;
    SCOPED_TRACE(entry.child);
    ASSERT_TRUE(TapAt(std::string(entry.child) + "/Button"));
    EXPECT_EQ(Plays(entry), 0);
    EXPECT_EQ(Save().IsGameState, GameState::StartGame);
    EXPECT_FALSE(engine::SceneManager::IsLoadPending());
  }
}

TEST_F(AdPanelTest, TwoFreePlaysThenAnAdEachUpToFiveADayAndADoubleTapCountsOnce) {
  RegisterStubScene();
  VideoReady(AdScript::Outcome::Close);
  RunGameSeconds(3);  // past the debounce of the offline page's collection
  const Entry& game = Tessmove();
  const std::string play = std::string(game.child) + "/Button";
  ASSERT_TRUE(TapAt(play));
  ASSERT_TRUE(TapAt(play));  // within the debounce's 2 game seconds
  EXPECT_EQ(Plays(game), 1);
  EXPECT_EQ(Save().IsGameState, GameState::InTessmove);
  EXPECT_EQ(LastToast(), Error(TextType::WPText114)) << "the debounce's own refusal";
  // These frames cover the load of the stub scene, its report on Start and the return to "Main".
  runner.Frames(3);
  EXPECT_EQ(Scene(), startup::kMainScene) << "the stand-in game reported and left";
  EXPECT_EQ(Save().TessmoveScore, kStubScore);
  ASSERT_TRUE(Answered());
  Collect();
  EXPECT_EQ(Save().IsGameState, GameState::StartGame);

  // The two free plays are used up, so the next tap has to go through an ad.
  PlaysToday(game, 2);
  // Leaving for the stub and coming back loaded "Main" again, so the panel has to be shown once
  // more.
  UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
  // 3 game seconds outlast the debounce's 2, or the tap would be refused for that reason.
  RunGameSeconds(3);
  ASSERT_TRUE(TapAt(play));
  EXPECT_EQ(Plays(game), 2) << "the third play waits for its ad";
  EXPECT_EQ(Scene(), startup::kMainScene);
  WatchAd();
  runner.Frames(3);
  EXPECT_EQ(Plays(game), 3);
  // Scores add up over the plays: 3 + 3 = 6.
  EXPECT_EQ(Save().TessmoveScore, 2 * kStubScore);
  ASSERT_TRUE(Answered());
  Collect();

  // Five is the day's limit, so the sixth play is refused without an ad and the state stays
  // StartGame.
  PlaysToday(game, 5);
  UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
  RunGameSeconds(3);
  ASSERT_TRUE(TapAt(play));
  EXPECT_EQ(LastToast(), Notice(TextType::WPText124)) << "the sixth";
  EXPECT_EQ(Plays(game), 5);
  EXPECT_EQ(Save().IsGameState, GameState::StartGame);
}

TEST_F(AdPanelTest, AFailedAdOfAPlayEntersNothing) {
  RegisterStubScene();
  VideoReady(AdScript::Outcome::Error);
  PlaysToday(Tessmove(), 2);
  ASSERT_TRUE(TapAt("Tessmove/Button"));
  WatchAd();
  // A wrongly started game would need these frames to load and change the state.
  runner.Frames(3);
  EXPECT_EQ(Plays(Tessmove()), 2);
  EXPECT_EQ(Save().IsGameState, GameState::StartGame);
}

TEST_F(AdPanelTest, ANewLoginDayReadsNoPlaysAndHidesTheAdIcons) {
  // 3 is past the two free plays, so the next play of each entry costs an ad and its icon shows.
  for (const Entry& entry : PhilanthropistView::kArcadeEntries) PlaysToday(entry, 3);
  Panel().RelastData();
  for (const Entry& entry : PhilanthropistView::kArcadeEntries)
    EXPECT_TRUE(Object(std::string(entry.child) + "/Button/Reward/Image")->activeSelf()) << entry.child;

  // The day of the year stays the same here; the step in the login days is what makes RelastData()
  // clear the plays.
  user->UData.AccumulatedDays += 1;
  Panel().RelastData();
  for (const Entry& entry : PhilanthropistView::kArcadeEntries) {
    SCOPED_TRACE(entry.child);
    EXPECT_EQ(Plays(entry), 0);
    EXPECT_EQ(Save().*entry.day, Today());
    EXPECT_FALSE(Object(std::string(entry.child) + "/Button/Reward/Image")->activeSelf());
    EXPECT_EQ(LabelAt(std::string(entry.child) + "/Button/Reward/Text"),
              GameConfig::Instance->m_TextConfig->GetText(TextType::WPText30, 0, 5));
  }
}

TEST_F(AdPanelTest, AnEntryShowsItsPointsOnItsBar) {
  Points(Fifteen()) = 7;
  // 14 is above the 10 points of a full bar: 14 / 10 would be 1.4, and the slider is held at 1
  // while the text still says 14. For 7 points the slider reads 0.7.
  Points(Tessmove()) = 14;
  Panel().RelastData();
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  EXPECT_EQ(LabelAt("FifteenPuzlze/Bar/Text"), texts.GetText(TextType::WPText29, 7, 10));
  EXPECT_EQ(LabelAt("FifteenPuzlze/Text"), texts.GetText(TextType::WPText28, 7));
  EXPECT_FLOAT_EQ(Object("FifteenPuzlze/Bar")->GetComponent<engine::ui::Slider>()->value(), 0.7f);
  EXPECT_EQ(LabelAt("Tessmove/Text"), texts.GetText(TextType::WPText91, 14));
  EXPECT_FLOAT_EQ(Object("Tessmove/Bar")->GetComponent<engine::ui::Slider>()->value(), 1);
}

TEST_F(AdPanelTest, TooFewPointsAreRefusedWithTheGamesText) {
  struct Case {
    int number;
    TextType refusal;
  };
  for (const Case& c : {Case{1, TextType::WPText137}, Case{2, TextType::WPText138}, Case{4, TextType::WPText138},
                        Case{5, TextType::WPText138}}) {
    const Entry& entry = *PhilanthropistView::Entry(c.number);
    SCOPED_TRACE(entry.child);
    // One point short of a trade.
    Points(entry) = 9;
    ASSERT_TRUE(Press(std::string(entry.child) + "/Bar/Button"));
    EXPECT_EQ(LastToast(), Error(c.refusal));
    EXPECT_EQ(PhilanthropistView::TradesInFlight(c.number), 0) << "nothing sent";
  }
}

TEST_F(AdPanelTest, TenPointsBuySmashOutTwoBottlesAndTheOtherGamesFive) {
  for (const Entry& entry : PhilanthropistView::kArcadeEntries) {
    SCOPED_TRACE(entry.child);
    // Exactly the price, so the trade goes through and leaves 0.
    Points(entry) = 10;
    const int bottles = Bottles();
    ASSERT_TRUE(Press(std::string(entry.child) + "/Bar/Button"));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Points(entry), 0);
    EXPECT_EQ(Bottles(), bottles + (entry.number == 5 ? 2 : 5));
  }
}

// A held button repeats every half second; the points go down with the replies, and
// the requests in flight hold 10 points each, so 25 points make two trades at most.
TEST_F(AdPanelTest, ATradeTakesTenPointsAHoldTradesWhileTheyLastAndAFailureKeepsThem) {
  const std::string button = At("FifteenPuzlze/Bar/Button");
  Points(Fifteen()) = 25;
  int bottles = Bottles();
  ASSERT_TRUE(Press("FifteenPuzlze/Bar/Button"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Points(Fifteen()), 15);
  EXPECT_EQ(Bottles(), bottles + 5);

  Points(Fifteen()) = 25;
  bottles = Bottles();
  // The button is held from here until PointerUp(). The first two presses claim 20 of the 25
  // points, which leaves 5, under the price of 10, whether or not the replies have come.
  ASSERT_TRUE(engine::ui::Input::PointerDown(button));
  runner.RunFor(1.6);  // presses at 0, 0.5 and 1 s: the third finds too few points
  const std::vector<Toast> toasts = StandingToasts();
  // Other toasts may stand beside the refusal, so the whole list is searched and not its last
  // entry alone.
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), Error(TextType::WPText138)), toasts.end())
      << "the press that found too few points";
  ASSERT_TRUE(engine::ui::Input::PointerUp(button));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Points(Fifteen()), 5);
  // The hold's two requests may be answered in either order, and each answer carries the
  // balance as the server had it then; a trade after them shows what the server paid.
  Points(Fifteen()) += 10;
  ASSERT_TRUE(Press("FifteenPuzlze/Bar/Button"));
  ASSERT_TRUE(Answered());
  // 5 left by the hold, 10 added by hand and 10 traded make 5 again. The bottles show three trades
  // of 5, that is 15.
  EXPECT_EQ(Points(Fifteen()), 5);
  EXPECT_EQ(Bottles(), bottles + 15) << "the hold's two trades and the one after them";

  // The request fails with status 500. Points go down with a good reply, so all 25 stay and the 10
  // held by the trade are released.
  server->Faults().Set(Endpoint::DelCurrency, {.status = 500});
  Points(Fifteen()) = 25;
  bottles = Bottles();
  ASSERT_TRUE(Press("FifteenPuzlze/Bar/Button"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Points(Fifteen()), 25);
  EXPECT_EQ(Bottles(), bottles);
  EXPECT_EQ(PhilanthropistView::TradesInFlight(4), 0) << "the failed trade's points are free again";
}

TEST_F(AdPanelTest, EveryFiveAdsPayOnceAndAFailedClaimStaysDue) {
  // 15 ads watched and 10 already paid for leave one group of five due.
  Save().ShowADCount = 15;
  Save().ReceiveADCount = 10;
  Panel().RelastData();
  // The goal shown is the paid count plus 5: 10 + 5 = 15 now, and 15 + 5 = 20 after the claim.
  EXPECT_EQ(LabelAt("ADInfomation/Text"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText6, 15, 15));
  EXPECT_EQ(LabelAt("ADInfomation/Button/Reward/Text"), "+10");
  const int bottles = Bottles();
  ASSERT_TRUE(Press("ADInfomation/Button"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Save().ReceiveADCount, 15);
  EXPECT_EQ(Bottles(), bottles + 10);
  EXPECT_EQ(LabelAt("ADInfomation/Text"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText6, 15, 20))
      << "the claim's answer redraws the panel";

  ASSERT_TRUE(Press("ADInfomation/Button"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText136));
  // 19 - 15 = 4 ads, one short of the next group; the press before it had 0.
  Save().ShowADCount = 19;
  ASSERT_TRUE(Press("ADInfomation/Button"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText136));
  EXPECT_EQ(Save().ReceiveADCount, 15);

  // 20 - 15 = 5, so a reward is due and the press does send a request, which the server then
  // fails.
  Save().ShowADCount = 20;
  server->Faults().Set(Endpoint::DelCurrency, {.status = 500});
  ASSERT_TRUE(Press("ADInfomation/Button"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Save().ReceiveADCount, 15) << "a failed claim stays due";
  EXPECT_EQ(Bottles(), bottles + 10);
}

TEST_F(AdPanelTest, TheCountersOfTheCarnivalAndTheGoldenCoinPopupAreTheDaysAds) {
  // 7 is above the day's 5 and is shown as 5 of 5, while 3 is shown as it is.
  Save().AD_Carnival_Num = 7;
  Save().AD_DevilsEye_Num = 3;
  Panel().RelastData();
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  EXPECT_EQ(LabelAt("Carnival/Text1"), texts.GetText(TextType::WPText20, 5, 5)) << "at most 5";
  EXPECT_EQ(LabelAt("DevilsEye/Text1"), texts.GetText(TextType::WPText21, 3, 5));
  EXPECT_EQ(LabelAt("DevilsEye/Text2"), texts.GetText(TextType::WPText22));
  EXPECT_EQ(TextAt(UIControl::Instance->GetViewObject(ViewType::PhilanthropistView), "View/Title/Text"),
            texts.GetText(TextType::ButtonPhilanthropist));
}

}  // namespace
