// The battle, reward and letter dialogs of the tips layer, played through their
// buttons: the challenge's victory and defeat dialogs with their codes and the
// doubled reward's ad cycle, the devil's-eye reward and the letter, the
// golden-key chests and the equipment tooltip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/DevilsEyeInfo.h"
#include "config/EquipmentConfig.h"
#include "config/RewardListData.h"
#include "core/net/AppInfo.h"
#include "core/state/GameDataType.h"
#include "platform/base/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Widgets.h"
#include "ui/EquipmentsInfo.h"
#include "ui/MainScreenFixture.h"
#include "ui/RewardInfo.h"

namespace {

using engine::AdScript;
using engine::GameObject;

// One call of a battle dialog's callback. The value tells apart answers of the same type: the
// victory dialog sends Cancel with 2 from the backdrop and with 3 from the confirm button.
struct Answer {
  CallbackType type;
  double value;
  friend bool operator==(const Answer&, const Answer&) = default;
  // GoogleTest finds this through argument-dependent lookup and prints the enum's name and the
  // value when an expectation on answers fails.
  friend void PrintTo(const Answer& a, std::ostream* out) {
    *out << engine::EnumToName(a.type) << " " << a.value;
  }
};

// Opens dialogs through Tips(), taps their buttons by scene path and collects what the callbacks
// receive in answers and eyeAnswers. Tests that open several dialogs either clear these vectors in
// between or count on across the openings.
class BattleDialogs : public MainScreenTest {
 protected:
  void SetUp() override {
    engine::AppSettings::Load(RepositoryAppSettings());
    MainScreenTest::SetUp();
    LoadMain();
  }
  // The random script is static state, so numbers a test left unused would otherwise reach the
  // rolls of the next one.
  void TearDown() override { engine::Random::ClearScript(); }

  // The callback captures the fixture, so it stays valid for a dialog or a delayed ad answer that
  // calls it after the opening function has returned.
  CallbackFun1 Record() {
    return [this](CallbackType type, double value) { answers.push_back({type, value}); };
  }
  CallbackFun0 RecordEye() {
    return [this](CallbackType type) { eyeAnswers.push_back(type); };
  }
  // A video ready that plays 1 s and ends as outcome says; the ad SDK starts with the first.
  void VideoReady(AdScript::Outcome outcome) {
    // The ad script and the manager are set up once per test; later calls change just the outcome,
    // so ShowCount keeps counting across them. The ASSERT at the end leaves this helper but does
    // not stop the calling test.
    if (!adsStarted) {
      AdScript::Reset();
      AdScript::SetPlaySeconds(1);
      user->m_ADManager.Init("player");
      adsStarted = true;
    }
    AdScript::SetOutcome(outcome);
    ASSERT_TRUE(runner.RunUntil([&] { return user->m_ADManager.m_AdSdkManager.CheckRewardAd(); }, 100));
  }
  // Runs until the video shown has closed.
  void RunUntilVideoEnds() {
    // The end of the video is not yet the dialog's answer, which follows about a second later;
    // callers run the clock on before they look at the answers.
    ASSERT_TRUE(runner.RunUntil([&] { return !user->m_ADManager.m_AdSdkManager.m_IsShow; }, 100));
  }
  // The victory dialog at a level, with the doubled reward's cycle at ad.
  void OpenVictory(int level, int ad) {
    // Both numbers go into the save before the dialog opens, as they decide whether the doubling
    // button shows and which label it gets. The reward is that of level 1 whatever level is
    // passed.
    Save().BattleDatas.L = level;
    Save().BattleDatas.AD = ad;
    RewardListData reward;
    reward.InitData(1);
    Tips()->ShowLevelCompleted(Record(), reward);
  }
  // Game seconds pass, so that the tap debounce lets the dialogs' keys go.
  void LetDebounceGo() { runner.RunFor(5.1); }
  static bool Open(TipsType type) { return Dialog(type)->activeSelf(); }
  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }
  static std::string LabelOf(TipsType type, const char* path) { return TextOf(Dialog(type, path)); }
  static const engine::Sprite* Picture(TipsType type, const std::string& path) {
    return Dialog(type)->FindChild(path)->GetComponent<engine::ui::Image>()->sprite;
  }
  static Toast Error(TextType text) { return {Text(TextType::InformationErrorTitle), Text(text)}; }

