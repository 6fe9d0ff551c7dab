#pragma once
// The store SDK's stand-in: the sign-in service (cached token, interactive sign-in,
// profile, sign-out), the SDK start-up with its analytics user, and the
// age-compliance kit. Its calls answer in a later frame, as the real SDK's
// continuations do. The analytics sink itself is Analytics.h.
//
// The device's store account is local: the first interactive sign-in in a data folder
// makes it, with a random open id, named by the app setting "StoreLocalAccountName",
// and keeps it in a file of that folder (store-account.json), apart from the stored
// settings: every data folder is a player of its own, and signing in again after the
// stored settings were erased finds the same player. An account an earlier version
// kept in the stored settings stays the folder's as it is. The cached token is a
// stored value that sign-out removes. Tests script the outcomes (StoreScript).

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class StoreRegion { MainlandChina, Global };

struct StoreAnalyticsConfig {
  bool enabled = false;
  std::string channel;
  std::string gameVersion;
  bool advertiserIdCollection = false;
  std::string properties;  // extra properties as JSON text; empty: none
};

struct StoreConfig {
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  StoreRegion region = StoreRegion::MainlandChina;
  StoreAnalyticsConfig analytics;
};

struct StoreAccessToken {
  std::string kid;
  std::string token;
};

struct StoreProfile {
  std::string openId;
  std::string name;
  std::string avatar;
  // The profile as the SDK writes it: {"openid": ..., "name": ..., "avatar": ...}.
  std::string ToJson() const;
};

template <class T>
struct StoreResult {
  bool ok = false;
  T value{};
  std::string error;  // why it failed
};

struct StoreLogin {
  // Starts the sign-in service; the other calls fail until it has started.
  static void Init(const std::string& clientId);
  // The cached token of the last sign-in; fails when nobody is signed in.
  static void GetAccessToken(std::function<void(StoreResult<StoreAccessToken>)> done);
  // Signs the device's account in (making the account on first use).
  static void Login(std::function<void(StoreResult<StoreAccessToken>)> done);
  // The signed-in account's profile; fails when nobody is signed in.
  static void FetchProfile(std::function<void(StoreResult<StoreProfile>)> done);
  // Forgets the cached token; the account stays.
  static void Logout();
};

struct StoreSdk {
  static void Init(const StoreConfig& config);
  static void SetAnalyticsUser(const std::string& openId);
  static void SetAnalyticsUserName(const std::string& name);
};

struct ComplianceConfig {
  std::string gameId;
  bool showSwitchAccount = true;
};

struct ComplianceKit {
  // The result code of a check that allows play.
  static constexpr int kPlayAllowed = 500;
  using ResultCallback = std::function<void(int code, const std::string& message)>;

  static void Init(const ComplianceConfig& config, ResultCallback onResult);
  // Checks a user; the result reaches the callback given to Init in a later frame.
  static void Startup(const std::string& userId, bool isStoreUser);
  // Play starts.
  static void Enter();
};

// What tests script and read back. Reset before each test that uses the store.
struct StoreScript {
  enum class LoginOutcome { Succeed, Cancel, Fail };
  static void Reset();
  static void SetLoginOutcome(LoginOutcome outcome);
  static void SetProfileFails(bool fails);
  // Makes this the device's account (replacing a stored one), signed in (with a
  // cached token) or not. Reset also forgets the device's account.
  static void SetAccount(const StoreProfile& account, bool signedIn);
  static void SetComplianceResult(int code, const std::string& message);
  // Every call into the store, in order, with its arguments: "ComplianceKit.Startup(id,true)".
  static const std::vector<std::string>& Calls();
  static const StoreConfig& LastConfig();
  static const std::string& AnalyticsUser();
  static const std::string& AnalyticsUserName();
};

}  // namespace engine
