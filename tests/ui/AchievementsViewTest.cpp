// The achievements panel on "Main": one row per kind with its first achievement not
// claimed, the achievement level and counter, claims by tap (against the local game
// server for magic bottles), the tab's red dot and the book of all achievements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/AchievementsConfig.h"
#include "core/NoviceTasksFixture.h"
#include "platform/ui/Slider.h"
#include "ui/AchievementsView.h"
#include "ui/MainScreenFixture.h"
#include "ui/ShowAchieviementsView.h"

namespace {

using engine::GameObject;

// A row's number is appended directly, so the space at the end belongs to the object's name.
const std::string kRows = "AchievementsView/View/Vertical Scroll View/Viewport/Content/AchievementItem ";
const std::string kBookRows = "FullView/ShowAchieviementsView/Vertical Scroll View/Viewport/Content/AchItem ";
const std::string kDot = "ButtonBarView/View/ButtonAchievements/RedDot";
// The kinds of the first rows, in table order, and their first achievements.
constexpr int kLoginRow = 0, kProductionRow = 2;
constexpr int kLogin1 = 18010, kLogin3 = 18011, kLogin7 = 18012;  // one, three and seven login days; the third pays bottles
constexpr int kProduction1 = 20047, kProduction10 = 20048;

// The counter's exact text, colour tags included. 813 is the number of all achievements, the same
// as the item count of the book.
std::string Counter(int reached) {
  return "<color=#399D5E>" + std::to_string(reached) + "</color><color=#D1D8E1> / 813</color>";
}

// The achievements' records, set as the unlock pass and the claims leave them.
class AchievementsTest {
 protected:
  static const AchievementsConfig& Table() { return *GameConfig::Instance->m_AchievementsConfig; }
  // The player's records are kept by kind, so the kind is looked up from the id first. The
  // reference goes into the save itself: writing through it changes the player's state. The id
  // must be in the table and have a record, as nothing is checked here.
  static AchievementData& Record(int id) {
    return *UserControl::Instance->GetAchievementDatasByID(Table().GetAchTypeByID(id), id);
  }
  static void Set(std::initializer_list<int> ids, InfoState state) {
    for (int id : ids) Record(id).S = state;
  }
};

class AchievementsPanel : public MainScreenTest, protected AchievementsTest {
 protected:
  // Opens the panel on the loaded screen and lets a game second pass so the rows show the current
  // save. The sounds of opening are then dropped. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void Load() {
    LoadMain();
    panel = UIControl::Instance->GetAchievementsView();
    ASSERT_NE(panel, nullptr);
    UIControl::Instance->ViewShow(ViewType::AchievementsView);
    NextGameSecond();
    engine::AudioLog::Clear();
  }
  static std::string Row(int row, const char* part) { return kRows + std::to_string(row) + "/" + part; }
  static float Bar(int row) { return Object(Row(row, "Bar"))->GetComponent<engine::ui::Slider>()->value(); }
  // Reopens the panel, which redraws its title and counter.
  void Reopen() {
    UIControl::Instance->ViewShow(ViewType::BuildingsView);
    UIControl::Instance->ViewShow(ViewType::AchievementsView);
  }
  // Marks the first count achievements in table order as reached, overwriting whatever state they
  // had. The others are left alone, so a call with 25 after one with 24 adds a single one.
  void ReachFirst(int count) {
    int reached = 0;
    for (const auto& [id, kind] : Table().m_AchievementIDs)
      if (reached++ < count) Record(id).S = InfoState::U;
  }

  AchievementsView* panel = nullptr;
};

TEST_F(AchievementsPanel, ANewSaveShowsEveryKindAtItsFirstAchievementWithLevelOne) {
  // With no login day the first row must start at 0 of 1 and cannot be claimed.
  user->UData.AccumulatedDays = 0;
  Load();
  EXPECT_EQ(panel->scrollView->itemCount(), 26);
  EXPECT_EQ(Label("AchievementsView/View/Title/Text"), "成就 Lv.1");
  EXPECT_EQ(Label("AchievementsView/View/Num"), Counter(0));
  const AchievementInfo& first = *Table().GetAchievementInfosByID(UnlockType::CumulativeLogin, kLogin1);
  EXPECT_EQ(Label(Row(kLoginRow, "Name")), first.GetName());
  EXPECT_EQ(Label(Row(kLoginRow, "Desc1")), first.GetDesc());
  EXPECT_EQ(Label(Row(kLoginRow, "Desc2")), "立即获得180秒金币收益");
  EXPECT_EQ(Label(Row(kLoginRow, "Bar/Text")), "0/1");
  EXPECT_FALSE(Interactable(Row(kLoginRow, "ButtonReceive")));
  EXPECT_EQ(SpriteOf(Row(kLoginRow, "ButtonReceive")), "Inactive");
  EXPECT_FALSE(Shown(kDot));
}

