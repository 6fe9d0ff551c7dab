// The challenge panel on "Main", played through its buttons, its cards and the end
// dialogs against the local game server: the level page, the deal, the pairs and
// their strikes, the doubled hero, the rewards and the end codes, and a battle
// left for another tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/world/GameControl.h"
#include "core/world/MonsterMatchControl.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "toolkit/ToolsUI.h"
#include "ui/BaseBarView.h"
#include "ui/ButtonBarView.h"
#include "ui/HudFixture.h"
#include "ui/MatchOffView.h"

namespace {

using engine::GameObject;

const std::string kPanel = "UIControl/MatchOffView/View/";
const std::string kLevelPage = kPanel + "Scroll View2/Viewport/Content/Obj/";
const std::string kCards = kPanel + "Match/List/";

class ChallengePanel : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    std::filesystem::remove(engine::Analytics::LogPath());
    Save().LastSavedTimer = user->GetTime();  // a new game: the offline page closes at once
    LoadMainWith({});
    ASSERT_TRUE(runner.RunUntil([this] { return user->IsStartGame(); }, 300));
    panel = UIControl::Instance->GetMatchOffView();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Click("UIControl/ButtonBarView/View/ButtonMatchOff"));
    ASSERT_TRUE(Shown(kLevelPage + "ButtonStart"));
  }
  void TearDown() override {
    engine::Random::ClearScript();
    HudTest::TearDown();
  }

  static bool Click(const std::string& path) { return engine::ui::Input::Click(path); }
  static bool Shown(const std::string& path) { return HudTest::Shown(GameObject::Find(path)); }
  static std::string Label(const std::string& path) {
    return GameObject::Find(path)->GetComponent<engine::ui::Text>()->text;
  }
  static MonsterMatchControl& Monsters() { return *GameControl::Instance->GetMonsterMatchControl(); }
  bool Start() { return Click(kLevelPage + "ButtonStart"); }
  // The countdown is over: the cards lie face down and the group stands on the field.
  void PastCountdown() { runner.RunFor(MatchOffView::kCountdownSeconds + 0.05); }
  static bool TapCard(int key) { return Click(kCards + std::to_string(key) + "/Card"); }
  static bool FaceDown(int key) { return Shown(kCards + std::to_string(key) + "/Card"); }
  // Turns both cards of the pair at key (its first, odd key) and waits for the
  // judgement; the strike's attack factors, when given, are scripted just before it.
  void MatchPair(int key, std::vector<float> factors = {}) {
    ASSERT_TRUE(TapCard(key));
    ASSERT_TRUE(TapCard(key + 1));
    runner.RunFor(MatchOffView::kPairSeconds - 0.15);
    if (!factors.empty()) engine::Random::ScriptFloats(std::move(factors));
    runner.RunFor(0.2);
  }
  // Another tab opens its panel (the tab bar's own handler; the tabs are hidden
  // while a challenge runs, so code such as the defeat dialog's does this).
  static void SwitchTo(ViewType panel) {
    ButtonBarView* tabs = UIControl::Instance->GetButtonBarView();
    tabs->ButtonClick(panel, nullptr);
  }
  // The first key of hero's pair; 0 when the hero deals no cards.
  int PairOf(int hero) const {
    for (const auto& [key, card] : panel->m_ALL)
      if (card.id == hero) return key;
    return 0;
  }
  void Own(std::initializer_list<int> heroes) {
    for (int id : heroes) Save().RoleDatas.at(id).State = InfoState::U;
  }
  void OwnAll() {
    for (auto& [id, hero] : Save().RoleDatas)
      if (hero.State == InfoState::N) hero.State = InfoState::U;
  }
  // The level page rebuilt at a level, the old page's objects gone.
  void AtLevel(int level) {
    Save().BattleDatas.L = level;
    panel->InitChallenge();
    runner.Frames(1);
  }
  void LetStartDebounceGo() { runner.RunFor(MatchOffView::kStartDebounce + 0.1); }
  static double HP(int key) { return Monsters().m_Dic.Get(key)->get()->Attribute.HP; }

  MatchOffView* panel = nullptr;
};

