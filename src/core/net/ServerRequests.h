#pragma once
// The two request routines of the game-server client, started by their caller
// (StartCoroutine) and living until the reply. Nothing is retried, and no request
// has a time-out of its own: the platform's default ends every one.

#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "toolkit/CallbackFun.h"

namespace net {

// Whether a failed GET also shows the platform's error text in an error toast (only
// where a UI root exists). The login scene's requests never show one.
enum class FailureToast { Show, None };

// GETs the address and answers fun(true, body, value) on success, otherwise
// fun(false, error text, value) and then the toast. fun may be empty.
engine::Routine GetRequest(std::string url, CallbackFun5 fun, int value, FailureToast toast);

// What the server made of a save upload.
enum class UploadOutcome {
  Stored,        // "OK": the server holds it
  Failed,        // no reply (transport, HTTP error, time-out) or one that does not read
  ClockRefused,  // "time_invalid": the request's time lies outside the server's window
  NewerCopy,     // "data_order_old": the server holds a copy of a higher DataOrder
  Refused,       // any other ret
};

struct UploadAnswer {
  UploadOutcome outcome = UploadOutcome::Failed;
  // The transport's error text or the refusal's ret; empty for Stored.
  std::string why;
};

// POSTs data as the single form field "myField" and hands answered what the reply
// says (answered may be empty).
engine::Routine Upload(std::string url, std::string data, std::function<void(const UploadAnswer&)> answered);

}  // namespace net
