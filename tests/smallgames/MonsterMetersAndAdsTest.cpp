// The monster meters of the strip and the watched-ad counter with its claims.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "smallgames/SmallGamesFixture.h"
#include "ui/TipsView.h"

namespace {

// Tests the monster meters, which fill by taps and by a step and are released when full, and the
// ad counter, which pays bottles for five watched ads at a time. The meter tests set a value in
// the save and call the meter's methods directly, so no game time has to pass. The ad tests
// compare the watched and the rewarded counts around a claim, which changes the latter after the
// server's answer.
class MonsterMetersTest : public SmallGamesTest {
 protected:
  MinGameMonsters& Meters() { return *Games().MinMonsters; }
  // Returns a reference into the save, so tests both set and read a meter through it.
  double& M(int id) { return Save().MonsterDatas.Get(id)->M; }
};

TEST_F(MonsterMetersTest, ATapFillsToTheTopAndTheNextReleasesTheTide) {
  M(2001) = 29.9;
  EXPECT_TRUE(Meters().Opened(2001, 0));
  EXPECT_EQ(M(2001), 30) << "held at the meter's size";
  // False tells of the release: the meter was full at 30 before this tap and is emptied by it.
  EXPECT_FALSE(Meters().Opened(2001, 0));
  EXPECT_EQ(M(2001), 0);
}

TEST_F(MonsterMetersTest, ThirtyOneAdditionsASecondAreTakenAndTheStepOpensTheCountAgain) {
  // 31 x 0.2 = 6.2; the 32nd addition is refused although the meter is far from full.
  for (int tap = 0; tap < 31; ++tap) EXPECT_TRUE(Meters().AddClick(2005, 0.2)) << tap;
  EXPECT_FALSE(Meters().AddClick(2005, 0.2));
  EXPECT_NEAR(M(2005), 6.2, 1e-9);
  // The step adds 1 of its own (6.2 to 7.2) and resets the limit on additions.
  Meters().UpdateMonsterData(2005);
  EXPECT_NEAR(M(2005), 7.2, 1e-9);
  EXPECT_TRUE(Meters().AddClick(2005, 0.2));

  M(2004) = 300;
  EXPECT_FALSE(Meters().AddClick(2004, 0.2)) << "a full meter";
}

TEST_F(MonsterMetersTest, ANodeReleasesAFullMeterByItselfExceptDuringAChallenge) {
  M(2003) = 119.5;
  Meters().UpdateMonsterData(2003);
  // The size of 120 is tested before the step adds, so 119.5 ends above it at 120.5; a tap, in
  // contrast, is held at the size.
  EXPECT_EQ(M(2003), 120.5) << "the step fills by 1 below the size";
  M(2003) = 120;
  Meters().UpdateMonsterData(2003);
  EXPECT_EQ(M(2003), 120) << "without node 7181 a full meter waits";

  BuyNode(7181);
  // The node is owned from here on, so the challenge alone keeps the full meter from being
  // released.
  user->m_IsStartMatch = true;
  Meters().UpdateMonsterData(2003);
  EXPECT_EQ(M(2003), 120);
  user->m_IsStartMatch = false;
  Meters().UpdateMonsterData(2003);
  EXPECT_EQ(M(2003), 0);
}

class AdCounterTest : public SmallGamesTest {
 protected:
  // No game server answers here: a claim's request fails once the connection is refused.
  bool FailedInTransport() {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20); Ads().IsReceiving();) {
      if (std::chrono::steady_clock::now() > end) return false;
      runner.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  MinGameAD& Ads() { return *Games().MinAD; }
};

TEST_F(AdCounterTest, TheCounterStopsAt10000) {
  Save().ShowADCount = 9999;
  Ads().AddShowADCount();
  EXPECT_EQ(Save().ShowADCount, 10000);
  // Counting on at the limit leaves the value as it is.
  Ads().AddShowADCount();
  EXPECT_EQ(Save().ShowADCount, 10000);
}

TEST_F(AdCounterTest, AClaimCountsOnTheServersAnswerAndOneWaitsAtATime) {
  Save().ReceiveADCount = 10;
  Save().ShowADCount = 14;
  EXPECT_FALSE(Ads().Receive()) << "four ads are not rewarded yet, not five";

  // A failed request: the five ads stay to be claimed.
  Save().ShowADCount = 15;
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.status = 500});
  // True means that the claim was sent, not that it succeeded; the error 500 arrives later and
  // leaves both the count and the bottles unchanged.
  EXPECT_TRUE(Ads().Receive());
  EXPECT_TRUE(Answered());
  // The waiting state has to end after a failure too, or the retry below would be refused.
  EXPECT_FALSE(Ads().IsReceiving());
  EXPECT_EQ(Save().ReceiveADCount, 10);
  EXPECT_EQ(user->UData.MagicBottle, 0);

  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.delayMs = 200});
  EXPECT_TRUE(Ads().Receive());
  EXPECT_FALSE(Ads().Receive()) << "a claim is waiting";
  EXPECT_EQ(Save().ReceiveADCount, 10);
  EXPECT_TRUE(Answered());
  // The five ads from 10 to 15 are counted together and bring 10 bottles.
  EXPECT_EQ(Save().ReceiveADCount, 15);
  EXPECT_EQ(user->UData.MagicBottle, 10);

  // 19 - 15 = 4 is one ad short; at 20 the next five are complete.
  Save().ShowADCount = 19;
  EXPECT_FALSE(Ads().Receive()) << "19 ads, 15 rewarded";
  Save().ShowADCount = 20;
  EXPECT_TRUE(Ads().Receive());
  EXPECT_TRUE(Answered());
  EXPECT_EQ(Save().ReceiveADCount, 20);
}

// The ad-progress panel of the dialog layer: its button claims the reward it shows.
TEST_F(AdCounterTest, TheAdPanelsButtonClaimsTheReward) {
  Games();
  LoadMain();
  // Set before the panel is shown, so that its text reads 5/5 and the button has a reward to
  // claim.
  Save().ShowADCount = 5;
  TipsView* tips = UIControl::Instance->GetTipsView();
  tips->ShowADInfomation2(true);
  engine::GameObject* panel = tips->GetTipsDic(TipsType::ADInfomation);
  EXPECT_EQ(TextAt(panel, "Button/Reward/Text"), "+10");
  EXPECT_EQ(TextAt(panel, "Text"), "累计观看获得奖励：（5/5）");
  EXPECT_TRUE(Tap(panel, "Button"));
  // Exactly one clip: the button's own sound, with no second one from the claim.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
  EXPECT_TRUE(Answered());
  EXPECT_EQ(Save().ReceiveADCount, 5);
  EXPECT_EQ(user->UData.MagicBottle, 10);
}

}  // namespace
