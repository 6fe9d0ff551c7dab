#pragma once
// The transfers behind web requests, driven by one libcurl multi handle that the
// network service polls once per frame on the main thread. Only platform/net
// includes this.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpResult.h"

namespace engine::net {

struct TransferSetup {
  std::string url;
  bool post = false;
  std::string postBody;  // sent as application/x-www-form-urlencoded
  long timeoutMs = 0;
  std::size_t maxReplyBytes = 0;
};

class HttpTransfer {
 public:
  explicit HttpTransfer(TransferSetup setup);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  TransferSetup& setup() { return setup_; }
  // Hands the transfer to the multi handle; later calls do nothing.
  void Start();
  // Stops an unfinished transfer; it then counts as failed with the given text.
  void Abort(const std::string& why);

  // Called by the poll when libcurl reports the transfer finished with this code.
  void Finish(int curlCode);

  bool done() const { return done_; }
  const HttpResult& result() const { return result_; }

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  void Configure();

  TransferSetup setup_;
  void* easy_ = nullptr;  // CURL*, kept out of this header
  bool started_ = false;
  bool done_ = false;
  bool tooLarge_ = false;
  std::string statusLine_;
  std::string errorBuffer_;
  HttpResult result_;
};

}  // namespace engine::net
