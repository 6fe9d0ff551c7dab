// The store SDK's stand-in: the local account, answers in a later frame, scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/StoreSdk.h"

using namespace engine;

namespace {

// Gives each test empty settings, a fresh script and a started login service, and wraps the
// callback calls so that tests can read answers as plain return values.
class StoreStandIn : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::DeleteAll();
    StoreScript::Reset();
    // Has to follow the script's Reset, which also puts the login service back to not started.
    StoreLogin::Init("clientid0123456789");
  }
  void TearDown() override { PlayerPrefs::DeleteAll(); }

  // Runs one call to its answer, which must come in the next frame, not before.
  template <class T, class Call>
  StoreResult<T> Answer(Call call) {
    std::optional<StoreResult<T>> answer;
    call([&](StoreResult<T> r) { answer = std::move(r); });
    // Checked before the frame runs, so an answer given inside the call is caught and not mistaken
    // for one given in the next frame.
    EXPECT_FALSE(answer) << "answered inside the call";
    Runner().Step();
    EXPECT_TRUE(answer) << "no answer in the next frame";
    // EXPECT does not stop the test, so a missing answer is replaced by a default result; reading
    // the empty optional would be undefined.
    return answer.value_or(StoreResult<T>{});
  }
  StoreResult<StoreAccessToken> CachedToken() { return Answer<StoreAccessToken>(StoreLogin::GetAccessToken); }
  StoreResult<StoreAccessToken> SignIn() { return Answer<StoreAccessToken>(StoreLogin::Login); }
  StoreResult<StoreProfile> Profile() { return Answer<StoreProfile>(StoreLogin::FetchProfile); }
};

TEST_F(StoreStandIn, ASignInMakesTheLocalAccountAndCachesItsToken) {
  EXPECT_FALSE(CachedToken().ok);
  EXPECT_FALSE(Profile().ok);
  StoreResult<StoreAccessToken> token = SignIn();
  ASSERT_TRUE(token.ok) << token.error;
  EXPECT_EQ(CachedToken().value.token, token.value.token);
  StoreResult<StoreProfile> profile = Profile();
  ASSERT_TRUE(profile.ok);
  EXPECT_EQ(profile.value.name, "Player");
  // The digest is 20 bytes, which Base64 writes as 28 characters including one "=" of padding;
  // without it 27 remain.
  EXPECT_EQ(profile.value.openId.size(), 27u);  // Base64 of a SHA-1 digest, unpadded
  EXPECT_EQ(nlohmann::json::parse(profile.value.ToJson())["openid"], profile.value.openId);
}

TEST_F(StoreStandIn, SignOutKeepsTheAccountAndErasedSettingsFindTheSamePlayer) {
  SignIn();
  std::string openId = Profile().value.openId;
  StoreLogin::Logout();
  EXPECT_FALSE(CachedToken().ok);
  EXPECT_FALSE(Profile().ok);
  // Wipes the settings, so the same id afterwards must come from an account kept somewhere else.
  PlayerPrefs::DeleteAll();
  SignIn();
  EXPECT_EQ(Profile().value.openId, openId);
}