TEST_F(ChallengePanel, OpenPositionsDealAPairPerOwnedHeroOnAGridToMatch) {
  OwnAll();
  struct Case {
    int level, cards, columns;
  } const cases[] = {{1, 2, 2}, {3, 4, 2}, {10, 20, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    AtLevel(c.level);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(user->m_IsStartMatch);
    EXPECT_FALSE(Shown(kLevelPage + "ButtonStart"));
    EXPECT_EQ(panel->m_ALL.size(), static_cast<std::size_t>(c.cards));
    EXPECT_EQ(GameObject::Find(kPanel + "Match/List")->GetComponent<engine::ui::GridLayoutGroup>()->constraintCount,
              c.columns);
    // Face up through the countdown, the pairs on consecutive keys, the first with its attacker.
    for (const auto& [key, card] : panel->m_ALL) {
      EXPECT_TRUE(Shown(kCards + std::to_string(key)));
      EXPECT_FALSE(FaceDown(key));
      EXPECT_EQ(card.id, panel->m_ALL.Get(key % 2 ? key + 1 : key - 1)->id);
      EXPECT_EQ(static_cast<bool>(card.icon_go), key % 2 == 1);
    }
    EXPECT_EQ(Label(kPanel + "Match/Text"), "3s");
    runner.RunFor(1);
    EXPECT_EQ(Label(kPanel + "Match/Text"), "2s");
    runner.RunFor(2.05);
    EXPECT_EQ(Label(kPanel + "Match/Text"), "战斗中");
    for (const auto& [key, card] : panel->m_ALL) EXPECT_TRUE(FaceDown(key));
    EXPECT_EQ(Monsters().m_Dic.size(),
              static_cast<std::size_t>(GameConfig::Instance->m_MonstersBattleConfig->GetMonsterBattleInfosByMatchLevel(0)->Num));
    EXPECT_EQ(panel->GetDoubleID() != 0, true);
    ASSERT_TRUE(Click("UIControl/BaseBarView/View3/ButtonExit"));
    EXPECT_FALSE(user->m_IsStartMatch);
    EXPECT_TRUE(Shown(kLevelPage + "ButtonStart"));
    EXPECT_TRUE(Monsters().m_Dic.empty());
    LetStartDebounceGo();
  }
}

TEST_F(ChallengePanel, TheLevelPageLocksClosedPositionsAndHeroesNotOwned) {
  Save().RoleDatas.at(102).State = InfoState::N;
  AtLevel(3);  // positions 0 and 1 are open; a new game owns 101 and 102
  const std::string roles = kLevelPage + "Roles/";
  EXPECT_EQ(panel->m_RoleListDic.size(), Save().RoleDatas.size());
  EXPECT_FALSE(Shown(roles + "101/LockGrey"));
  EXPECT_TRUE(Shown(roles + "102/LockGrey/Text1"));
  EXPECT_FALSE(Shown(roles + "102/LockGrey/Image"));
  EXPECT_EQ(Label(roles + "102/LockGrey/Text1"), GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(102)->GetName());
  EXPECT_EQ(Label(roles + "102/LockGrey/Text2"), "未解锁");
  EXPECT_TRUE(Shown(roles + "103/LockGrey/Image"));
  EXPECT_FALSE(Shown(roles + "103/LockGrey/Text1"));
  EXPECT_EQ(Label(roles + "103/LockGrey/Text2"), "第10关\n开放");
  // The title: the level and the group's total hit points; after the last level, the level alone.
  const BattleInfo* row = GameConfig::Instance->m_MonstersBattleConfig->GetMonsterBattleInfosByMatchLevel(3);
  EXPECT_EQ(Label(kLevelPage + "Title/Text"), "第 3 关推荐战斗力：" + ToolsManager::NumFormat(row->HP * row->Num));
  AtLevel(971);
  EXPECT_EQ(Label(kLevelPage + "Title/Text"), "第 971 关");
}

TEST_F(ChallengePanel, TheOutputLineShowsItsBoostMultiplier) {
  Save().BluePotion2ProduceSum = 4;
  Save().GreenPotion2ProduceSum = 2;
  Save().HamProduceSum = 1;
  struct Case {
    int matchTimer, magicCoinTimer;
    const char* tag;
    const char* blue;
  } const cases[] = {{0, 0, "加倍", "4/s"}, {60, 0, "1.5", "6/s"}, {0, 60, "1.5", "6/s"}, {60, 60, "2.25", "9/s"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Save().GameMatchTimer = c.matchTimer;
    Save().GameMatchMagicCoinTimer = c.magicCoinTimer;
    AtLevel(1);
    EXPECT_EQ(Label(kLevelPage + "Desc2/tag/Text"), c.tag);
    EXPECT_EQ(Label(kLevelPage + "Desc2/RewardList/Item1/Text"), c.blue);
  }
  EXPECT_EQ(Label(kLevelPage + "Desc2/RewardList/Item2/Text"), "4.50/s");
  EXPECT_EQ(Label(kLevelPage + "Desc2/RewardList/Item3/Text"), "2.25/s");
  // The level's reward below it.
  AtLevel(1);
  const std::vector<std::string> reward = {"200", "50", "3", "2", "2", "5"};
  for (int item = 1; item <= 6; ++item)
    EXPECT_EQ(Label(kLevelPage + "Desc/RewardList/Item" + std::to_string(item) + "/Text"), reward[item - 1]);
}

TEST_F(ChallengePanel, AboveLevel10TheChallengeWaitsForAnAscensionAndStartsAreDebounced) {
  AtLevel(11);
  ASSERT_TRUE(Start());
  EXPECT_FALSE(user->m_IsStartMatch);
  EXPECT_EQ(Save().BattleDatas.CC, 0);
  GameObject* notice = UIControl::Instance->GetTipsView()->GetTipsDic(TipsType::ConfirmInformation);
  ASSERT_TRUE(notice->activeSelf());
  EXPECT_EQ(TextAt(notice, "Text"), "开启一次魔法书才能继续挑战！\n请先升级矿产赚取金币！");
  ASSERT_TRUE(Click("UIControl/TipsView/ConfirmInformation/ButtonConfirm"));
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_TRUE(Shown(kLevelPage + "ButtonStart"));  // ButtonEnd2(Cancel, 0): the level page again

  Save().MagicArrayNum = 1;
  ASSERT_TRUE(Start());
  EXPECT_TRUE(user->m_IsStartMatch);
  EXPECT_EQ(Save().BattleDatas.CC, 1);
  MatchOffView::LeaveChallenge();
  runner.RunFor(1);
  ASSERT_TRUE(Start());  // within 3 game seconds of the last start
  EXPECT_FALSE(user->m_IsStartMatch);
  EXPECT_EQ(Save().BattleDatas.CC, 1);
  EXPECT_EQ(LastToast(), Error(TextType::WPText114));
}

TEST_F(ChallengePanel, TheLastPairsKillingBlowWinsAndLaterTapsDoNothing) {
  AtLevel(10);
  Own({103});
  Save().RoleDatas.at(103).L = 100;  // strong enough to fell level 10's group alone
  ASSERT_TRUE(Start());
  ASSERT_EQ(panel->m_ALL.size(), 6u);
  PastCountdown();
  MatchPair(PairOf(101));
  EXPECT_GT(Monsters().GetCurrentHP(), 0);
  MatchPair(PairOf(103));
  EXPECT_LE(Monsters().GetCurrentHP(), 0);
  // A face-down card after the win does not turn.
  const int left = PairOf(102);
  EXPECT_TRUE(TapCard(left));
  EXPECT_TRUE(FaceDown(left));
  EXPECT_EQ(panel->m_CardIdx1, -1);

  runner.RunFor(1.6);
  GameObject* victory = UIControl::Instance->GetTipsView()->GetTipsDic(TipsType::LevelCompleted);
  EXPECT_FALSE(victory->activeSelf());
  runner.RunFor(0.4);
  EXPECT_TRUE(victory->activeSelf());
  EXPECT_FALSE(UIControl::Instance->GetTipsView()->GetTipsDic(TipsType::LevelFailed)->activeSelf());
  EXPECT_EQ(Save().BattleDatas.FC, 0);
  EXPECT_EQ(Save().BattleDatas.VC, 0);  // counted when the dialog answers
}

TEST_F(ChallengePanel, EveryPairMatchedWithoutTheKillingBlowLoses) {
  AtLevel(3);
  ASSERT_TRUE(Start());
  PastCountdown();
  // A mismatch turns back after a second.
  ASSERT_TRUE(TapCard(PairOf(101)));
  ASSERT_TRUE(TapCard(PairOf(102)));
  EXPECT_FALSE(FaceDown(PairOf(101)));
  runner.RunFor(1.05);
  EXPECT_TRUE(FaceDown(PairOf(101)));
  EXPECT_TRUE(FaceDown(PairOf(102)));
  MatchPair(PairOf(101));
  MatchPair(PairOf(102));
  EXPECT_EQ(Save().BattleDatas.FC, 1);
  runner.RunFor(2.05);
  EXPECT_TRUE(UIControl::Instance->GetTipsView()->GetTipsDic(TipsType::LevelFailed)->activeSelf());
}

TEST_F(ChallengePanel, TheDoubledHeroIsAnUnmatchedOneAndStrikesWithOneAndAHalf) {
  AtLevel(10);
  Own({103});
  ASSERT_TRUE(Start());
  PastCountdown();
  auto tagShown = [](int hero) { return Shown(kPanel + "RoleList/" + std::to_string(hero) + "/tag"); };
  const int doubled = panel->GetDoubleID();
  ASSERT_NE(doubled, 0);
  for (int hero : {101, 102, 103}) EXPECT_EQ(tagShown(hero), hero == doubled) << hero;
  EXPECT_EQ(Label(kPanel + "RoleList/" + std::to_string(doubled) + "/tag/Text"), "1.5");
  EXPECT_TRUE(GameObject::Find(kPanel + "RoleList/" + std::to_string(doubled) + "/Image")
                  ->GetComponent<engine::Animator>()
                  ->enabled());

  // Level 10's two monsters: a level-1 hero's attack on each is 8 times the scripted factor.
  const double before = HP(0);
  MatchPair(PairOf(doubled), {1.0f, 1.0f});
  EXPECT_DOUBLE_EQ(before - HP(0), 8 * 1.5);
  const int next = panel->GetDoubleID();
  EXPECT_NE(next, doubled);
  EXPECT_NE(next, 0);
  EXPECT_FALSE(tagShown(doubled));
  EXPECT_TRUE(tagShown(next));

  int plain = 0;
  for (int hero : {101, 102, 103})
    if (hero != doubled && hero != next) plain = hero;
  const double beforePlain = HP(0);
  MatchPair(PairOf(plain), {1.0f, 1.0f});
  EXPECT_DOUBLE_EQ(beforePlain - HP(0), 8);
  EXPECT_EQ(panel->GetDoubleID(), next);  // the only pair left
}

TEST_F(ChallengePanel, LevelOnePaysItsRewardAtTheWinWithFiveBottlesFromTheServer) {
  // No income while the reward is counted: the seconds' output is stopped.
  user->SetGameState(GameState::StopGame);
  const double blue = Save().BluePotion2, green = Save().GreenPotion2, ham = Save().Ham;
  ASSERT_TRUE(Start());
  PastCountdown();
  MatchPair(1);
  EXPECT_DOUBLE_EQ(Save().BluePotion2 - blue, 200);
  EXPECT_DOUBLE_EQ(Save().GreenPotion2 - green, 50);
  EXPECT_DOUBLE_EQ(Save().Ham - ham, 3);
  EXPECT_EQ(Save().RoleDatas.at(101).FT, 2);
  const MonsterStatisticsData& form = Save().MonsterStatisticsDatas.at(MonstersConfig::GetUID(2001, 0));
  EXPECT_EQ(form.C1 + form.C2, 2);
  EXPECT_EQ(Save().BluePotion2ProduceSum, 1);  // the output follows the level won
  ASSERT_TRUE(Answered());
  EXPECT_EQ(user->UData.MagicBottle, 5);
}

TEST_F(ChallengePanel, AFailedBottleRequestStillPaysTheRestOfTheWin) {
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.status = 500});
  user->SetGameState(GameState::StopGame);
  const double blue = Save().BluePotion2;
  ASSERT_TRUE(Start());
  PastCountdown();
  MatchPair(1);
  ASSERT_TRUE(Answered());
  EXPECT_DOUBLE_EQ(Save().BluePotion2 - blue, 200);
  EXPECT_EQ(Save().RoleDatas.at(101).FT, 2);
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_EQ(LastToast().title, Text(TextType::InformationErrorTitle));
}