  std::vector<Answer> answers;
  std::vector<CallbackType> eyeAnswers;
  bool adsStarted = false;
};

// A path prefix without its number: appending "4/Image" gives the picture of the fourth item.
const char* const kItems = "Scroll View/Viewport/Content/RewardList/Item";

// Level 29 hides the doubling button and level 30 shows it. Its label depends on the ad position:
// 1 has a text of its own, while 2 and 3 share another.
TEST_F(BattleDialogs, TheVictoryShowsThePaidRewardAndTheDoubledRewardFromLevel30) {
  struct Case {
    int level, ad;
    bool shown;
    TextType label;
  } const cases[] = {{29, 1, false, TextType::Empty},
                     {30, 1, true, TextType::WPText146},
                     {30, 2, true, TextType::WPText147},
                     {120, 3, true, TextType::WPText147}};
  for (const Case& c : cases) {
    // Level and ad position are packed into one number for the failure message: level 30 with ad 2
    // reads 302, level 120 with ad 3 reads 1203.
    SCOPED_TRACE(c.level * 10 + c.ad);
    OpenVictory(c.level, c.ad);
    EXPECT_TRUE(Open(TipsType::LevelCompleted));
    EXPECT_EQ(Dialog(TipsType::LevelCompleted, "ButtonAD")->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(LabelOf(TipsType::LevelCompleted, "ButtonAD/Reward/Text"), Text(c.label));
    }
    Tips()->Close();
  }
  // The reward of level 1, its hero's and its monster form's icons, and the backdrop's hint.
  Save().BattleDatas.L = 1;
  RewardListData reward;
  reward.InitData(1);
  Tips()->ShowLevelCompleted(Record(), reward);
  // Items are numbered from 1 and this list from 0, so Item4 is compared with amounts[3], "2".
  const std::vector<std::string> amounts = {"200", "50", "3", "2", "2", "5"};
  for (int item = 1; item <= 6; ++item)
    EXPECT_EQ(LabelOf(TipsType::LevelCompleted, (kItems + std::to_string(item) + "/Text").c_str()), amounts[item - 1]);
  EXPECT_EQ(Picture(TipsType::LevelCompleted, kItems + std::string("4/Image")),
            GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(reward.role_id)->Icon);
  EXPECT_EQ(Picture(TipsType::LevelCompleted, kItems + std::string("5/Image")),
            GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2001)->GetMonsterFormInfo(0)->Icon);
  EXPECT_EQ(TextOf(Dialog(TipsType::ButtonBG, "Text")), "点击空自处领取奖励并退出战斗");
}

TEST_F(BattleDialogs, TheBackdropLeavesAndConfirmGoesOnEachAnsweringOnce) {
  OpenVictory(5, 1);
  Tap("TipsView/ButtonBG");
  EXPECT_EQ(answers, (std::vector<Answer>{{CallbackType::Cancel, 2}}));
  EXPECT_FALSE(Open(TipsType::LevelCompleted));
  EXPECT_FALSE(Open(TipsType::ButtonBG));

  OpenVictory(5, 1);
  // Cleared after the dialog has opened, so that the log holds just the sound of the tap that
  // follows.
  engine::AudioLog::Clear();
  Tap("TipsView/LevelCompleted/ButtonConfirm");
  EXPECT_EQ(answers.back(), (Answer{CallbackType::Cancel, 3}));
  EXPECT_FALSE(Open(TipsType::LevelCompleted));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});

  // A second confirm within 2 game seconds is refused by the debounce and answers nothing.
  OpenVictory(5, 1);
  Tap("TipsView/LevelCompleted/ButtonConfirm");
  // Still 2, one answer from the backdrop and one from the first confirm: a refused tap neither
  // answers nor closes the dialog.
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_TRUE(Open(TipsType::LevelCompleted));
  EXPECT_EQ(StandingToasts().back(), Error(TextType::WPText114));
}

