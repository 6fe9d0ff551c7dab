/*
 * Drives the player object frame by frame and checks what a game second does, then covers game
 * states, arcade scores, the button registry and the server clock. A frame adds its length to a
 * rest, and a full second advances the counter once. The counter decides when the clock refresh,
 * the autosave and the unlock passes are due; those that touch the economy also need the StartGame
 * state. DataOrder rises by one per upload, so the tests use it to count them.
 */
#include "core/PlayerStateFixture.h"
#include "core/state/TSEvent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The tests step time by hand, so no real waiting is involved and the counter value after a number
// of frames is exact.
class TickTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
  }
  SavedData& Save() { return *user->SData; }
  // One frame of the given length.
  void Frame(double seconds) { runner.Step(seconds); }
  // Frames of a second each until the counter reaches the game second.
  void RunTo(int second) {
    while (user->m_CurrentTimer < second) Frame(1.0);
  }

  // Owned by its game object, not by the fixture.
  UserControl* user = nullptr;
  engine::Runner runner;
};

TEST_F(TickTest, AFrameCompletingASecondTicksOnceAndKeepsTheRest) {
  Frame(0.7);
  EXPECT_EQ(user->m_CurrentTimer, 0);
  EXPECT_FLOAT_EQ(user->m_SecondTimer, 0.7f);
  // 0.7 + 0.4 = 1.1 seconds: one tick, and 0.1 stays for the next frame instead of being lost.
  Frame(0.4);
  EXPECT_EQ(user->m_CurrentTimer, 1);
  EXPECT_NEAR(user->m_SecondTimer, 0.1f, 1e-6);
}

TEST_F(TickTest, ALongFrameTicksOncePerFrameUntilItsRestIsSpent) {
  // A frame ticks at most once, so 2.4 seconds stay over. The following frames of zero length use
  // them up one by one: 2.4, 1.4, 0.4.
  Frame(3.4);
  EXPECT_EQ(user->m_CurrentTimer, 1);
  Frame(0.0);
  EXPECT_EQ(user->m_CurrentTimer, 2);
  Frame(0.0);
  EXPECT_EQ(user->m_CurrentTimer, 3);
  Frame(0.0);
  EXPECT_EQ(user->m_CurrentTimer, 3) << "0.4 s are left";
  EXPECT_NEAR(user->m_SecondTimer, 0.4f, 1e-5);
}

TEST_F(TickTest, TheServerTimeIsRefreshedEvery300GameSeconds) {
  // This is the game second of the next refresh, not a countdown; it moves on by 300 when reached.
  EXPECT_EQ(user->m_UpdataTimer, 300.0f);
  RunTo(299);
  EXPECT_EQ(user->m_UpdataTimer, 300.0f);
  RunTo(300);
  EXPECT_EQ(user->m_UpdataTimer, 600.0f);
  RunTo(600);
  EXPECT_EQ(user->m_UpdataTimer, 900.0f) << "in every game state";
}

TEST_F(TickTest, TheAutosaveWaitsForTheFirstStartGameSecondAtOrAfter120) {
  user->m_Timestamp.SetTime(1700000000);
  // The autosave has been due since second 120 but is held back by the state. It is postponed, not
  // skipped.
  RunTo(150);
  EXPECT_EQ(Save().DataOrder, 0) << "no autosave outside StartGame";
  Save().IsGameState = GameState::StartGame;
  RunTo(151);
  EXPECT_EQ(Save().DataOrder, 1);
  // The clock was set at second 0, so 151 stepped seconds later it reads 1700000000 + 151.
  EXPECT_EQ(Save().LastSavedTimer, 1700000151);
  // The next autosave counts from the one just made and not from the old due time: 151 + 120 =
  // 271.
  EXPECT_EQ(user->m_SavedTimer, 271.0f);
  RunTo(270);
  EXPECT_EQ(Save().DataOrder, 1);
  RunTo(271);
  EXPECT_EQ(Save().DataOrder, 2);
}