TEST_F(ChallengePanel, PastTheLastLevelAStartCountsButNoBattleComes) {
  Save().MagicArrayNum = 1;
  AtLevel(971);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Save().BattleDatas.CC, 1);
  EXPECT_EQ(LastToast(), Error(TextType::WPText133));
  runner.RunFor(4);
  EXPECT_TRUE(Monsters().m_Dic.empty());
  for (const auto& [key, card] : panel->m_ALL) EXPECT_FALSE(FaceDown(key)) << key;
  EXPECT_FALSE(TapCard(1));  // face up: there is no back to tap
  EXPECT_EQ(panel->m_CardIdx1, -1);
}

TEST_F(ChallengePanel, TheEndCodesLeaveRetryOrAdvanceAndFourPaysTheRewardAgain) {
  struct Case {
    int code;
    int level, victories, starts;
    bool fighting;
    double blue;
  } const cases[] = {{0, 1, 0, 1, false, 200}, {1, 1, 0, 2, true, 200}, {2, 2, 1, 1, false, 200},
                     {3, 2, 1, 2, true, 200},  {4, 2, 1, 2, true, 400},  {7, 1, 0, 1, true, 200}};
  user->SetGameState(GameState::StopGame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Save().BattleDatas = BattleData{};
    Save().BluePotion2 = 0;
    AtLevel(1);
    LetStartDebounceGo();
    ASSERT_TRUE(Start());
    PastCountdown();
    MatchPair(1);
    ASSERT_LE(Monsters().GetCurrentHP(), 0);
    LetStartDebounceGo();
    panel->ButtonEnd2(c.code == 4 ? CallbackType::Confirm : CallbackType::Cancel, c.code);
    EXPECT_EQ(Save().BattleDatas.L, c.level);
    EXPECT_EQ(Save().BattleDatas.VC, c.victories);
    EXPECT_EQ(Save().BattleDatas.CC, c.starts);
    EXPECT_EQ(user->m_IsStartMatch, c.fighting);
    EXPECT_DOUBLE_EQ(Save().BluePotion2, c.blue);
    runner.RunFor(2.1);  // the victory dialog of the battle won
    UIControl::Instance->GetTipsView()->Close();
    MatchOffView::LeaveChallenge();
  }
  ASSERT_TRUE(Answered());
}