// Positions 2 and 3 double the reward with no video prepared. Together with the ad at position 1,
// which moves to 2, the cycle runs 1, 2, 3 and back to 1.
TEST_F(BattleDialogs, FreeDoublingsAnswerAtOnceAndMoveTheCycle) {
  for (auto [ad, next] : {std::pair{2, 3}, std::pair{3, 1}}) {
    SCOPED_TRACE(ad);
    answers.clear();
    OpenVictory(30, ad);
    engine::AudioLog::Clear();
    Tap("TipsView/LevelCompleted/ButtonAD");
    EXPECT_EQ(answers, (std::vector<Answer>{{CallbackType::Confirm, 4}}));
    EXPECT_EQ(Save().BattleDatas.AD, next);
    EXPECT_FALSE(Open(TipsType::LevelCompleted));
    EXPECT_FALSE(Open(TipsType::ButtonBG));
    EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
    // Without this wait the second round's tap could fall within the debounce of the first and be
    // refused.
    LetDebounceGo();
  }
}

// The order is tap, video, close, one second, answer. Position and dialog change together with the
// answer, not when the video starts or closes.
TEST_F(BattleDialogs, TheFirstDoublingNeedsAnAdAnsweredASecondAfterItCloses) {
  VideoReady(AdScript::Outcome::Close);
  OpenVictory(30, 1);
  Tap("TipsView/LevelCompleted/ButtonAD");
  EXPECT_EQ(AdScript::ShowCount(), 1);
  RunUntilVideoEnds();
  runner.RunFor(0.9);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Open(TipsType::LevelCompleted));
  // 0.9 + 0.2 = 1.1 s after the close, just past the one-second delay.
  runner.RunFor(0.2);
  EXPECT_EQ(answers, (std::vector<Answer>{{CallbackType::Confirm, 4}}));
  EXPECT_EQ(Save().BattleDatas.AD, 2);
  EXPECT_FALSE(Open(TipsType::LevelCompleted));

  // A failed ad: the toast, twice (the ad bridge's and the dialog's), and the dialog stays as it was.
  LetDebounceGo();
  VideoReady(AdScript::Outcome::Error);
  answers.clear();
  OpenVictory(30, 1);
  Tap("TipsView/LevelCompleted/ButtonAD");
  RunUntilVideoEnds();
  // 1.2 s is longer than the delay of a successful ad, so an empty list here means that no answer
  // came, not that it is still due.
  runner.RunFor(1.2);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Open(TipsType::LevelCompleted));
  EXPECT_EQ(Save().BattleDatas.AD, 1);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{Error(TextType::WPText113), Error(TextType::WPText113)}));
}

TEST_F(BattleDialogs, AnAdAnsweringAfterTheDialogAnsweredChangesNothing) {
  // Confirm while the ad plays, then the backdrop while the next one plays.
  for (const char* tap : {"TipsView/LevelCompleted/ButtonConfirm", "TipsView/ButtonBG"}) {
    SCOPED_TRACE(tap);
    VideoReady(AdScript::Outcome::Close);
    answers.clear();
    OpenVictory(30, 1);
    Tap("TipsView/LevelCompleted/ButtonAD");
    // The tap lands while the video is still showing, so the dialog has answered and closed before
    // the ad's result arrives.
    Tap(tap);
    ASSERT_EQ(answers.size(), 1u);
    RunUntilVideoEnds();
    runner.RunFor(1.5);
    // 1.5 s covers the one-second delay. The late result adds no second answer, and the cycle
    // stays at 1 because the doubling was never granted.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Save().BattleDatas.AD, 1);
    LetDebounceGo();
  }
  // A later victory dialog does not hear the ad of an earlier one.
  VideoReady(AdScript::Outcome::Close);
  answers.clear();
  OpenVictory(30, 1);
  Tap("TipsView/LevelCompleted/ButtonAD");
  Tap("TipsView/LevelCompleted/ButtonConfirm");
  // The new victory uses the same LevelCompleted dialog, so finding it open is not enough to
  // accept an ad result: the result has to belong to the opening that started the video.
  OpenVictory(31, 1);
  RunUntilVideoEnds();
  runner.RunFor(1.5);
  EXPECT_EQ(answers, (std::vector<Answer>{{CallbackType::Cancel, 3}}));
  EXPECT_TRUE(Open(TipsType::LevelCompleted));
  EXPECT_EQ(Save().BattleDatas.AD, 1);
}