// Another install of the game: its data folder, for as long as the scope lasts.
class OtherDataFolder {
 public:
  OtherDataFolder() {
    static int serial = 0;
    // The process id keeps parallel test runs apart, and the serial keeps apart several folders
    // made in one run.
    folder_ = std::filesystem::temp_directory_path() /
              ("brindlewick-store-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    // Copied into a string at once, because the setenv below may invalidate the pointer getenv
    // returned.
    previous_ = std::getenv("GAME_DATA_DIR");
    setenv("GAME_DATA_DIR", folder_.c_str(), 1);
    // The settings must be read again after the variable changes, or those of the previous folder
    // would stay in use.
    PlayerPrefs::Reload();
  }
  ~OtherDataFolder() {
    setenv("GAME_DATA_DIR", previous_.c_str(), 1);
    PlayerPrefs::Reload();
    std::error_code ignored;
    // The error_code overload reports a failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
  std::string previous_;
};

// Every data folder is a player of its own: two installs with the same account name
// setting never share an account, and so never one save.
TEST_F(StoreStandIn, EachDataFolderMakesAnAccountOfItsOwnAndKeepsIt) {
  SignIn();
  const StoreProfile first = Profile().value;
  {
    OtherDataFolder other;
    SignIn();
    const StoreProfile second = Profile().value;
    EXPECT_NE(second.openId, first.openId);
    EXPECT_EQ(second.name, "Player") << "the setting names the account";
    EXPECT_EQ(second.openId.size(), 27u);
    // A second sign-in in the same folder must find the account made by the first, not make
    // another.
    SignIn();
    EXPECT_EQ(Profile().value.openId, second.openId) << "kept in its folder";
  }
  // The scope has closed and restored the first folder, so this sign-in has to find the first
  // account again.
  SignIn();
  EXPECT_EQ(Profile().value.openId, first.openId);
  EXPECT_TRUE(std::filesystem::exists(engine::Paths::PersistentDataPath() / "store-account.json"));
}

// An account an earlier version kept in the stored settings stays the device's.
TEST_F(StoreStandIn, AnAccountAlreadyStoredIsKeptAsItIs) {
  PlayerPrefs::SetString("StoreSdk.Account", StoreProfile{"k33p/th1s", "Player", ""}.ToJson());
  SignIn();
  EXPECT_EQ(Profile().value.openId, "k33p/th1s");
  // Erases the stored setting the account came from; the sign-in before it must already have
  // copied the account to the data folder.
  PlayerPrefs::DeleteAll();
  SignIn();
  EXPECT_EQ(Profile().value.openId, "k33p/th1s") << "now kept in the data folder";
}

TEST_F(StoreStandIn, ScriptedOutcomes) {
  StoreScript::SetLoginOutcome(StoreScript::LoginOutcome::Cancel);
  EXPECT_FALSE(SignIn().ok);
  StoreScript::SetLoginOutcome(StoreScript::LoginOutcome::Fail);
  EXPECT_FALSE(SignIn().ok);
  // Neither the cancelled nor the failed sign-in may leave a token behind.
  EXPECT_FALSE(CachedToken().ok);

  // With true as the second argument the account counts as signed in, so a token is there without
  // a call to SignIn.
  StoreScript::SetAccount({"ab/cd+ef", "Tester", ""}, true);
  EXPECT_TRUE(CachedToken().ok);
  EXPECT_EQ(Profile().value.openId, "ab/cd+ef");
  StoreScript::SetProfileFails(true);
  EXPECT_FALSE(Profile().ok);
}

TEST_F(StoreStandIn, NothingAnswersBeforeTheServiceIsStarted) {
  // Undoes the Init from SetUp. Even a signed-in account then gets failures, though each still
  // arrives as an answer in the next frame.
  StoreScript::Reset();
  StoreScript::SetAccount({"id", "Tester", ""}, true);
  EXPECT_FALSE(CachedToken().ok);
  EXPECT_FALSE(SignIn().ok);
}

TEST_F(StoreStandIn, TheComplianceKitAnswersItsCallbackInALaterFrame) {
  std::vector<std::pair<int, std::string>> results;
  // Had this call been queued instead of ignored, the count after the first step would be 2.
  ComplianceKit::Startup("early", true);  // before the kit started: ignored
  ComplianceKit::Init({"clientid0123456789", false}, [&](int code, const std::string& message) {
    results.emplace_back(code, message);
  });
  ComplianceKit::Startup("ab/cd", true);
  EXPECT_TRUE(results.empty());
  Runner().Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].first, ComplianceKit::kPlayAllowed);
  // Replaces the kit's default outcome for later startups; the code and message reach the callback
  // unchanged.
  StoreScript::SetComplianceResult(1030, "time limit");
  ComplianceKit::Startup("ab/cd", true);
  Runner().Frames(2);
  EXPECT_EQ(results.back(), (std::pair<int, std::string>{1030, "time limit"}));
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(StoreStandIn, CallsAreRecordedInOrderAndAnEngineResetDropsPendingAnswers) {
  bool answered = false;
  StoreSdk::Init({"clientid0123456789", "token", "https://store.example", StoreRegion::MainlandChina,
                  {true, "TapTap", "1.0.0", true, ""}});
  StoreSdk::SetAnalyticsUser("ab/cd");
  // Called directly and not through the helper, which would run a frame and deliver the answer
  // before the reset.
  StoreLogin::GetAccessToken([&](StoreResult<StoreAccessToken>) { answered = true; });
  EngineControl::Reset();
  Runner().Frames(2);
  EXPECT_FALSE(answered);
  // The engine reset drops the waiting answer but leaves the script's record alone. The first
  // entry is the Init from SetUp, and the token request is listed because calls are recorded when
  // made, not when answered.
  EXPECT_EQ(StoreScript::Calls(), (std::vector<std::string>{"StoreLogin.Init(clientid0123456789)",
                                                            "StoreSdk.Init(clientid0123456789)",
                                                            "StoreSdk.SetAnalyticsUser(ab/cd)",
                                                            "StoreLogin.GetAccessToken"}));
  EXPECT_EQ(StoreScript::LastConfig().analytics.channel, "TapTap");
  EXPECT_EQ(StoreScript::AnalyticsUser(), "ab/cd");
}

}  // namespace
