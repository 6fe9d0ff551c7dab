// The account erase: the server removes the player's record and save. The app
// waits for its answer (the request ends by its time-out at the latest): only
// after an "OK" are the stored settings deleted and the app quit. A failure is
// shown, and the game state that the erase replaced comes back, so that the
// uploads the erase state refuses work again.
#include <string>

#include "core/net/ReplyRecords.h"
#include "core/net/RequestTemplates.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "ui/Toasts.h"

namespace {

constexpr float kFailureToastSeconds = 2;

bool Erased(bool ret, const std::string& str) {
  if (!ret) return false;
  const std::unique_ptr<RetInfo> reply = ToolsJson::JsonDecode<RetInfo>(str);
  return reply && reply->ret == "OK";
}

}  // namespace

void UserControl::ClearUser(GameState previous) {
  // An erase is on its way already.
  if (previous == GameState::DelReStartGame) return;
  SendSignedRequest(
      RequestTemplates::FromSettings().ClearUserUrl, "0",
      [previous](bool ret, const std::string& str, int /*value*/) {
        if (Erased(ret, str)) {
          engine::PlayerPrefs::DeleteAll();
          engine::Application::Quit();
          return;
        }
        // A failed transport has shown its own toast.
        if (ret) ShowToast(TextType::InformationErrorTitle, TextType::WPText152, kFailureToastSeconds);
        UserControl* user = Instance;
        if (user && user->SData && user->SData->IsGameState == GameState::DelReStartGame)
          user->SData->IsGameState = previous;
      },
      0);
}
