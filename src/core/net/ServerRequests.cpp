#include "core/net/ServerRequests.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/net/WebRequest.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace net {

namespace {

constexpr float kErrorToastSeconds = 2;

void ShowErrorToast(const std::string& error) {
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowInformation(TextType::InformationErrorTitle, error, kErrorToastSeconds);
}

}  // namespace

engine::Routine GetRequest(std::string url, CallbackFun5 fun, int value, FailureToast toast) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  engine::HttpResult result = co_await request.Send();
  if (result.success) {
    if (fun) fun(true, result.body, value);
    co_return;
  }
  if (fun) fun(false, result.error, value);
  if (toast == FailureToast::Show) ShowErrorToast(result.error);
}

engine::Routine Upload(std::string url, std::string data, bool flag) {
  engine::WebRequest request = engine::WebRequest::PostForm(std::move(url), {{"myField", std::move(data)}});
  engine::HttpResult result = co_await request.Send();
  if (result.success && !flag) engine::Application::Quit();
}

}  // namespace net