TEST_F(BattleDialogs, TheDefeatAnswersBeforeItClosesAndItsHeroButtonLeavesTheLowerPanels) {
  bool openWhileAnswering = false;
  // Notes whether the dialog is still open at the moment of the call. The flag is overwritten by
  // each answer, so the expectations below speak of the latest one.
  const CallbackFun1 record = [&](CallbackType type, double value) {
    openWhileAnswering = Open(TipsType::LevelFailed);
    answers.push_back({type, value});
  };
  // A lower panel has to be open first, or the check that the hero button closes it would pass
  // without proving anything.
  UIControl::Instance->ViewShow(ViewType::BuildingsView);
  ASSERT_TRUE(Shown("BuildingsView/View"));
  Tips()->ShowLevelFailed(record);
  Tap("TipsView/LevelFailed/Panel/ButtonConfirm1");
  EXPECT_EQ(answers, (std::vector<Answer>{{CallbackType::Cancel, 0}}));
  EXPECT_TRUE(openWhileAnswering);
  EXPECT_FALSE(Shown("BuildingsView/View"));
  EXPECT_FALSE(Open(TipsType::LevelFailed));
  EXPECT_FALSE(Open(TipsType::ButtonBG));

  Tips()->ShowLevelFailed(record);
  Tap("TipsView/LevelFailed/ButtonCancel");
  EXPECT_EQ(answers.back(), (Answer{CallbackType::Cancel, 1}));
  EXPECT_TRUE(openWhileAnswering);
  EXPECT_FALSE(Open(TipsType::LevelFailed));

  Tips()->ShowLevelFailed(record);
  Tap("TipsView/ButtonBG");
  // The same Cancel 0 as from the hero button, so a callback cannot tell the two apart by code;
  // they differ in whether the dialog is still open during the call.
  EXPECT_EQ(answers.back(), (Answer{CallbackType::Cancel, 0}));
  EXPECT_FALSE(openWhileAnswering);  // the backdrop closes first, as every backdrop does
  // Three openings, three answers: no path reports twice.
  EXPECT_EQ(answers.size(), 3u);
}

// The row handed over is the first one in both openings, so the 4 in the picture's name comes from
// the season in the save. The flag after the amount adds the "_double" ending.
TEST_F(BattleDialogs, TheDevilsEyeIsTheOpenSeasonsOwn) {
  const DevilsEyeInfo& row = GameConfig::Instance->m_DevilsEyeConfig->GetDevilsEyes().AtIndex(0)->second;
  Save().GameDatas.insert_or_assign(GameDataType::GameSeason, 9004);  // its registry Idx is 4
  Tips()->ShowDevilsEyeDouble("Gold", RecordEye(), 1200, false, row);
  EXPECT_EQ(Picture(TipsType::DevilsEye, "View/Icon"), toolkit::GetIcon("icon_monster_eye_4"));
  Tips()->Close();
  Tips()->ShowDevilsEyeDouble("Gold", RecordEye(), 1200, true, row);
  EXPECT_EQ(Picture(TipsType::DevilsEye, "View/Icon"), toolkit::GetIcon("icon_monster_eye_4_double"));
}

