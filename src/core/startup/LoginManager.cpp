/*
 * Runs the login as a chain of asynchronous steps: time request, version check, SDK start,
 * sign-in, profile, compliance check and finally the load of "StartGame". Each step is started by
 * the answer to the one before, and a failed answer ends the chain with the scene still on screen.
 * The update panel and the sign-in button are the points where the chain waits for the player.
 * Store callbacks hold a handle to the manager and do nothing once it is gone.
 */
#include "core/startup/LoginManager.h"

#include <functional>
#include <utility>

#include "core/net/AppInfo.h"
#include "core/net/ServerReplies.h"
#include "core/net/ServerRequests.h"
#include "core/net/VersionCheck.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoginState.h"
#include "core/state/UserControl.h"
#include "platform/base/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/StoreSdk.h"
#include "toolkit/ToolsManager.h"

LoginManager* LoginManager::Instance = nullptr;

namespace {

// The store's name: the analytics channel and what "LoginState" holds after a sign-in.
constexpr const char* kStoreChannel = startup::kLoginStateSignedIn;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  // An empty handle is skipped, so a scene object that is not there does no harm.
  if (object) object->SetActive(shown);
}

engine::StoreConfig StoreConfiguration(const std::string& clientId) {
  engine::StoreConfig config;
  config.clientId = clientId;
  config.clientToken = engine::AppSettings::GetString("StoreClientToken");
  config.serverUrl = engine::AppSettings::GetString("StoreServerUrl");
  config.region = engine::StoreRegion::MainlandChina;
  // The channel shares its constant with the saved login state, so changing that text changes
  // both.
  config.analytics = {.enabled = true,
                      .channel = kStoreChannel,
                      .gameVersion = engine::Application::version(),
                      .advertiserIdCollection = true,
                      .properties = ""};
  return config;
}

}  // namespace

void LoginManager::Awake() {
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  // Read here because Init passes it to the sign-in service, the SDK and the compliance kit.
  gameIdentifier = engine::AppSettings::GetString("StoreClientId");
  SetShown(m_ButtonPlay, false);
  SetShown(m_ButtonQuit, false);
}