// The level is 1 plus one for every 25 reached: 24 give level 1 and 25 give level 2. A claim turns
// a record from U to B, and both count as reached, so counter and level stay.
TEST_F(AchievementsPanel, EveryTwentyFiveReachedRaiseTheLevelAndAClaimKeepsIt) {
  Load();
  ReachFirst(24);
  Reopen();
  EXPECT_EQ(Label("AchievementsView/View/Title/Text"), "成就 Lv.1");
  EXPECT_EQ(Label("AchievementsView/View/Num"), Counter(24));
  ReachFirst(25);
  Reopen();
  EXPECT_EQ(Label("AchievementsView/View/Title/Text"), "成就 Lv.2");
  // The records alone do not make the button work: the login count has to meet the row's threshold
  // too, and the row takes it up with the next game second.
  user->UData.AccumulatedDays = 1;
  NextGameSecond();
  ASSERT_TRUE(Tap(Row(kLoginRow, "ButtonReceive")));
  EXPECT_EQ(Record(kLogin1).S, InfoState::B);
  EXPECT_EQ(Label("AchievementsView/View/Title/Text"), "成就 Lv.2");
  EXPECT_EQ(Label("AchievementsView/View/Num"), Counter(25));
}

// With nothing left to claim the row stays on the kind's last achievement instead of vanishing,
// with a full bar and its button off.
TEST_F(AchievementsPanel, AKindAllClaimedShowsItsLastAchievementAtMax) {
  for (const auto& [id, row] : *Table().GetAchievementInfos(UnlockType::CumulativeLogin)) Record(id).S = InfoState::B;
  Load();
  const auto& logins = *Table().GetAchievementInfos(UnlockType::CumulativeLogin);
  EXPECT_EQ(Label(Row(kLoginRow, "Name")), logins.AtIndex(static_cast<int>(logins.size()) - 1)->second.GetName());
  EXPECT_EQ(Label(Row(kLoginRow, "Bar/Text")), "MAX");
  EXPECT_FLOAT_EQ(Bar(kLoginRow), 1);
  EXPECT_FALSE(Interactable(Row(kLoginRow, "ButtonReceive")));
  EXPECT_EQ(SpriteOf(Row(kLoginRow, "ButtonReceive")), "Inactive");
}

TEST_F(AchievementsPanel, ProgressPastTheThresholdFillsTheBarAndSaysSo) {
  // With the first production achievement claimed, the row moves on to the next one, whose
  // threshold is 10.
  Set({kProduction1}, InfoState::B);
  Load();
  Save().BuildingsProduceSum = 12;
  NextGameSecond();
  const AchievementInfo& row = *Table().GetAchievementInfosByID(UnlockType::SecondProduceCoin, kProduction10);
  EXPECT_EQ(Label(Row(kProductionRow, "Name")), row.GetName());
  EXPECT_EQ(Label(Row(kProductionRow, "Bar/Text")), "12/10");
  // The text shows the true 12 of 10, but the bar stops at its full value of 1.
  EXPECT_FLOAT_EQ(Bar(kProductionRow), 1);
  EXPECT_TRUE(Interactable(Row(kProductionRow, "ButtonReceive")));
  EXPECT_EQ(SpriteOf(Row(kProductionRow, "ButtonReceive")), "Blue");
}