// Outside StartGame the counter, the clock refresh and the debounce go on, but
// no second is played: no income, no unlock pass, no autosave.
TEST_F(TickTest, OnlyStartGamePlaysTheEconomySecond) {
  Save().BuildingDatas.at(1001).L = 3;  // enough for the first miner buff
  const GameState idle[] = {GameState::Empty,       GameState::NoviceStartGame, GameState::StopGame,
                            GameState::ReStartGame, GameState::InTessmove,      GameState::InSmashOut};
  for (GameState state : idle) {
    Save().IsGameState = state;
    // A delay of 1 must have run out within the two frames below, which shows that click delays
    // expire in idle states too.
    user->m_ClickDelayManager.Add("BuildingsView_Buy", 1);
    const int before = user->m_CurrentTimer;
    Frame(1.0);
    Frame(1.0);
    EXPECT_EQ(user->m_CurrentTimer, before + 2) << engine::EnumToName(state);
    EXPECT_FALSE(user->m_ClickDelayManager.m_Dic.contains("BuildingsView_Buy")) << engine::EnumToName(state);
  }
  // Second 200 is past the autosave's due time and is even, which the played seconds below depend
  // on.
  RunTo(200);
  EXPECT_EQ(Save().AccumulatedGameTimer, 0);
  EXPECT_EQ(Save().DataOrder, 0);
  EXPECT_EQ(Save().PlayerExp, 0);
  EXPECT_EQ(Save().Coins.at(CoinType::GoldenCoin), 0);
  // Adding the three together checks in one line that no potion or ham was produced.
  EXPECT_EQ(Save().BluePotion2 + Save().GreenPotion2 + Save().Ham, 0);
  EXPECT_EQ(Save().BuffDatas.at(3001).S, InfoState::N);
  EXPECT_EQ(Save().AchievementDatas.at(UnlockType::CumulativeLogin).at(18010).S, InfoState::N);

  // Played seconds: the achievement pass on odd seconds, the buff pass on even ones.
  Save().IsGameState = GameState::StartGame;
  // Guards the parity: from an even second the next frame lands on an odd one and runs the
  // achievement pass, and the one after runs the buff pass.
  ASSERT_EQ(user->m_CurrentTimer % 2, 0);
  Frame(1.0);
  EXPECT_EQ(Save().AccumulatedGameTimer, 1);
  EXPECT_EQ(Save().AchievementDatas.at(UnlockType::CumulativeLogin).at(18010).S, InfoState::U);
  // The miner buff has met its condition all along, yet it stays locked until the even second.
  EXPECT_EQ(Save().BuffDatas.at(3001).S, InfoState::N);
  Frame(1.0);
  EXPECT_EQ(Save().AccumulatedGameTimer, 2);
  EXPECT_EQ(Save().BuffDatas.at(3001).S, InfoState::U);
  // The late autosave ran at second 201. Second 202 adds no further one, as the next is 120
  // seconds after the last.
  EXPECT_EQ(Save().DataOrder, 1) << "the autosave was due since second 120";
}

TEST_F(TickTest, BeforeASaveIsLoadedTheTickKeepsOnlyTheClock) {
  // Dropping the save under a live player puts the tick in the state it has before loading; it
  // must not touch the null pointer.
  user->SData.reset();
  user->m_ClickDelayManager.Add("Key", 1);
  RunTo(301);
  // The refresh at second 300 needs no save, so it moved its due time to 600.
  EXPECT_EQ(user->m_UpdataTimer, 600.0f);
  EXPECT_TRUE(user->m_ClickDelayManager.m_Dic.empty());
}

TEST_F(TickTest, TheObjectSurvivesSceneLoadsAndListensWhileEnabled) {
  EXPECT_TRUE(user->IsListening());
  // Listening follows the enabled flag in both directions, and disabling leaves the instance
  // pointer set.
  user->SetEnabled(false);
  EXPECT_FALSE(user->IsListening());
  user->SetEnabled(true);
  EXPECT_TRUE(user->IsListening());
  EXPECT_EQ(UserControl::Instance, user);
}

TEST(UserControlStates, SetGameStateStoresTheStateAndUploadsWhereTheTableSays) {
  CreateGameConfig();
  UserControl* user = CreatePlayerStateWithNewGame();
  SavedData& save = *user->SData;
  struct Case {
    GameState state;
    int uploads;
  };
  // StopGame is listed twice because setting the state it already has uploads again; the call does
  // not compare old and new.
  const Case cases[] = {{GameState::Empty, 0},     {GameState::NoviceStartGame, 0}, {GameState::StartGame, 0},
                        {GameState::StopGame, 1},  {GameState::StopGame, 1},        {GameState::ReStartGame, 1},
                        {GameState::InTessmove, 1}, {GameState::InTwinBalls, 1},    {GameState::InFifteenPuzlze, 1},
                        {GameState::InSmashOut, 1}, {GameState::End, 0}};
  for (const Case& c : cases) {
    // The count runs on from case to case, so the difference is what belongs to this one state.
    const double before = save.DataOrder;
    user->SetGameState(c.state);
    EXPECT_EQ(save.IsGameState, c.state);
    EXPECT_EQ(save.DataOrder - before, c.uploads) << engine::EnumToName(c.state);
  }
  EXPECT_TRUE(user->IsStartGame() == false);
  user->SetGameState(GameState::StartGame);
  EXPECT_TRUE(user->IsStartGame());
}