TEST_F(ChallengePanel, LeavingForAnotherTabEndsTheCountdownAndThePairsOfTheBattle) {
  AtLevel(3);
  GameObject* bossBar = UIControl::Instance->GetBaseBarView()->m_BossHP.get();
  // Mid-countdown: nothing of the battle comes to the field.
  ASSERT_TRUE(Start());
  runner.RunFor(1.5);
  SwitchTo(ViewType::BuildingsView);
  EXPECT_FALSE(user->m_IsStartMatch);
  runner.RunFor(3);
  EXPECT_TRUE(Monsters().m_Dic.empty());
  EXPECT_TRUE(Monsters().gameObject().children().empty());
  EXPECT_FALSE(bossBar->activeSelf());

  // Mid-pair: a match judged after leaving strikes nothing and shows no boss bar.
  SwitchTo(ViewType::MatchOffView);
  ASSERT_TRUE(Start());
  PastCountdown();
  ASSERT_TRUE(TapCard(PairOf(101)));
  ASSERT_TRUE(TapCard(PairOf(101) + 1));
  SwitchTo(ViewType::BuildingsView);
  runner.RunFor(1.5);
  EXPECT_FALSE(bossBar->activeSelf());
  EXPECT_DOUBLE_EQ(Save().BattleDatas.FC, 0);

  // A mismatch pending when the player leaves and starts the next battle at once
  // leaves that battle's cards face up through its countdown.
  LetStartDebounceGo();
  SwitchTo(ViewType::MatchOffView);
  ASSERT_TRUE(Start());
  PastCountdown();
  ASSERT_TRUE(TapCard(PairOf(101)));
  ASSERT_TRUE(TapCard(PairOf(102)));
  SwitchTo(ViewType::BuildingsView);
  SwitchTo(ViewType::MatchOffView);
  ASSERT_TRUE(Start());
  runner.RunFor(1.5);
  for (const auto& [key, card] : panel->m_ALL) EXPECT_FALSE(FaceDown(key)) << key;
}

