/*
 * Sends the game server's GET and upload requests as coroutines that suspend until the reply and
 * then report through the caller's callback. A GET hands over the raw body or error text, while an
 * upload's reply is first sorted into an UploadOutcome.
 */
#include "core/net/ServerRequests.h"

#include <utility>

#include "core/net/ReplyRecords.h"
#include "core/state/ToolsJson.h"
#include "platform/net/WebRequest.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace net {

namespace {

constexpr float kErrorToastSeconds = 2;

UploadAnswer ReadUploadReply(const engine::HttpResult& result) {
  if (!result.success) return {UploadOutcome::Failed, result.error};
  // Uploads are answered in the RetInfo shape, of which just ret is used here; the clock and user
  // record stay untouched.
  const std::unique_ptr<RetInfo> reply = ToolsJson::JsonDecode<RetInfo>(result.body);
  if (!reply) return {UploadOutcome::Failed, "the reply does not read"};
  if (reply->ret == "OK") return {UploadOutcome::Stored, ""};
  if (reply->ret == "time_invalid") return {UploadOutcome::ClockRefused, reply->ret};
  if (reply->ret == "data_order_old") return {UploadOutcome::NewerCopy, reply->ret};
  return {UploadOutcome::Refused, reply->ret};
}

void ShowErrorToast(const std::string& error) {
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowInformation(TextType::InformationErrorTitle, error, kErrorToastSeconds);
}

}  // namespace

// The parameters are taken by value because the coroutine outlives the caller's expression;
// references could dangle once it suspends.
engine::Routine GetRequest(std::string url, CallbackFun5 fun, int value, FailureToast toast) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  engine::HttpResult result = co_await request.Send();
  if (result.success) {
    if (fun) fun(true, result.body, value);
    co_return;
  }
  // The callback runs before the toast, so whatever it changes in the UI is already done when the
  // tips view is looked up.
  if (fun) fun(false, result.error, value);
  if (toast == FailureToast::Show) ShowErrorToast(result.error);
}

engine::Routine Upload(std::string url, std::string data, std::function<void(const UploadAnswer&)> answered) {
  engine::WebRequest request = engine::WebRequest::PostForm(std::move(url), {{"myField", std::move(data)}});
  engine::HttpResult result = co_await request.Send();
  if (answered) answered(ReadUploadReply(result));
}

}  // namespace net