TEST_F(BattleDialogs, TheDevilsEyeOffersAdsUntilFiveThenOnlyTheFreeClaimThroughTheLetter) {
  const DevilsEyeInfo& row = GameConfig::Instance->m_DevilsEyeConfig->GetDevilsEyes().AtIndex(0)->second;
  // The small game's answer: Confirm counts the day's ad while at most 4 and closes the dialogs.
  const CallbackFun0 game = [&](CallbackType type) {
    eyeAnswers.push_back(type);
    if (type != CallbackType::Confirm) return;
    if (Save().AD_DevilsEye_Num <= 4) ++Save().AD_DevilsEye_Num;
    Tips()->Close();
  };
  // One below the limit of five: the ad offer still stands, and the next Confirm raises the count
  // to 5.
  Save().AD_DevilsEye_Num = 4;
  Tips()->ShowDevilsEyeDouble("Gold", game, 1200, false, row);
  EXPECT_TRUE(Open(TipsType::DevilsEye));
  EXPECT_TRUE(Dialog(TipsType::DevilsEye, "View/ButtonAD")->activeSelf());
  EXPECT_TRUE(Dialog(TipsType::DevilsEye, "View/ButtonCancel")->activeSelf());
  EXPECT_FALSE(Dialog(TipsType::DevilsEye, "View/ButtonFree")->activeSelf());
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/Title/Text"), Text(TextType::Text40));
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/Name"), "Gold");
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/Text"), "当日累计观看（4/5）次广告后，当日该功能限免");
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/GameObject/Reward/Text"), row.GetDesc());
  // The amount passed is what a plain claim pays, shown with thousands separators; the tenfold
  // line is worked out from it: 1200 * 10 = 12,000.
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/Num1/Text"), "直接领取：金币1,200");
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/Num2/Text"), "10倍领取：金币12,000");
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/ButtonAD/Reward/Text"), "10倍领取");
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/ButtonCancel/Text"), "直接领取");
  EXPECT_EQ(Picture(TipsType::DevilsEye, "View/Icon"), toolkit::GetIcon("icon_monster_eye_1"));

  VideoReady(AdScript::Outcome::Close);
  Tap("TipsView/DevilsEye/View/ButtonAD");
  RunUntilVideoEnds();
  runner.RunFor(1.2);
  EXPECT_EQ(eyeAnswers, std::vector<CallbackType>{CallbackType::Confirm});
  EXPECT_EQ(Save().AD_DevilsEye_Num, 5);

  // The sixth eye of the day: only the free claim, which goes through the letter.
  Tips()->ShowDevilsEyeDouble("Gold", game, 1200, true, row);
  // With the count at 5 the buttons swap: the ad and the plain claim go, and the free claim takes
  // their place.
  EXPECT_FALSE(Dialog(TipsType::DevilsEye, "View/ButtonAD")->activeSelf());
  EXPECT_FALSE(Dialog(TipsType::DevilsEye, "View/ButtonCancel")->activeSelf());
  EXPECT_TRUE(Dialog(TipsType::DevilsEye, "View/ButtonFree")->activeSelf());
  EXPECT_EQ(LabelOf(TipsType::DevilsEye, "View/ButtonFree/Reward/Text"), "今日限免10倍领取");
  EXPECT_EQ(Picture(TipsType::DevilsEye, "View/Icon"), toolkit::GetIcon("icon_monster_eye_1_double"));
  // The free button hands over to the letter without calling back. The answer count therefore
  // stays at 1 until ButtonPlay passes the Confirm on.
  Tap("TipsView/DevilsEye/View/ButtonFree");
  EXPECT_FALSE(Open(TipsType::DevilsEye));
  EXPECT_TRUE(Open(TipsType::Letter));
  EXPECT_EQ(eyeAnswers.size(), 1u);
  Tap("TipsView/ButtonBG");  // the letter's backdrop does not react
  for (int n = 1; n <= 4; ++n) Tap("TipsView/Letter/Buttons/Button" + std::to_string(n));
  // The four buttons open their addresses in order and leave the letter open, so a player can
  // visit several before claiming.
  EXPECT_EQ(engine::Application::State().openedUrls,
            (std::vector<std::string>{AppInfo::QQ_URL_1(), AppInfo::QQ_URL_2(), AppInfo::QQ_URL_3(), AppInfo::QQ_URL_4()}));
  EXPECT_TRUE(Open(TipsType::Letter));
  EXPECT_EQ(eyeAnswers.size(), 1u);
  // This second Confirm finds the count at 5, and the callback above no longer raises it.
  Tap("TipsView/Letter/ButtonPlay");
  EXPECT_EQ(eyeAnswers, (std::vector<CallbackType>{CallbackType::Confirm, CallbackType::Confirm}));
  EXPECT_FALSE(Open(TipsType::Letter));
  EXPECT_FALSE(Open(TipsType::ButtonBG));
}

