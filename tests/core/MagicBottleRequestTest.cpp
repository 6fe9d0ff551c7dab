// The magic-bottle change request's refusals before sending, and the common
// decoding of its reply.
#include <gtest/gtest.h>

#include <string>

#include "config/TextConfig.h"
#include "core/PlayerStateFixture.h"
#include "ui/UiRootFixture.h"

namespace {

class MagicBottleRequestTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateGameConfig();
    CreateUIRoot();
    user = CreatePlayerStateWithSave();
  }
  bool Send(int change) {
    return user->DelCurrency([this](bool ret, const std::string&, int value) { answers.push_back({ret, value}); },
                             change);
  }
  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }

  UserControl* user = nullptr;
  std::vector<std::pair<bool, int>> answers;
  engine::Runner runner{0.1};
};

TEST_F(MagicBottleRequestTest, NoChangeAndASpendBeyondTheBalanceAreNotSent) {
  user->UData.MagicBottle = 5;
  EXPECT_FALSE(Send(0));
  EXPECT_TRUE(StandingToasts().empty());
  EXPECT_FALSE(Send(-6));
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{Text(TextType::InformationErrorTitle), Text(TextType::Config149)}}));
  EXPECT_TRUE(Send(-5)) << "exactly the balance";
  EXPECT_TRUE(Send(10));
  runner.Frames(2);
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, -5}, {false, 10}})) << "no server client answers yet";
}

TEST_F(MagicBottleRequestTest, TheReplyReplacesTheUserRecordOnOkOnly) {
  user->UData.MagicBottle = 5;
  EXPECT_EQ(user->GetCurrency(false, R"({"ret":"OK"})", true), nullptr);
  EXPECT_EQ(user->GetCurrency(true, "not json", true), nullptr);

  EXPECT_EQ(user->GetCurrency(true, R"({"ret":"currency_not_enough","timestamp":5,"userInfo":{"MagicBottle":1}})", true),
            nullptr);
  EXPECT_EQ(user->GetTime(), 5) << "a reply that reads sets the clock";
  EXPECT_EQ(user->UData.MagicBottle, 5);

  const UserInfo* record = user->GetCurrency(
      true, R"({"ret":"OK","value":10,"timestamp":9,"dayOfYear":3,"userInfo":{"MagicBottle":15,"AccumulatedDays":4}})",
      true);
  ASSERT_EQ(record, &user->UData);
  EXPECT_EQ(user->UData.MagicBottle, 15);
  EXPECT_EQ(user->UData.AccumulatedDays, 4);
  EXPECT_EQ(StandingToasts().back(),
            (Toast{Text(TextType::InformationTitle), GameConfig::Instance->m_TextConfig->GetText(TextType::Config138, 10)}));

  const std::size_t toasts = StandingToasts().size();
  user->GetCurrency(true, R"({"ret":"OK","value":-5,"userInfo":{"MagicBottle":10}})", true);
  EXPECT_EQ(StandingToasts().size(), toasts) << "a spend shows no gain";
}

}  // namespace
