#pragma once
// The two request routines of the game-server client, started by their caller
// (StartCoroutine) and living until the reply. Nothing is retried, and no request
// has a time-out of its own: the platform's default ends every one.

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

// POSTs data as the single form field "myField". A success with flag false quits the
// app; nothing else follows from the reply, which is not read.
engine::Routine Upload(std::string url, std::string data, bool flag);

}  // namespace net
