/*
 * Raises two overlapping toasts, moves the simulated clock forward and checks which of them still
 * stand, which sounds they played and that closing the dialogs leaves them alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiRootFixture.h"

namespace {

using TipsViewToast = MainSceneTest;

TEST_F(TipsViewToast, EachToastStandsForItsOwnTimeWithTheSoundOfItsTitle) {
  LoadMain();
  TipsView* tips = Tips();
  ASSERT_NE(tips, nullptr);
  EXPECT_FALSE(tips->GetTipsDic(TipsType::Information)->activeSelf());

  const Toast refusal{"错误提示", "操作过于频繁请稍后再试！"};
  const Toast notice{"消息提示", "5 magic bottles"};
  // Both toasts last 2 seconds, but the second starts at 1 s, so they end at 2 s and 3 s.
  tips->ShowInformation(TextType::InformationErrorTitle, TextType::WPText114, 2);
  runner.RunFor(1);
  tips->ShowInformation(TextType::InformationTitle, std::string("5 magic bottles"), 2);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{refusal, notice}));
  EXPECT_EQ(ClipsPlayed(), (std::vector<std::string>{ClipPath(AudioClipType::Purchasefailed),
                                                     ClipPath(AudioClipType::Generalsystemmessages)}));

  // Closing the dialogs leaves the toasts standing.
  tips->ShowConfirm("title", "text", nullptr, 0);
  tips->Close();
  EXPECT_FALSE(tips->GetTipsDic(TipsType::Confirm)->activeSelf());
  EXPECT_FALSE(tips->GetTipsDic(TipsType::ButtonBG)->activeSelf());

  // The clock reaches 1.9 s, with both toasts standing. The next 0.1 s ends the first, and one
  // more second ends the second and hides the toast object itself.
  runner.RunFor(0.9);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{refusal, notice}));
  runner.RunFor(0.1);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{notice}));
  runner.RunFor(1);
  EXPECT_TRUE(StandingToasts().empty());
  EXPECT_FALSE(tips->GetTipsDic(TipsType::Information)->activeSelf());
}

}  // namespace
