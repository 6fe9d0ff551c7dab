// The magic-bottle change request against the local game server: its refusals
// before sending, the signed request, and the common decoding of its reply.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/TextConfig.h"
#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/net/ReplyRecords.h"
#include "core/startup/LoginManager.h"
#include "ui/UiRootFixture.h"

namespace {

// One answered request: decoded is true when GetCurrency returned a record for the reply, and
// value is the number handed to the callback.
struct Answer {
  bool decoded = false;
  int value = 0;
};

class MagicBottleRequestTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    CreateGameConfig();
    CreateUIRoot();
    auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    // The login component stays disabled and serves here as the holder of the OpenID.
    login->SetEnabled(false);
    login->OpenID = "b0ttle5";
    user = CreatePlayerStateWithSave();
    // CreatePlayerStateWithSave drops the player state's own time request, so the clock has to be
    // set by hand from the server's.
    user->m_Timestamp.SetTime(static_cast<int>(server.now));
  }
  // Sends the change and waits for its decoded answer; none when nothing was sent.
  std::optional<Answer> Change(int change) {
    std::optional<Answer> answer;
    // Decoding happens inside the callback, so by the time the wait below ends the reply has been
    // through GetCurrency as well.
    const bool sent = user->DelCurrency(
        [&](bool ret, const std::string& str, int value) { answer = Answer{user->GetCurrency(ret, str, true) != nullptr, value}; },
        change);
    if (!sent) return std::nullopt;
    EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
    return answer;
  }
  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }

  UserControl* user = nullptr;
};

TEST_F(MagicBottleRequestTest, NoChangeAndASpendBeyondTheBalanceAreNotSent) {
  EXPECT_FALSE(Change(0));
  EXPECT_TRUE(StandingToasts().empty());
  // The balance is still 0, so a spend of 1 is already too much. Unlike the zero change, this
  // refusal tells the player with a toast.
  EXPECT_FALSE(Change(-1));
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{Text(TextType::InformationErrorTitle), Text(TextType::Config149)}}));
}

TEST_F(MagicBottleRequestTest, TheServersOkReplacesTheBalanceAndAGainShowsItsToast) {
  const std::optional<Answer> gain = Change(10);
  ASSERT_TRUE(gain && gain->decoded);
  EXPECT_EQ(gain->value, 10) << "the change is passed through";
  EXPECT_EQ(user->UData.MagicBottle, 10);
  EXPECT_EQ(StandingToasts().back(),
            (Toast{Text(TextType::InformationTitle), GameConfig::Instance->m_TextConfig->GetText(TextType::Config138, 10)}));

  // Counted after the gain's own toast, so the comparison below sees just what the spend adds.
  const std::size_t toasts = StandingToasts().size();
  const std::optional<Answer> spend = Change(-10);
  ASSERT_TRUE(spend && spend->decoded) << "exactly the balance is sent";
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_EQ(StandingToasts().size(), toasts) << "a spend shows no gain";
}

// Both failures still reach the callback: the answer is there, and decoded alone tells that it
// brought no record. The first fault is a reply whose ret is not the server's OK, the second an
// HTTP status of 500. Change returns nothing when no request went out, hence the ASSERT before
// each look inside.
TEST_F(MagicBottleRequestTest, ARefusalOrAFailedTransportDecodesToNothing) {
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.ret = "currency_not_enough"});
  std::optional<Answer> answer = Change(5);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->decoded);
  EXPECT_EQ(user->UData.MagicBottle, 0);

  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.status = 500});
  answer = Change(5);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->decoded);
  EXPECT_EQ(StandingToasts().back().title, Text(TextType::InformationErrorTitle)) << "the transport's error";
}

}  // namespace
