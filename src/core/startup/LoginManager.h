#pragma once
// The "Login" scene's controller: it asks the server for the time and the current
// version (offering the update panel when the server's is newer), starts the store
// SDK, signs the player in (from the cached token or by the sign-in button), runs
// the age-compliance check and, when that allows play, loads "StartGame". It
// survives later scene loads and serves the player's server id (OpenID) for the
// rest of the run.

#include <string>

#include "core/net/Timestamp.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "toolkit/CallbackFun.h"

namespace engine {
struct StoreProfile;
}

class LoginManager : public engine::Component {
 public:
  static LoginManager* Instance;

  // Publishes Instance, survives scene loads and hides both buttons.
  void Awake() override;
  // Binds the update panel's buttons and sends the time request.
  void Start() override;
  void OnDestroy() override;

  // Starts the sign-in service, the SDK and the age-compliance kit, then CheckLogin.
  void Init();
  // Shows the sign-in button and tries the cached sign-in.
  void CheckLogin();
  void OnLoginClicked();
  // Signs out of the store, clears "LoginState" and starts over with Init.
  void OnLogoutClicked();
  // Tells the kit that play starts and loads "StartGame".
  void OnStartClicked();
  // Fetches the profile again and runs the age-compliance check for its open id.
  void CheckAntiAddictionUIKit();
  // The update panel's update button: goes on as the other one does.
  void UpdataGame();

  // The unsigned time request, answered by CallGetTimestamp.
  void GetTimestamp();
  void CallGetTimestamp(bool ret, const std::string& str, int value);
  // A GET routine for the caller to start; it never shows a toast.
  engine::Routine GetRequest(std::string url, CallbackFun5 fun, int value);

  // Scene objects: the sign-in button (its child "Text" carries the label), the
  // sign-out button and the update panel (children "ButtonPlay1", "ButtonPlay2").
  engine::Handle<engine::GameObject> m_ButtonPlay;
  engine::Handle<engine::GameObject> m_ButtonQuit;
  engine::Handle<engine::GameObject> m_UpdateVersion;

  // The app's client id at the store.
  std::string gameIdentifier;
  // The age-compliance kit has allowed play in this run.
  bool IsAntiAddictionUIKit = false;
  // The signed-in player's store profile as the SDK writes it (JSON text).
  std::string Profile;
  // The player's id at the game server: the profile's open id with "/" made "1".
  std::string OpenID;
  // The login scene's own server clock.
  Timestamp m_Timestamp;

 private:
  // Fetches the signed-in profile; onFailure may be empty.
  void FetchProfile(std::function<void(LoginManager&, const engine::StoreProfile&)> onSuccess,
                    std::function<void(LoginManager&)> onFailure);
  void OnSignedIn(const engine::StoreProfile& profile);
  void OnComplianceResult(int code, const std::string& message);
};
