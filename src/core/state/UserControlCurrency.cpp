// Magic-bottle changes: the refusals made before anything is sent, the signed
// request, and the common decoding of its reply.
#include <string>
#include <utility>

#include "config/TextConfig.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"

bool UserControl::DelCurrency(CallbackFun5 fun, int magicBottle) {
  if (magicBottle == 0) return false;
  if (magicBottle < 0 && static_cast<long long>(magicBottle) + UData.MagicBottle < 0) {
    ShowToast(TextType::InformationErrorTitle, TextType::Config149, 1);
    return false;
  }
  SendSignedRequest(RequestTemplates::FromSettings().DelCurrencyUrl, std::to_string(magicBottle), std::move(fun),
                    magicBottle);
  return true;
}

const UserInfo* UserControl::GetCurrency(bool ret, const std::string& str, bool flag) {
  const std::unique_ptr<RetInfo> reply = net::SetRetInfo(ret, str, m_Timestamp, UData);
  if (!reply) return nullptr;
  if (flag && reply->value > 0)
    ShowToast(TextType::InformationTitle, toolkit::Texts().GetText(TextType::Config138, reply->value), 2);
  return &UData;
}

bool UserControl::CallbackSubmitCheckMagicBottle(bool ret, const std::string& str, int magicBottle) {
  if (!GetCurrency(ret, str, true)) return false;
  if (magicBottle != 0) smallgames::ChangeMagicBottle(magicBottle);
  return true;
}

bool UserControl::RequestCurrency(int magicBottle, std::function<void(bool answered)> answered) {
  return DelCurrency(
      [answered = std::move(answered)](bool ret, const std::string& str, int change) {
        // The reply may arrive after the player state is gone.
        UserControl* user = Instance;
        const bool ok = user && user->CallbackSubmitCheckMagicBottle(ret, str, change);
        if (answered) answered(ok);
      },
      magicBottle);
}