// A tap claims one achievement, and only if its record is U. The row then moves to the next of its
// kind at once, so the second tap hits a different achievement at the same place.
TEST_F(AchievementsPanel, TwoReachedTakeTwoTapsAndOneNotMarkedYetIsNotClaimed) {
  Load();
  user->UData.AccumulatedDays = 7;
  Set({kLogin1, kLogin3}, InfoState::U);  // the unlock pass has not reached the third yet
  // A production of 2 a second makes the first reward, 180 seconds of income, worth 360 gold.
  Save().BuildingsProduceSum = 2;
  // Read before the tap, so only the difference counts and the starting balance does not matter.
  const double gold = Gold();
  NextGameSecond();
  ASSERT_TRUE(Tap(Row(kLoginRow, "ButtonReceive")));
  EXPECT_EQ(Record(kLogin1).S, InfoState::B);
  EXPECT_EQ(Record(kLogin3).S, InfoState::U);
  EXPECT_DOUBLE_EQ(Gold() - gold, 360) << "180 s of production";
  // The tap, the gold's toast, then the claim's own sound.
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{ClipPath(AudioClipType::DefaultButton),
                                                     ClipPath(AudioClipType::Generalsystemmessages),
                                                     ClipPath(AudioClipType::Shoppurchase)}));
  EXPECT_EQ(Label(Row(kLoginRow, "Name")), Table().GetAchByIdx(1)->GetName()) << "redrawn at once";
  ASSERT_TRUE(Tap(Row(kLoginRow, "ButtonReceive")));
  EXPECT_EQ(Record(kLogin3).S, InfoState::B);
  // Reached (7 days) and so tappable, but still N: nothing is claimed.
  EXPECT_TRUE(Interactable(Row(kLoginRow, "ButtonReceive")));
  ASSERT_TRUE(Tap(Row(kLoginRow, "ButtonReceive")));
  EXPECT_EQ(Record(kLogin7).S, InfoState::N);
  // The third login achievement pays in bottles, so an unchanged 0 shows that its reward was not
  // given either.
  EXPECT_EQ(user->UData.MagicBottle, 0);
}

// The dot needs both a record in state U and progress that meets its threshold. One login day is
// enough for the first achievement but not for the one that asks for three.
TEST_F(AchievementsPanel, TheTabsRedDotShowsWhileAReachedAchievementWaitsForItsClaim) {
  user->UData.AccumulatedDays = 1;
  Set({kLogin1}, InfoState::U);
  Load();
  EXPECT_TRUE(Shown(kDot)) << "set at the panel's first frame";
  ASSERT_TRUE(Tap(Row(kLoginRow, "ButtonReceive")));
  EXPECT_FALSE(Shown(kDot));
  // A reached record below its threshold does not call for a claim.
  Set({kLogin3}, InfoState::U);
  // Called directly, so the dot is worked out from the record just changed without waiting for the
  // panel to do it.
  panel->CheckRedDot();
  EXPECT_FALSE(Shown(kDot));
}

// The book lists the achievements of all kinds in table order, whatever their state, and the
// icon's opacity alone tells the claimed ones apart.
TEST_F(AchievementsPanel, TheBookListsEveryAchievementWithTheClaimedAtFullOpacity) {
  Set({kLogin1}, InfoState::B);
  Load();
  ASSERT_TRUE(Tap("AchievementsView/View/Button"));
  auto* book = Object("FullView/ShowAchieviementsView")->GetComponent<ShowAchieviementsView>();
  ASSERT_TRUE(book->gameObject().activeSelf());
  // The rows are looked up only after a frame has run with the book open.
  runner.Frames(1);
  EXPECT_EQ(book->scrollView->itemCount(), 813);
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Shoppurchase)});
  for (int position : {0, 1, 2}) {
    const AchievementInfo& row = *Table().GetAchByIdx(position);
    const std::string path = kBookRows + std::to_string(position);
    EXPECT_EQ(Label(path + "/Name"), row.GetName());
    EXPECT_EQ(Label(path + "/Desc"), row.GetDesc());
    const float alpha = Object(path + "/Icon")->GetComponent<engine::ui::Image>()->color.a;
    // 0.47058824 is 120 / 255, the opacity of an icon that is not claimed.
    EXPECT_FLOAT_EQ(alpha, row.ID == kLogin1 ? 1.0f : 0.47058824f) << row.ID;
  }
  // Far more than the list is long, so it ends at its last row: 812, as positions count from 0.
  engine::ui::Input::Drag("UIControl/FullView/ShowAchieviementsView/Vertical Scroll View", {0, 1e6});
  runner.Frames(1);
  EXPECT_TRUE(Shown(kBookRows + "812"));
  EXPECT_EQ(Label(kBookRows + "812/Name"), Table().GetAchByIdx(812)->GetName());
  EXPECT_TRUE(Tap("FullView/ShowAchieviementsView/ButtonX"));
  EXPECT_FALSE(book->gameObject().activeSelf());
}