TEST_F(ChallengePanel, AHerosFaceShowsItsStarsAndQualityTier) {
  struct Case {
    int quality, stars;
    const char* frame;
  } const cases[] = {{0, 0, "100_White"}, {5, 5, "100_White"}, {6, 0, "100_Green"}, {35, 5, "100_Red"}, {36, 0, "100_Red"}};
  GameObject* face = panel->m_RoleListDic.Get(101)->get();
  const RolesInfo& info = *GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(101);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    RolesData data;
    data.L = 7;
    data.QL = c.quality;
    panel->InitCard(face, info, data);
    EXPECT_EQ(SpriteOf(face), Icon(c.frame));
    EXPECT_EQ(SpriteOf(face->FindChild("Icon")), info.Image);
    EXPECT_EQ(TextAt(face, "Level/Text"), "7");
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(SpriteOf(face->FindChild("Starts/Image" + std::to_string(j))), Icon(j <= c.stars ? "StarGold" : "StarGrey"));
    const auto tier = static_cast<EquipmentQualityType>(c.quality < 36 ? c.quality / 6 + 1 : 6);
    EXPECT_EQ(face->FindChild("Level")->GetComponent<engine::ui::Image>()->color, ToolsUI::GetQualityColor2(tier));
    EXPECT_FALSE(face->FindChild("LockGrey")->activeSelf());
  }
}

}  // namespace