void LoginManager::Start() {
  // The panel may be absent; both lookups then pass a null button.
  engine::GameObject* panel = m_UpdateVersion.get();
  ToolsManager::OnClickAddListener(
      panel ? panel->FindChild("ButtonPlay1") : nullptr, [this] { Init(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(
      panel ? panel->FindChild("ButtonPlay2") : nullptr, [this] { UpdataGame(); }, AudioClipType::DefaultButton);
  GetTimestamp();
}

void LoginManager::OnDestroy() {
  // Another manager's Awake may have replaced Instance already, and that one must not be cleared.
  if (Instance == this) Instance = nullptr;
}

// Runs again after a sign-out, so it must stand being repeated. It first drops the earlier
// compliance result, so play has to be allowed anew.
void LoginManager::Init() {
  ToolsManager::OnClickAddListener(
      m_ButtonQuit.get(), [this] { OnLogoutClicked(); }, AudioClipType::DefaultButton);
  IsAntiAddictionUIKit = false;
  engine::StoreLogin::Init(gameIdentifier);
  engine::StoreSdk::Init(StoreConfiguration(gameIdentifier));
  engine::Handle<LoginManager> self = engine::MakeHandle(this);
  // The kit gets its callback before CheckLogin, because a cached sign-in can lead straight on to
  // the compliance check.
  engine::ComplianceKit::Init({.gameId = gameIdentifier, .showSwitchAccount = false},
                              [self](int code, const std::string& message) {
                                if (LoginManager* login = self.get()) login->OnComplianceResult(code, message);
                              });
  CheckLogin();
}

void LoginManager::CheckLogin() {
  ToolsManager::OnClickAddListener(
      m_ButtonPlay.get(), TextType::WPText1, [this] { OnLoginClicked(); }, AudioClipType::DefaultButton);
  SetShown(m_ButtonPlay, true);
  SetShown(m_ButtonQuit, false);
  // Without a cached sign-in the button waits for the player.
  auto waitForTap = [](LoginManager& login) { SetShown(login.m_UpdateVersion, false); };
  engine::Handle<LoginManager> self = engine::MakeHandle(this);
  // With a cached token the chain goes on to "StartGame" without a tap, provided the profile
  // arrives and compliance allows play. A missing token or a failed profile hides the update panel
  // and leaves the sign-in button to the player.
  engine::StoreLogin::GetAccessToken([self, waitForTap](const engine::StoreResult<engine::StoreAccessToken>& token) {
    LoginManager* login = self.get();
    if (!login) return;
    if (!token.ok) return waitForTap(*login);
    login->FetchProfile(&LoginManager::OnSignedIn, waitForTap);
  });
}

void LoginManager::OnLoginClicked() {
  engine::Handle<LoginManager> self = engine::MakeHandle(this);
  engine::StoreLogin::Login([self](const engine::StoreResult<engine::StoreAccessToken>& token) {
    LoginManager* login = self.get();
    if (!login || !token.ok) return;  // the button stays for another try
    // No failure handler is needed: the sign-in button is still shown, so the player can tap
    // again.
    login->FetchProfile(&LoginManager::OnSignedIn, {});
  });
}

void LoginManager::OnLogoutClicked() {
  // Signing out comes before Init, which asks for the cached token again through CheckLogin.
  engine::StoreLogin::Logout();
  engine::PlayerPrefs::SetString(startup::kLoginStateKey, "");
  Init();
}

void LoginManager::OnStartClicked() {
  engine::ComplianceKit::Enter();
  ToolsManager::LoadScene(startup::kStartGameScene);
}

void LoginManager::CheckAntiAddictionUIKit() {
  // The profile is fetched afresh because OpenID holds the converted id: an open id "ab/c" is
  // stored there as "ab1c", which the kit must not get. If the fetch fails, the check does not
  // start and the login scene stays.
  FetchProfile(
      [](LoginManager&, const engine::StoreProfile& profile) {
        // The kit gets the open id as the store gives it.
        engine::ComplianceKit::Startup(profile.openId, true);
      },
      {});
}

void LoginManager::UpdataGame() { Init(); }

void LoginManager::GetTimestamp() {
  StartCoroutine(GetRequest(
      AppInfo::TimeRequestUrl(),
      [this](bool ret, const std::string& str, int value) { CallGetTimestamp(ret, str, value); }, 0));
}

void LoginManager::CallGetTimestamp(bool ret, const std::string& str, int /*value*/) {
  // A failed or unreadable reply leaves the scene without buttons.
  if (!ret || !net::ApplyTimeReply(m_Timestamp, str)) return;
  if (net::IsServerVersionNewer(m_Timestamp.Version, engine::Application::version())) {
    // Init is not called on this path; the store services start when one of the panel's buttons is
    // pressed.
    SetShown(m_UpdateVersion, true);  // either of its buttons goes on
    return;
  }
  SetShown(m_UpdateVersion, false);
  Init();
}

engine::Routine LoginManager::GetRequest(std::string url, CallbackFun5 fun, int value) {
  return net::GetRequest(std::move(url), std::move(fun), value, net::FailureToast::None);
}

// The callbacks are moved into the store's callback because the answer may come after this method
// has returned. They receive the manager as an argument, so they need not capture it. onSuccess is
// called unchecked and must not be empty.
void LoginManager::FetchProfile(std::function<void(LoginManager&, const engine::StoreProfile&)> onSuccess,
                                std::function<void(LoginManager&)> onFailure) {
  engine::Handle<LoginManager> self = engine::MakeHandle(this);
  engine::StoreLogin::FetchProfile([self, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                                       const engine::StoreResult<engine::StoreProfile>& profile) {
    LoginManager* login = self.get();
    if (!login) return;
    if (profile.ok)
      onSuccess(*login, profile.value);
    else if (onFailure)
      onFailure(*login);
  });
}

void LoginManager::OnSignedIn(const engine::StoreProfile& profile) {
  engine::StoreSdk::SetAnalyticsUser(profile.openId);
  engine::StoreSdk::SetAnalyticsUserName(profile.name);
  Profile = profile.ToJson();
  // Set before the compliance check starts, since its answer can load "StartGame", and the server
  // id has to be ready by then.
  OpenID = UserControl::ServerPlayerId(profile.openId);
  CheckAntiAddictionUIKit();
}

void LoginManager::OnComplianceResult(int code, const std::string& /*message*/) {
  // Any other code leaves the login scene on screen.
  if (code != engine::ComplianceKit::kPlayAllowed) return;
  IsAntiAddictionUIKit = true;
  OnStartClicked();
  // Written once compliance has allowed play, so a sign-in that stops before that does not set the
  // saved state.
  engine::PlayerPrefs::SetString(startup::kLoginStateKey, startup::kLoginStateSignedIn);
}