TEST(UserControlStates, TheAccountErasureWaitsForTheServerAndRefusesUploadsMeanwhile) {
  CreateGameConfig();
  UserControl* user = CreatePlayerStateWithNewGame();
  engine::PlayerPrefs::SetString("LoginState", "TapTap");
  // The request is only started here. Until an answer arrives the login state stays stored and the
  // application is not asked to quit.
  user->SetGameState(GameState::DelReStartGame);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("LoginState")) << "forgotten only after the server's answer";
  EXPECT_FALSE(engine::Application::State().quitRequested);
  const double uploads = user->SData->DataOrder;
  // An ordinary save request during the erasure must be dropped, or it could store the account's
  // data on the server again.
  user->SavePlyaerData("Quit");
  EXPECT_EQ(user->SData->DataOrder, uploads) << "no upload while the account is erased";
}

TEST(UserControlArcade, EachResultAddsToPointsAndTotalAndRaisesTheBest) {
  CreateGameConfig();
  UserControl* user = CreatePlayerStateWithNewGame();
  SavedData& save = *user->SData;
  // 40 and then 25 give 65 for points and total, while the best stays at 40.
  user->SetTessmoveScore(40);
  user->SetTessmoveScore(25);
  EXPECT_EQ(save.TessmoveScore, 65);
  EXPECT_EQ(save.TessmoveSum, 65);
  EXPECT_EQ(save.TessmoveNum, 40) << "a lower result leaves the best";
  user->SetTwinBallsScore(7);
  user->SetFifteenPuzlzeScore(9);
  user->SetSmashOutScore(11);
  // After one result the best, the total and the points are all equal, so each sum is three times
  // the score: 3 * 7 = 21.
  EXPECT_EQ(save.TwinBallsNum + save.TwinBallsSum + save.TwinBallsScore, 21);
  EXPECT_EQ(save.FifteenPuzlzeNum + save.FifteenPuzlzeSum + save.FifteenPuzlzeScore, 27);
  EXPECT_EQ(save.SmashOutNum + save.SmashOutSum + save.SmashOutScore, 33);
  // Scores change the save in memory alone; recording one does not upload.
  EXPECT_EQ(save.DataOrder, 0);
}

TEST(UserControlRegistry, FeatureButtonsAreRegisteredOnceAndUpdatedInPlace) {
  UserControl* user = CreatePlayerStateWithSave();
  engine::GameObject* first = engine::GameObject::Create("ButtonChest");
  engine::GameObject* second = engine::GameObject::Create("ButtonChest2");
  // Looking up an unregistered button answers null and must not add an entry, as the size check
  // below would then still have to hold two.
  EXPECT_EQ(user->GetFunDic(FunType::TopButtonBarView_ButtonChest), nullptr);
  user->InitFunDic(FunType::ButtonBarView_BuffsView, first, true);
  user->InitFunDic(FunType::TopButtonBarView_ButtonChest, first, false);
  // The same type again replaces the object and the active flag but keeps the entry and its
  // position, so three calls leave two entries.
  user->InitFunDic(FunType::TopButtonBarView_ButtonChest, second, true);
  ASSERT_EQ(user->m_FunDic.size(), 2u);
  EXPECT_EQ(user->m_FunDic.AtIndex(1)->first, FunType::TopButtonBarView_ButtonChest);
  const FunInfo* chest = user->GetFunDic(FunType::TopButtonBarView_ButtonChest);
  EXPECT_EQ(chest->Go.get(), second);
  EXPECT_TRUE(chest->Active);
  EXPECT_EQ(chest->Type, FunType::TopButtonBarView_ButtonChest);
}

TEST(UserControlRegistry, ThePlayersServerIdHasNoSlash) {
  // Each slash becomes the digit 1, two in a row become two digits, so the length stays the same.
  EXPECT_EQ(UserControl::ServerPlayerId("a/b//c"), "a1b11c");
  EXPECT_EQ(UserControl::ServerPlayerId(""), "");
  EXPECT_EQ(UserControl::GetUserName(), "");
  EXPECT_TRUE(CreatePlayerStateWithSave()->m_RoleControl.empty()) << "until a field registers its hero";
}

TEST(Timestamp, TheServerClockFollowsTheRealRunTime) {
  engine::Runner runner;
  Timestamp clock;
  runner.Step(2.5);
  // The fraction is cut off: 2.5 seconds read as 2.
  EXPECT_EQ(clock.GetTime(), 2) << "before any reply: the seconds since start-up";
  clock.SetTime(1700000000);
  // The run time is now 13.2 seconds, 10.7 after the reply, and the fraction is cut from that
  // difference. Subtracting whole seconds would give 13 - 2 = 11 and be one too many.
  runner.Step(10.7);
  EXPECT_EQ(clock.GetTime(), 1700000010);
}

}  // namespace