// Follows one claim through three places: the achievement becomes B, the novice task counts it and
// can be claimed, and claiming that task reveals the next tab.
TEST_F(AchievementsPanel, ClaimingTheFirstGoldAchievementCountsItsNoviceTaskAndTheTabsFollowTheClaimedTasks) {
  constexpr int kFirstGold = 20001, kGoldRow = 1, kAchievementTask = 7;
  GiveNoviceTask(Save(), kAchievementTask);
  // The gold record is set to reached by hand, and the gold sum gives it the progress its button
  // asks for.
  Save().Coins.insert_or_assign(CoinType::GoldenCoinSum, 5);
  Set({kFirstGold}, InfoState::U);
  Load();
  EXPECT_TRUE(Shown("ButtonBarView/View/ButtonAchievements")) << "its task is claimed";
  EXPECT_FALSE(Shown("ButtonBarView/View/ButtonRoles")) << "the task being done reveals it";
  ASSERT_TRUE(Tap(Row(kGoldRow, "ButtonReceive")));
  EXPECT_EQ(Record(kFirstGold).S, InfoState::B);
  // The claim itself raised the task from 0 to 1, which is what switches on the guide's button.
  EXPECT_EQ(Save().TaskDatas.at(kAchievementTask).Value, 1);
  EXPECT_TRUE(Interactable("NoviceGuideView/View/ButtonOpen"));
  ASSERT_TRUE(Tap("NoviceGuideView/View/ButtonOpen"));
  EXPECT_TRUE(Shown("ButtonBarView/View/ButtonRoles"));
}

// Magic-bottle rewards are the server's: the claim waits for its "OK".
class AchievementsBottleClaim : public MainScreenWithServerTest, protected AchievementsTest {
 protected:
  // The first two login achievements are claimed and the third is reached, so the row offers the
  // one that pays bottles. Seven days meet its threshold. The base comes first because it provides
  // the user that the next lines write to.
  void SetUp() override {
    MainScreenWithServerTest::SetUp();
    user->UData.AccumulatedDays = 7;
    Set({kLogin1, kLogin3}, InfoState::B);
    Set({kLogin7}, InfoState::U);
    LoadMain();
    UIControl::Instance->ViewShow(ViewType::AchievementsView);
    NextGameSecond();
  }
  static bool TapClaim() { return Tap(kRows + std::to_string(kLoginRow) + "/ButtonReceive"); }
  // Runs frames until no request is open; the result is false if that did not happen, so the tests
  // assert it.
  bool Answered() { return RunFramesUntil([] { return RequestsDone(); }); }
};

// The record goes to B and the bottles arrive only after a good answer. A failed request leaves
// the record at U, so the same button can be tapped again.
TEST_F(AchievementsBottleClaim, TheClaimCountsOnlyOnTheServersOkAndIsAskedOnceWhileItWaits) {
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.status = 500});
  ASSERT_TRUE(TapClaim());
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Record(kLogin7).S, InfoState::U) << "still to be claimed after a failure";
  EXPECT_EQ(user->UData.MagicBottle, 0);

  // Takes the place of the failing answer. The delay keeps the request open while both taps are
  // made.
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.delayMs = 300});
  ASSERT_TRUE(TapClaim());
  // The button still takes the second tap, but no second request goes out: two would have paid 4
  // bottles instead of 2.
  ASSERT_TRUE(TapClaim());
  EXPECT_EQ(Record(kLogin7).S, InfoState::U) << "not before the answer";
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Record(kLogin7).S, InfoState::B);
  EXPECT_EQ(user->UData.MagicBottle, 2) << "one request for two taps";
  // The row has moved on from the achievement just claimed.
  EXPECT_NE(Label(kRows + std::to_string(kLoginRow) + "/Name"),
            Table().GetAchievementInfosByID(UnlockType::CumulativeLogin, kLogin7)->GetName());
}

}  // namespace
