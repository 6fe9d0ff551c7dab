/*
 * Simulates the store with an account in a file, a token in PlayerPrefs, and the script, call
 * record and callbacks in one process-wide state. Being signed in means that a readable token is
 * stored; an account alone is not enough. The sign-in calls that take a callback record themselves
 * and check the start flag at once, then read token, account and scripted outcome in a queued
 * call. StoreLogin::Init has to come before they can succeed, and ComplianceKit::Init before
 * Startup.
 */
#include "platform/sdk/StoreSdk.h"

#include <openssl/evp.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "platform/base/AppSettings.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/crypto/Sha1.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/SdkCallbacks.h"

namespace engine {

namespace {

constexpr const char* kAccountFile = "store-account.json";
// Where earlier versions kept the account, in the stored settings.
constexpr const char* kAccountKey = "StoreSdk.Account";
constexpr const char* kTokenKey = "StoreSdk.Token";

// The defaults are the unscripted case: sign-in succeeds, the profile can be fetched and play is
// allowed.
struct StoreState {
  bool loginStarted = false;
  std::string clientId;
  StoreConfig config;
  std::string analyticsUser, analyticsUserName;
  ComplianceKit::ResultCallback complianceResult;
  StoreScript::LoginOutcome loginOutcome = StoreScript::LoginOutcome::Succeed;
  bool profileFails = false;
  int complianceCode = ComplianceKit::kPlayAllowed;
  std::string complianceMessage = "play allowed";
  std::vector<std::string> calls;
};

StoreState& State() {
  static StoreState state;
  return state;
}

// Callers record before they check anything, so refused calls show up in Calls() too.
void Record(std::string call) { State().calls.push_back(std::move(call)); }

template <class T>
StoreResult<T> Failed(std::string why) {
  StoreResult<T> result;
  result.error = std::move(why);
  return result;
}

// The device's account lives in a file of its own in the data folder, apart from the
// stored settings, so that erased settings (an account erase, an unreadable legacy
// save) still find the same player.
std::filesystem::path AccountFile() { return Paths::PersistentDataPath() / kAccountFile; }

// A new open id: Base64 of 20 random bytes, unpadded, as store open ids are Base64
// text (and may hold "/"). Every data folder is a player of its own.
std::string NewOpenId() {
  std::random_device random;
  unsigned char bytes[20];
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
  // EVP_EncodeBlock also writes a terminating zero: 20 bytes become 28 characters plus that zero,
  // which fits in 32.
  unsigned char encoded[32] = {};
  int written = EVP_EncodeBlock(encoded, bytes, static_cast<int>(sizeof bytes));
  // The count leaves out the zero. As 20 is six groups of three and two bytes over, the text ends
  // in one "=", and the id is 27 characters long once that is cut.
  std::string id(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
  while (!id.empty() && id.back() == '=') id.pop_back();
  return id;
}

std::optional<StoreProfile> ProfileFromJson(const std::string& text) {
  // With exceptions switched off, broken text gives a discarded value, which is not an object and
  // so counts as no account.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  // The null default makes a missing openid fail the string test instead of throwing. Only the
  // open id is required; a missing name or avatar becomes empty.
  if (!json.is_object() || !json.value("openid", nlohmann::json()).is_string()) return std::nullopt;
  return StoreProfile{json["openid"], json.value("name", ""), json.value("avatar", "")};
}

std::optional<StoreProfile> AccountInFile() {
  FileText file = ReadRegularFile(AccountFile());
  return file.status == FileStatus::Opened ? ProfileFromJson(file.text) : std::nullopt;
}

// An account kept in the stored settings by an earlier version of the stand-in.
std::optional<StoreProfile> AccountInSettings() { return ProfileFromJson(PlayerPrefs::GetString(kAccountKey)); }

// Looks without creating anything. The file wins over the settings, so an old settings entry
// cannot hide the account in use.
std::optional<StoreProfile> StoredAccount() {
  if (auto kept = AccountInFile()) return kept;
  return AccountInSettings();
}

// The device's account: the one the data folder holds, else a new one, made once.
StoreProfile DeviceAccount() {
  if (auto kept = AccountInFile()) return *kept;
  // An account already stored stays as it is; the name setting only names a new one.
  StoreProfile account = AccountInSettings().value_or(
      StoreProfile{NewOpenId(), AppSettings::GetString("StoreLocalAccountName", "Player"), ""});
  std::string error;
  // A failure is logged but does not stop the sign-in: if the read below finds no file either, the
  // account in memory is returned. A newly made id would then be lost, and the next sign-in would
  // make another.
  if (CreateFileOnce(AccountFile(), account.ToJson(), error) == CreateOutcome::Failed)
    Debug::LogError("store sign-in: the account cannot be kept in the data folder: " + error);
  // Another process of this data folder may have made it first: its account is the one.
  return AccountInFile().value_or(account);
}

// Overwrites whatever account the file holds, unlike DeviceAccount, which keeps an existing one.
void ReplaceAccount(const StoreProfile& account) {
  std::string error;
  if (!ReplaceFile(AccountFile(), account.ToJson(), error))
    Debug::LogError("store sign-in: the account cannot be kept in the data folder: " + error);
}

std::optional<StoreAccessToken> CachedToken() {
  nlohmann::json json = nlohmann::json::parse(PlayerPrefs::GetString(kTokenKey), nullptr, false);
  // Erased or damaged settings therefore read as signed out, while a token without a kid is still
  // accepted.
  if (!json.is_object() || !json.value("token", nlohmann::json()).is_string()) return std::nullopt;
  return StoreAccessToken{json.value("kid", ""), json["token"]};
}

// Storing the token is what signs the account in. The fresh salt gives the same account a
// different token at each sign-in, and the new one replaces the old.
StoreAccessToken NewToken(const StoreProfile& account) {
  std::random_device random;
  std::string salt = std::to_string(random()) + std::to_string(random());
  StoreAccessToken token{Sha1Hex("kid" + salt).substr(0, 16), Sha1Hex(account.openId + salt)};
  PlayerPrefs::SetString(kTokenKey, nlohmann::json{{"kid", token.kid}, {"token", token.token}}.dump());
  return token;
}

// Logs at once but leaves the answer to the caller, so that a refused call still reports through
// its callback in a later frame.
bool Started(const char* call) {
  if (State().loginStarted) return true;
  Debug::LogError(std::string("store sign-in: ") + call + " before the service was started");
  return false;
}

}  // namespace

std::string StoreProfile::ToJson() const {
  return nlohmann::json{{"openid", openId}, {"name", name}, {"avatar", avatar}}.dump();
}

void StoreLogin::Init(const std::string& clientId) {
  Record("StoreLogin.Init(" + clientId + ")");
  // An empty client id leaves the service stopped, and stops one that was running.
  State().loginStarted = !clientId.empty();
  State().clientId = clientId;
}

void StoreLogin::GetAccessToken(std::function<void(StoreResult<StoreAccessToken>)> done) {
  Record("StoreLogin.GetAccessToken");
  // Taken at the time of the call, so an Init that follows before the answer does not help. The
  // token is read only when the answer runs, so a Logout in between makes it fail.
  bool started = Started("GetAccessToken");
  sdk::Later([started, done = std::move(done)] {
    std::optional<StoreAccessToken> token = started ? CachedToken() : std::nullopt;
    done(token ? StoreResult<StoreAccessToken>{true, *token, ""} : Failed<StoreAccessToken>("nobody is signed in"));
  });
}

void StoreLogin::Login(std::function<void(StoreResult<StoreAccessToken>)> done) {
  Record("StoreLogin.Login");
  bool started = Started("Login");
  sdk::Later([started, done = std::move(done)] {
    if (!started) return done(Failed<StoreAccessToken>("the sign-in service is not started"));
    // Cancel and Fail return before a token is made, so a token from an earlier sign-in stays
    // valid.
    switch (State().loginOutcome) {
      case StoreScript::LoginOutcome::Cancel: return done(Failed<StoreAccessToken>("the sign-in was cancelled"));
      case StoreScript::LoginOutcome::Fail: return done(Failed<StoreAccessToken>("the sign-in failed"));
      case StoreScript::LoginOutcome::Succeed: break;
    }
    // Account and token are both stored before done runs, so done can go straight on to
    // FetchProfile.
    done(StoreResult<StoreAccessToken>{true, NewToken(DeviceAccount()), ""});
  });
}

void StoreLogin::FetchProfile(std::function<void(StoreResult<StoreProfile>)> done) {
  Record("StoreLogin.FetchProfile");
  bool started = Started("FetchProfile");
  sdk::Later([started, done = std::move(done)] {
    if (!started || !CachedToken()) return done(Failed<StoreProfile>("nobody is signed in"));
    if (State().profileFails) return done(Failed<StoreProfile>("the profile could not be fetched"));
    // A token can outlast its account, for example when the account file is removed. That is
    // reported as a failure, because this call never makes an account.
    std::optional<StoreProfile> account = StoredAccount();
    done(account ? StoreResult<StoreProfile>{true, *account, ""} : Failed<StoreProfile>("the account is gone"));
  });
}

void StoreLogin::Logout() {
  Record("StoreLogin.Logout");
  PlayerPrefs::DeleteKey(kTokenKey);
}

void StoreSdk::Init(const StoreConfig& config) {
  Record("StoreSdk.Init(" + config.clientId + ")");
  // Missing values are only logged; the configuration is kept either way and can be read through
  // LastConfig.
  if (config.clientId.empty() || config.clientToken.empty())
    Debug::LogError("store SDK: started without its client id or client token");
  State().config = config;
}

void StoreSdk::SetAnalyticsUser(const std::string& openId) {
  Record("StoreSdk.SetAnalyticsUser(" + openId + ")");
  State().analyticsUser = openId;
}

void StoreSdk::SetAnalyticsUserName(const std::string& name) {
  Record("StoreSdk.SetAnalyticsUserName(" + name + ")");
  State().analyticsUserName = name;
}

void ComplianceKit::Init(const ComplianceConfig& config, ResultCallback onResult) {
  Record("ComplianceKit.Init(" + config.gameId + "," + (config.showSwitchAccount ? "true" : "false") + ")");
  State().complianceResult = std::move(onResult);
}

void ComplianceKit::Startup(const std::string& userId, bool isStoreUser) {
  Record("ComplianceKit.Startup(" + userId + "," + (isStoreUser ? "true" : "false") + ")");
  // The copy keeps a check under way tied to its callback, even if Init or Reset replaces the
  // stored one before the answer.
  ResultCallback callback = State().complianceResult;
  if (!callback) {
    Debug::LogError("compliance kit: a check before the kit was started");
    return;
  }
  // Result and message are fixed here, so scripting a new result affects later checks only. The
  // login outcome, by contrast, is read when the answer runs.
  int code = State().complianceCode;
  std::string message = State().complianceMessage;
  sdk::Later([callback, code, message] { callback(code, message); });
}

void ComplianceKit::Enter() { Record("ComplianceKit.Enter"); }

// Clears the process state, including the started flag and the compliance callback, and deletes
// the account file. The stored settings are not touched here. A file that does not exist is no
// error.
void StoreScript::Reset() {
  State() = {};
  std::error_code ignored;
  std::filesystem::remove(AccountFile(), ignored);
}
void StoreScript::SetLoginOutcome(LoginOutcome outcome) { State().loginOutcome = outcome; }
void StoreScript::SetProfileFails(bool fails) { State().profileFails = fails; }

void StoreScript::SetAccount(const StoreProfile& account, bool signedIn) {
  ReplaceAccount(account);
  // The token has to match the requested state both ways: without the delete, a token from an
  // earlier sign-in would leave the new account signed in.
  if (signedIn)
    NewToken(account);
  else
    PlayerPrefs::DeleteKey(kTokenKey);
}

void StoreScript::SetComplianceResult(int code, const std::string& message) {
  State().complianceCode = code;
  State().complianceMessage = message;
}

// Refers to the live record, which grows with later calls and is emptied by Reset; copy it to
// compare before and after.
const std::vector<std::string>& StoreScript::Calls() { return State().calls; }
const StoreConfig& StoreScript::LastConfig() { return State().config; }
const std::string& StoreScript::AnalyticsUser() { return State().analyticsUser; }
const std::string& StoreScript::AnalyticsUserName() { return State().analyticsUserName; }

}  // namespace engine
