// Magic-bottle changes: the refusals made before anything is sent, the signed
// "delcurrency" request, and the common decoding of its reply.
#include <string>
#include <utility>

#include "config/TextConfig.h"
#include "core/net/PlayerRequests.h"
#include "core/net/ReplyRecords.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/net/ServerRequests.h"
#include "core/state/UserControl.h"
#include "toolkit/Widgets.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// Without a current tips view the message is dropped.
void Toast(TextType title, const std::string& text, float seconds) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(title, text, seconds);
}

}  // namespace

// A negative amount spends bottles and a positive one adds them. True means only that the request
// was started; the outcome reaches fun.
bool UserControl::DelCurrency(CallbackFun5 fun, int magicBottle) {
  if (magicBottle == 0) return false;
  // Spending down to exactly 0 is allowed: with 3 bottles, -3 is sent and -5 is refused with a
  // toast.
  if (magicBottle < 0 && magicBottle + UData.MagicBottle < 0) {
    Toast(TextType::InformationErrorTitle, toolkit::GetText(TextType::Config149), 1);
    return false;
  }
  const std::string url =
      net::GetUrl(*this, RequestTemplates::FromSettings().DelCurrencyUrl, std::to_string(magicBottle));
  StartCoroutine(net::GetRequest(url, std::move(fun), magicBottle, net::FailureToast::Show));
  return true;
}

// A null result tells the caller that the reply was not accepted. The flag only controls the
// toast, which is shown for gains and not for spending.
std::unique_ptr<RetInfo> UserControl::GetCurrency(bool ret, const std::string& str, bool flag) {
  std::unique_ptr<RetInfo> reply = net::SetRetInfo(ret, str, m_Timestamp, UData);
  if (reply && flag && reply->value > 0)
    Toast(TextType::InformationTitle, toolkit::Texts().GetText(TextType::Config138, reply->value), 2);
  return reply;
}