TEST_F(BattleDialogs, ADevilsEyeOpeningPaysOnceButAFailedAdLeavesItForAnotherTry) {
  const DevilsEyeInfo& row = GameConfig::Instance->m_DevilsEyeConfig->GetDevilsEyes().AtIndex(0)->second;
  // Below five, so that the ad button and the plain claim are both on offer.
  Save().AD_DevilsEye_Num = 1;
  // Collect while the ad plays: the ad's late Confirm is not passed on.
  VideoReady(AdScript::Outcome::Close);
  Tips()->ShowDevilsEyeDouble("Gold", RecordEye(), 100, false, row);
  Tap("TipsView/DevilsEye/View/ButtonAD");
  Tap("TipsView/DevilsEye/View/ButtonCancel");
  EXPECT_FALSE(Open(TipsType::DevilsEye));
  RunUntilVideoEnds();
  runner.RunFor(1.5);
  // Collecting answers Empty, and this settles the opening: the video ends well, yet its Confirm
  // is dropped.
  EXPECT_EQ(eyeAnswers, std::vector<CallbackType>{CallbackType::Empty});

  // A failed ad passes Cancel and the dialog stays; collecting still pays.
  LetDebounceGo();
  eyeAnswers.clear();
  VideoReady(AdScript::Outcome::Error);
  Tips()->ShowDevilsEyeDouble("Gold", RecordEye(), 100, false, row);
  Tap("TipsView/DevilsEye/View/ButtonAD");
  RunUntilVideoEnds();
  runner.RunFor(1.5);
  // Here a failed ad does reach the callback, as Cancel, whereas the victory dialog stays silent.
  // A callback must not take this Cancel for the end, since Empty may still follow from the same
  // opening.
  EXPECT_EQ(eyeAnswers, std::vector<CallbackType>{CallbackType::Cancel});
  EXPECT_TRUE(Open(TipsType::DevilsEye));
  Tap("TipsView/DevilsEye/View/ButtonCancel");
  EXPECT_EQ(eyeAnswers, (std::vector<CallbackType>{CallbackType::Cancel, CallbackType::Empty}));
}

