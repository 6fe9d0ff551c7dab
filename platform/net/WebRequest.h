#pragma once
// Web requests awaited by routines: GET and URL-encoded form POST over HTTP(S).
//
//   engine::Routine Fetch(std::string url) {
//     auto request = engine::WebRequest::Get(url);
//     engine::HttpResult result = co_await request.Send();
//     if (result.success) ... result.body ... else ... result.error ...
//   }
//
// The transfer runs while the engine runs frames; its routine resumes in the frame in
// which it completes (at the earliest the next frame). Every request ends: the
// default time-out comes from the app setting "HttpTimeoutSeconds", and a reply body
// larger than "HttpMaxReplyBytes" fails the request. Dropping an unfinished request
// (as a stopped routine does) cancels its transfer; so does an engine reset.

#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/net/HttpResult.h"

namespace engine {

namespace net {
class HttpTransfer;
bool TransferDone(const HttpTransfer& transfer);
const HttpResult& TransferResult(const HttpTransfer& transfer);

struct HttpAwaiter {
  std::shared_ptr<HttpTransfer> transfer;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type>) {
    detail::SetWait(RoutineWait::Kind::Until, 0, [t = transfer] { return TransferDone(*t); });
  }
  HttpResult await_resume() const { return TransferResult(*transfer); }
};
}  // namespace net

struct FormField {
  std::string name;
  std::string value;
};

class WebRequest {
 public:
  static WebRequest Get(std::string url);
  // A POST whose body is the fields, names and values percent-encoded, joined by "&".
  static WebRequest PostForm(std::string url, const std::vector<FormField>& fields);

  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  // Replaces the default time-out of this request; only before Send.
  void SetTimeout(double seconds);
  // Starts the transfer (the first call) and gives what a routine awaits.
  net::HttpAwaiter Send();
  bool isDone() const;
  // The outcome once done; before that, an unsuccessful result with no text.
  const HttpResult& result() const;

 private:
  explicit WebRequest(std::shared_ptr<net::HttpTransfer> transfer);
  std::shared_ptr<net::HttpTransfer> transfer_;
};

}  // namespace engine
