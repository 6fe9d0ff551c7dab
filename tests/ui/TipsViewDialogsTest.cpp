/*
 * Opens the main scene's dialogs through the tips view, taps their controls by path and compares
 * what the callers' callbacks received with an expected list. Record builds such a callback; it
 * appends to the shared answers vector, so one comparison shows which dialog answered, how, with
 * what value and how many times. SetUp loads the scene once per test, and open dialogs, recorded
 * answers and the sound log carry over between the steps inside a test. A step that checks sounds
 * or answers by themselves therefore has to clear the log or the vector first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"
#include "ui/UiRootFixture.h"

namespace {

using engine::GameObject;

// One call of a recorded callback. The defaulted equality compares all three fields, the double
// exactly; that holds here because the expected values are small whole numbers handed through
// unchanged.
struct Answer {
  std::string dialog;
  CallbackType type;
  double value;
  friend bool operator==(const Answer&, const Answer&) = default;
};

class TipsViewDialogs : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    LoadMain();
  }
  // A callback that records its answers under the dialog's name.
  CallbackFun1 Record(std::string dialog) {
    // The closure owns its copy of the name but refers to the fixture through this, so it must not
    // be called after the test object is gone.
    return [this, dialog = std::move(dialog)](CallbackType type, double value) {
      answers.push_back({dialog, type, value});
    };
  }
  // Reads the dialog's own active flag, not that of its parents.
  static bool Shown(TipsType type) { return Dialog(type)->activeSelf(); }
  // The object must carry a Button component: the result of GetComponent is used without a null
  // check.
  static bool Interactable(GameObject* button) { return button->GetComponent<engine::ui::Button>()->interactable(); }

  // Answers in the order the callbacks ran. It keeps growing through a test unless the test clears
  // it.
  std::vector<Answer> answers;
};

TEST_F(TipsViewDialogs, TheEraseDialogJumpsTwiceAndAnswersAtTheThirdPress) {
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  // Both rounds use the same scene, so the second also shows that reopening the dialog restarts
  // the jump count: its first press has to jump again, although the round before ended with a
  // confirming press.
  for (bool cancelAfterOneJump : {false, true}) {
    SCOPED_TRACE(cancelAfterOneJump ? "cancel after one jump" : "three presses");
    answers.clear();
    // The 2 is the number of confirm presses that move the dialog before one answers, hence two
    // jumps and a confirming third press. The last argument, 0, comes back as the value of the
    // answer.
    Tips()->ShowConfirm2(texts.GetText(TextType::Config139), texts.GetText(TextType::QueDingShanChu),
                         texts.GetText(TextType::WoZaiXiangXiang), 2, Record("erase"), 0);
    GameObject* dialog = Dialog(TipsType::Confirm2);
    // In the second round the dialog was moved by the first round's jumps, so opening it has to
    // put it back at the origin.
    EXPECT_EQ(dialog->transform().localPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(TextOf(dialog->FindChild("ButtonConfirm/Text")), "确定删除");

    for (int jump = 0; jump < (cancelAfterOneJump ? 1 : 2); ++jump) {
      // Cleared inside the loop so that the list below covers one press; otherwise the second jump
      // would find two clips.
      engine::AudioLog::Clear();
      Tap("TipsView/Confirm2/ButtonConfirm");
      // A jump moves the dialog vertically. The height is checked as a range, both ends included,
      // so the test does not depend on where a jump lands.
      const engine::Vector3 at = dialog->transform().localPosition;
      EXPECT_EQ(at.x, 0);
      EXPECT_GE(at.y, -100);
      EXPECT_LE(at.y, 300);
      EXPECT_TRUE(Shown(TipsType::Confirm2));
      EXPECT_TRUE(answers.empty());
      EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
    }
    engine::AudioLog::Clear();
    Tap(cancelAfterOneJump ? "TipsView/Confirm2/ButtonCancel" : "TipsView/Confirm2/ButtonConfirm");
    EXPECT_FALSE(Shown(TipsType::Confirm2));
    EXPECT_FALSE(Shown(TipsType::ButtonBG));
    if (cancelAfterOneJump) {
      EXPECT_EQ(answers, (std::vector<Answer>{{"erase", CallbackType::Cancel, 0}}));
      EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
    } else {
      EXPECT_EQ(answers, (std::vector<Answer>{{"erase", CallbackType::Confirm, 0}}));
      EXPECT_TRUE(ClipsPlayed().empty());  // the final press plays no click
    }
    // The answering control hid with the dialog: it answers once.
    EXPECT_FALSE(Tap("TipsView/Confirm2/ButtonConfirm"));
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST_F(TipsViewDialogs, TheBackdropClosesBothDialogsAndAnswersOnlyTheNewest) {
  // Two dialogs of different types stand open together. The backdrop belongs to both, but its
  // Cancel goes to the chest dialog, opened last, with that dialog's value 7; the logout caller
  // hears nothing.
  Tips()->ShowConfirm2("logout", "yes", "no", 0, Record("logout"), 0);
  Tips()->ShowConfirm1("chest", "buy?", -5, Record("chest"), 7);
  EXPECT_TRUE(Shown(TipsType::Confirm2));
  EXPECT_TRUE(Shown(TipsType::Confirm1));
  EXPECT_EQ(TextOf(Dialog(TipsType::Confirm1, "ButtonConfirm/GameObject/Reward/Text")), "-5");
  EXPECT_TRUE(Dialog(TipsType::ButtonBG, "Text")->activeSelf());
  EXPECT_EQ(TextOf(Dialog(TipsType::ButtonBG, "Text")), "点击空白处关闭(取消)");

  Tap("TipsView/ButtonBG");
  EXPECT_FALSE(Shown(TipsType::Confirm2));
  EXPECT_FALSE(Shown(TipsType::Confirm1));
  EXPECT_FALSE(Shown(TipsType::ButtonBG));
  EXPECT_EQ(answers, (std::vector<Answer>{{"chest", CallbackType::Cancel, 7}}));
}

TEST_F(TipsViewDialogs, ACallbackThatOpensADialogKeepsItOpenAndTheClickSoundComesLast) {
  // The callback reopens the very dialog object that is answering. The old dialog must therefore
  // be closed before its callback runs, or the close would hide the new one.
  Tips()->ShowConfirm("first", "go on?", [this](CallbackType type, double value) {
    answers.push_back({"first", type, value});
    Tips()->ShowInformation(TextType::InformationTitle, std::string("done"), 2);
    Tips()->ShowConfirm("second", "and now?", Record("second"), 2);
  }, 1);
  EXPECT_EQ(TextOf(Dialog(TipsType::Confirm, "ButtonConfirm/Text")), "确定");
  Tap("TipsView/Confirm/ButtonConfirm");
  EXPECT_EQ(answers, (std::vector<Answer>{{"first", CallbackType::Confirm, 1}}));
  EXPECT_TRUE(Shown(TipsType::Confirm));
  EXPECT_TRUE(Shown(TipsType::ButtonBG));
  EXPECT_EQ(TextOf(Dialog(TipsType::Confirm, "Title")), "second");
  // The order matters: the toast raised inside the callback sounds first, and the click of the
  // press follows once the callback has returned.
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{ClipPath(AudioClipType::Generalsystemmessages),
                                                     ClipPath(AudioClipType::DefaultButton)}));

  // The reopened dialog answers its own caller only.
  Tap("TipsView/Confirm/ButtonCancel");
  EXPECT_EQ(answers.back(), (Answer{"second", CallbackType::Cancel, 2}));
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(TipsViewDialogs, TheLanguageDialogSpeaksTheChosenLanguage) {
  // The language question uses the same TipsType::Confirm object as the plain question, so it is
  // tapped by the same paths.
  Tips()->ShowConfirmLanguage("Language", "Switch?", Record("language"), 2);
  EXPECT_EQ(TextOf(Dialog(TipsType::Confirm, "ButtonConfirm/Text")), "Comfirm");
  EXPECT_EQ(TextOf(Dialog(TipsType::Confirm, "ButtonCancel/Text")), "我再想想");
  Tap("TipsView/Confirm/ButtonConfirm");
  EXPECT_EQ(answers, (std::vector<Answer>{{"language", CallbackType::Confirm, 2}}));
}

TEST_F(TipsViewDialogs, TheQualityQuestionPricesTheNextLevelInBottles) {
  UserControl::Instance->SData->BuildingStatisticsDatas.insert_or_assign(1001, BuildingStatisticsData{4});
  GameObject* play = Dialog(TipsType::BuildingQuality, "ButtonPlay");
  // The step from level 4 to 5 costs 5 bottles. A stock of 5 just covers it; with 4 the price
  // turns red and the button is disabled.
  for (int bottles : {5, 4}) {
    SCOPED_TRACE(bottles);
    UserControl::Instance->UData.MagicBottle = bottles;
    Tips()->ShowBuildingQuality(Record("quality"), 1001);
    EXPECT_EQ(TextOf(Dialog(TipsType::BuildingQuality, "Quality/Text")), "Lv.4");
    EXPECT_EQ(TextOf(Dialog(TipsType::BuildingQuality, "Text2")),
              "矿工产出加成：+4% > <color=#399D5E>+5%</color>");
    EXPECT_EQ(TextOf(play->FindChild("Reward/Text")), bottles == 5 ? "-5" : "<color=#FF0000>-5</color>");
    EXPECT_EQ(Interactable(play), bottles == 5);
  }
  UserControl::Instance->UData.MagicBottle = 5;
  Tips()->ShowBuildingQuality(Record("quality"), 1001);
  Tap("TipsView/BuildingQuality/ButtonPlay");
  Tips()->ShowBuildingQuality(Record("quality"), 1001);
  Tap("TipsView/ButtonBG");
  // Confirm and Cancel both hand back the building id, 1001, as the value.
  EXPECT_EQ(answers, (std::vector<Answer>{{"quality", CallbackType::Confirm, 1001},
                                          {"quality", CallbackType::Cancel, 1001}}));

  // A mine without a quality record opens nothing.
  Tips()->ShowBuildingQuality(Record("quality"), 1002);
  EXPECT_FALSE(Shown(TipsType::BuildingQuality));
}

TEST_F(TipsViewDialogs, TheAscensionQuestionRefusesWithoutRoundMagicCoins) {
  auto& coins = UserControl::Instance->SData->Coins;
  coins.insert_or_assign(CoinType::MagicCoinRound, 0.0);
  Tips()->ShowSeeDesc(Record("ascend"));
  EXPECT_EQ(TextOf(Dialog(TipsType::SeeDesc, "ButtonConfirm/Text")), "启动");
  // With no coins the press raises a toast, leaves the dialog open and does not call the callback.
  Tap("TipsView/SeeDesc/ButtonConfirm");
  EXPECT_TRUE(Shown(TipsType::SeeDesc));
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{"消息提示", "请拥有至少一个魔法币，再来开启！"}}));

  coins.insert_or_assign(CoinType::MagicCoinRound, 300.0);
  Tips()->ShowSeeDesc(Record("ascend"));
  EXPECT_EQ(TextOf(Dialog(TipsType::SeeDesc, "Coin/Reward/Text")), "300");
  EXPECT_EQ(TextOf(Dialog(TipsType::SeeDesc, "Num/Text1")), "1倍");
  EXPECT_EQ(TextOf(Dialog(TipsType::SeeDesc, "Num/Text2")), "4倍");
  // Drops the sounds of the refused attempt, so the list below holds what the accepted press
  // plays: the activation sound without the usual click.
  engine::AudioLog::Clear();
  Tap("TipsView/SeeDesc/ButtonConfirm");
  EXPECT_FALSE(Shown(TipsType::SeeDesc));
  EXPECT_EQ(answers, (std::vector<Answer>{{"ascend", CallbackType::Confirm, 0}}));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::ActivateMagicArray)});

  Tips()->ShowSeeDesc(Record("ascend"));
  Tap("TipsView/SeeDesc/ButtonX");
  EXPECT_EQ(answers.back(), (Answer{"ascend", CallbackType::Cancel, 0}));
}

TEST_F(TipsViewDialogs, TheNoticeHasAnInertBackdropAndTheAdPanelShowsItsProgress) {
  Tips()->ShowConfirmInformation("消息提示", "notice");
  EXPECT_FALSE(Dialog(TipsType::ButtonBG, "Text")->activeSelf());
  Tap("TipsView/ButtonBG");
  EXPECT_TRUE(Shown(TipsType::ConfirmInformation));
  Tap("TipsView/ConfirmInformation/ButtonConfirm");
  EXPECT_FALSE(Shown(TipsType::ConfirmInformation));
  // The list spans both taps, so the tap on the inert backdrop made no sound either.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});

  Tips()->ShowADInfomation2(false);
  EXPECT_FALSE(Shown(TipsType::ADInfomation));
  Tips()->ShowADInfomation2(true);
  EXPECT_TRUE(Shown(TipsType::ADInfomation));
  EXPECT_EQ(TextOf(Dialog(TipsType::ADInfomation, "Text")), "累计观看获得奖励：（0/5）");
}

}  // namespace