// A chest costs one key and yields two items, so the keys go 12, 11, 1. Keys are taken when the
// dialog opens, before the items are revealed one after another.
TEST_F(BattleDialogs, GoldenKeysRevealTwoItemsAChestAndTheCloseButtonLast) {
  Save().GoldenKey = 12;
  RewardInfo& chests = *Dialog(TipsType::RewardInfo)->GetComponent<RewardInfo>();
  auto size = [] { return engine::ui::GetRectTransform(Dialog(TipsType::RewardInfo))->sizeDelta(); };
  // Counts the copies that are showing; m_List may hold null entries, which are skipped.
  auto items = [&] {
    int shown = 0;
    for (const auto& copy : chests.m_List) shown += copy && copy->activeSelf() ? 1 : 0;
    return shown;
  };
  Tips()->ShowRewardInfo(1);
  EXPECT_TRUE(Open(TipsType::RewardInfo));
  EXPECT_TRUE(Open(TipsType::ButtonBG));
  EXPECT_EQ(Save().GoldenKey, 11);
  // The panel's height follows the number of chests: 500 for one, 870 for ten.
  EXPECT_EQ(size(), (engine::Vector2{980, 500}));
  runner.Frames(1);
  EXPECT_EQ(items(), 1);
  // The first entry of m_Dic is the hero and its key is the role id, which leads to the icon
  // expected on the first item.
  const int hero = chests.m_Dic.AtIndex(0)->first;
  EXPECT_FALSE(Dialog(TipsType::RewardInfo, "RewardList/Item")->activeSelf());  // the template
  EXPECT_EQ(chests.m_List[0]->FindChild("Image")->GetComponent<engine::ui::Image>()->sprite,
            GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(hero)->Icon);
  EXPECT_FALSE(Dialog(TipsType::RewardInfo, "Button")->activeSelf());
  runner.RunFor(0.5);
  EXPECT_EQ(items(), 2);
  EXPECT_TRUE(Dialog(TipsType::RewardInfo, "Button")->activeSelf());

  // Opened again without closing, so the dialog has to clear the former items and hide its button
  // by itself.
  Tips()->ShowRewardInfo(10);
  EXPECT_EQ(Save().GoldenKey, 1);
  EXPECT_EQ(size(), (engine::Vector2{980, 870}));
  runner.Frames(1);
  EXPECT_EQ(items(), 1);  // the last opening's items are gone
  // Ten chests give 20 items. The first shows after one frame and the other 19 follow at 0.2 s
  // each, about 3.8 s in all; the button needs one more step after the last item.
  for (int revealed = 2; revealed <= 20; ++revealed) {
    runner.RunFor(0.2);
    EXPECT_EQ(items(), revealed);
    EXPECT_FALSE(Dialog(TipsType::RewardInfo, "Button")->activeSelf());
  }
  runner.RunFor(0.2);
  EXPECT_TRUE(Dialog(TipsType::RewardInfo, "Button")->activeSelf());
  Tap("TipsView/RewardInfo/Button");
  EXPECT_FALSE(Open(TipsType::RewardInfo));
  EXPECT_FALSE(Open(TipsType::ButtonBG));
}

