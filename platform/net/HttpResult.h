#pragma once
// What a finished web request reports.

#include <string>

namespace engine {

struct HttpResult {
  // The transfer completed and the server answered with a status below 400.
  bool success = false;
  // The server's HTTP status; 0 when no reply arrived.
  long status = 0;
  // The reply body, also of an error status; empty when the transfer failed or the
  // reply was larger than the cap.
  std::string body;
  // Empty on success; otherwise the transport's error text, or the status line of an
  // error status ("HTTP/1.1 500 Internal Server Error").
  std::string error;
};

}  // namespace engine
