// Magic-bottle changes: the refusals made before anything is sent, the request,
// and the common decoding of its reply.
//
// The signed request belongs to the game-server client. Until that client is part
// of the game, a change that passes the checks fails as a lost connection does:
// its handler hears (false, the error text, the change) in the next frame, after
// the error toast, and nothing is granted.
#include <string>
#include <utility>

#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "config/TextConfig.h"
#include "platform/json/JsonMembers.h"
#include "toolkit/Widgets.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// The reply of a user-record request, as far as a bottle change reads it.
struct CurrencyReply {
  std::string ret;
  int value = 0;
  int timestamp = 0;
  int dayOfYear = 0;
  UserInfo userInfo;
};

constexpr const char* kNoClient = "the game-server client is not available";

void Toast(TextType title, const std::string& text, float seconds) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(title, text, seconds);
}

engine::Routine FailInTransport(CallbackFun5 fun, int magicBottle) {
  co_await engine::NextFrame();
  Toast(TextType::InformationErrorTitle, kNoClient, 2);
  if (fun) fun(false, kNoClient, magicBottle);
}

}  // namespace

ENGINE_JSON_MEMBERS(UserInfo, ENGINE_JSON_FIELD(FirstStartTimer), ENGINE_JSON_FIELD(LastStartDay),
                    ENGINE_JSON_FIELD(AccumulatedDays), ENGINE_JSON_FIELD(MagicBottle),
                    ENGINE_JSON_FIELD(DailyRewardsCount), ENGINE_JSON_FIELD(DailyRewardsDay))
ENGINE_JSON_MEMBERS(CurrencyReply, ENGINE_JSON_FIELD(ret), ENGINE_JSON_FIELD(value), ENGINE_JSON_FIELD(timestamp),
                    ENGINE_JSON_FIELD(dayOfYear), ENGINE_JSON_FIELD(userInfo))

bool UserControl::DelCurrency(CallbackFun5 fun, int magicBottle) {
  if (magicBottle == 0) return false;
  if (magicBottle < 0 && magicBottle + UData.MagicBottle < 0) {
    Toast(TextType::InformationErrorTitle, toolkit::GetText(TextType::Config149), 1);
    return false;
  }
  StartCoroutine(FailInTransport(std::move(fun), magicBottle));
  return true;
}

const UserInfo* UserControl::GetCurrency(bool ret, const std::string& str, bool flag) {
  if (!ret) return nullptr;
  const std::unique_ptr<CurrencyReply> reply = ToolsJson::JsonDecode<CurrencyReply>(str);
  if (!reply) return nullptr;
  m_Timestamp.SetTime(reply->timestamp);
  m_Timestamp.DayOfYear = reply->dayOfYear;
  if (reply->ret != "OK") return nullptr;
  UData = reply->userInfo;
  if (flag && reply->value > 0)
    Toast(TextType::InformationTitle, toolkit::Texts().GetText(TextType::Config138, reply->value), 2);
  return &UData;
}