TEST_F(BattleDialogs, AChestGivesOneMoreCardForEveryTenLevelsTimesAtMost1point2) {
  RewardInfo& chests = *Dialog(TipsType::RewardInfo)->GetComponent<RewardInfo>();
  // The numbers fit a base of one card plus a tenth of the level: 25 / 10 = 2.5 counts as 3,
  // giving 4; level 100 gives 11 and level 1 gives 1. The random factor multiplies the base and
  // the fraction is dropped: 4 * 1.2 = 4.8 becomes 4, 11 * 1.2 = 13.2 becomes 13, and 1 * 1.2
  // stays 1.
  struct Case {
    int level;
    float heroFactor, formFactor;
    int heroCards, formCards;
  } const cases[] = {{25, 1.0f, 1.2f, 4, 4}, {100, 1.0f, 1.2f, 11, 13}, {1, 1.2f, 1.0f, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Save().BattleDatas.L = c.level;
    // The order matters: the first number is used for the hero's cards and the second for the
    // monster form's.
    engine::Random::ScriptFloats({c.heroFactor, c.formFactor});
    // Totals over the whole save, compared again after the roll, show that nothing beyond the
    // rolled cards was handed out.
    int fragmentsBefore = 0, cardsBefore = 0;
    for (const auto& [id, hero] : Save().RoleDatas) fragmentsBefore += hero.FT;
    for (const auto& [uid, form] : Save().MonsterStatisticsDatas) cardsBefore += form.C1 + form.C2;
    const auto& roll = chests.GetReward();
    ASSERT_EQ(roll.size(), 2u);
    EXPECT_EQ(roll.AtIndex(0)->second, c.heroCards);
    EXPECT_EQ(roll.AtIndex(1)->second, c.formCards);
    // Holds as an exact value, not a difference, because the heroes' counters are back at 0 before
    // another case begins.
    EXPECT_EQ(Save().RoleDatas.at(roll.AtIndex(0)->first).FT, c.heroCards);
    int fragments = 0, cards = 0;
    for (const auto& [id, hero] : Save().RoleDatas) fragments += hero.FT;
    for (const auto& [uid, form] : Save().MonsterStatisticsDatas) cards += form.C1 + form.C2;
    EXPECT_EQ(fragments - fragmentsBefore, c.heroCards);
    EXPECT_EQ(cards - cardsBefore, c.formCards);
    // The next case may roll the same hero. The monster cards need no reset, as they are checked
    // by difference alone.
    for (auto& [id, hero] : Save().RoleDatas) hero.FT = 0;
  }
}

TEST_F(BattleDialogs, TheTooltipShowsAWornPieceAndNothingForAnEmptyOrUnknownSlot) {
  const EquipmentInfo* belt = nullptr;
  // Takes the first belt in the table's order, so the test depends on no particular ID.
  for (const auto& [id, info] : GameConfig::Instance->m_EquipmentConfig->GetEquipmentInfos())
    if (info.Type == EquipmentType::Belt && !belt) belt = &info;
  ASSERT_NE(belt, nullptr);
  EquipmentData& slot = Save().EquipmentDatas.at(EquipmentType::Belt);
  // A precondition: the slot has to start empty, or the first call would not test the empty case.
  ASSERT_TRUE(slot.ID.empty());
  Tips()->ShowEquipmentsInfo("Belt");
  EXPECT_FALSE(Open(TipsType::EquipmentsInfo));

  slot.ID = "99_Belt";  // a piece from a save the tables do not know
  Tips()->ShowEquipmentsInfo("Belt");
  EXPECT_FALSE(Open(TipsType::EquipmentsInfo));

  slot.ID = belt->ID;
  slot.Level = belt->Level;
  slot.Type = EquipmentType::Belt;
  slot.QualityType = EquipmentQualityType::Gold;
  slot.Attributes.insert_or_assign(1, 30);
  // The belt is now worn but the ring slot was not touched: the name passed picks the slot, so
  // nothing opens.
  Tips()->ShowEquipmentsInfo("Ring");
  EXPECT_FALSE(Open(TipsType::EquipmentsInfo));
  Tips()->ShowEquipmentsInfo("Belt");
  EXPECT_TRUE(Open(TipsType::EquipmentsInfo));
  // Unlike the reward dialogs, the tooltip comes without the backdrop, and it is closed here
  // through its own button.
  EXPECT_FALSE(Open(TipsType::ButtonBG));
  // The frame is named after the quality of the worn piece and the badge after its level, while
  // the picture in the middle comes from the table row.
  EXPECT_EQ(Picture(TipsType::EquipmentsInfo, "Item"), toolkit::GetIcon("100_Gold"));
  EXPECT_EQ(Picture(TipsType::EquipmentsInfo, "Item/Image"), toolkit::GetIcon("101_" + std::to_string(belt->Level)));
  EXPECT_EQ(Picture(TipsType::EquipmentsInfo, "Item/Item"), belt->Icon);
  EXPECT_EQ(LabelOf(TipsType::EquipmentsInfo, "Desc/Name"), belt->GetName(EquipmentQualityType::Gold));
  EXPECT_EQ(LabelOf(TipsType::EquipmentsInfo, "Desc/Att1"), belt->GetAtt1(30));
  EXPECT_EQ(LabelOf(TipsType::EquipmentsInfo, "Desc/Att2"), belt->GetAtt2(slot, false));
  EXPECT_EQ(LabelOf(TipsType::EquipmentsInfo, "Title/Text"), "当前装备");
  Tap("TipsView/EquipmentsInfo/ButtonX");
  EXPECT_FALSE(Open(TipsType::EquipmentsInfo));
}

}  // namespace
