/*
 * Runs HTTP and HTTPS requests without blocking, through one libcurl multi handle shared by the
 * process. Start creates and configures an easy handle and adds it to Multi, whose map leads from
 * the handle back to its transfer. Poll lets libcurl move the data, which arrives through OnHeader
 * and OnBody, and ends completed transfers with Finish; Abort ends one early. Both set done_ and
 * leave the outcome in result_. The map holds plain pointers, so a transfer takes itself out when
 * it is destroyed.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <stdexcept>
#include <unordered_map>

#include "platform/engine/ServiceRunner.h"

namespace engine::net {

namespace {

// The one multi handle of the process and the transfers it drives.
class Multi {
 public:
  static Multi& Get() {
    static Multi multi;
    return multi;
  }

  bool Add(CURL* easy, HttpTransfer* transfer) {
    if (curl_multi_add_handle(handle_, easy) != CURLM_OK) return false;
    active_[easy] = transfer;
    ServiceRunner::Ensure("WebRequests", [] { Get().Poll(); }, [] { Get().AbortAll(); });
    return true;
  }

  void Remove(CURL* easy) {
    // Only a handle still in the map is detached, so the destructor can call this again after Poll
    // or Abort already did.
    if (active_.erase(easy)) curl_multi_remove_handle(handle_, easy);
  }

  // Moves every transfer on and finishes those that completed; never blocks.
  void Poll() {
    if (active_.empty()) return;
    int running = 0;
    // The header and body callbacks of the transfers run inside this call.
    curl_multi_perform(handle_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto it = active_.find(message->easy_handle);
      if (it == active_.end()) continue;
      HttpTransfer* transfer = it->second;
      Remove(message->easy_handle);
      transfer->Finish(message->data.result);
    }
  }

  void AbortAll() {
    // Abort erases its entry through Remove, which would break a loop over active_ itself, hence
    // the copy.
    auto active = active_;
    for (auto& [easy, transfer] : active) transfer->Abort("the request was cancelled");
  }

 private:
  Multi() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl did not start");
    handle_ = curl_multi_init();
    if (!handle_) throw std::runtime_error("libcurl did not start");
  }
  ~Multi() {
    for (auto& [easy, transfer] : active_) curl_multi_remove_handle(handle_, easy);
    curl_multi_cleanup(handle_);
  }

  CURLM* handle_ = nullptr;
  std::unordered_map<CURL*, HttpTransfer*> active_;
};

CURL* Easy(void* p) { return static_cast<CURL*>(p); }

}  // namespace

HttpTransfer::HttpTransfer(TransferSetup setup) : setup_(std::move(setup)), errorBuffer_(CURL_ERROR_SIZE, '\0') {}

HttpTransfer::~HttpTransfer() {
  if (!easy_) return;
  // libcurl wants an easy handle out of its multi handle before it is cleaned up.
  Multi::Get().Remove(Easy(easy_));
  curl_easy_cleanup(Easy(easy_));
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  std::size_t bytes = size * count;
  // With a cap of 1000 and 900 bytes held, 100 more fit and 101 are refused. tooLarge_ lets Finish
  // tell this from other write errors.
  if (t->result_.body.size() + bytes > t->setup_.maxReplyBytes) {
    t->tooLarge_ = true;
    return 0;  // fails the transfer at once: a hostile server cannot fill the memory
  }
  t->result_.body.append(data, bytes);
  return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  // Each response (after a redirect or an interim 100) starts with its status line.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // After a redirect the later status line replaces the earlier one, and the body gathered so
    // far is dropped.
    t->statusLine_ = line;
    t->result_.body.clear();
  }
  return bytes;
}

void HttpTransfer::Configure() {
  CURL* e = Easy(easy_);
  curl_easy_setopt(e, CURLOPT_URL, setup_.url.c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, setup_.timeoutMs);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  // Refuses a reply by its declared length; OnBody counts the bytes of replies that declare none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(setup_.maxReplyBytes));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_.data());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  if (setup_.post) {
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(setup_.postBody.size()));
    // libcurl keeps this pointer without copying the data, so postBody must stay unchanged until
    // the transfer ends. The size set above lets the body contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, setup_.postBody.c_str());
  }
}

void HttpTransfer::Start() {
  if (started_) return;
  started_ = true;
  easy_ = curl_easy_init();
  if (!easy_) {
    Abort("the network layer could not create a request");
    return;
  }
  Configure();
  try {
    if (!Multi::Get().Add(Easy(easy_), this)) Abort("the network layer refused the request");
  } catch (const std::exception& e) {  // libcurl could not start
    Abort(e.what());
  }
}

void HttpTransfer::Abort(const std::string& why) {
  if (done_) return;
  // Detached first, so that a later Poll cannot finish the transfer and overwrite this result.
  if (easy_) Multi::Get().Remove(Easy(easy_));
  done_ = true;
  result_ = {};
  result_.error = why;
}

void HttpTransfer::Finish(int curlCode) {
  done_ = true;
  auto code = static_cast<CURLcode>(curlCode);
  if (code == CURLE_OK) {
    curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &result_.status);
    // To libcurl a 404 is a completed transfer, so success is decided here by the status; the body
    // of an error reply is kept.
    result_.success = result_.status < 400;
    if (!result_.success)
      result_.error = statusLine_.empty() ? "HTTP error " + std::to_string(result_.status) : statusLine_;
    return;
  }
  result_.success = false;
  result_.body.clear();
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    result_.error = "the reply is larger than " + std::to_string(setup_.maxReplyBytes) + " bytes";
    return;
  }
  curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &result_.status);
  // c_str stops at the first zero byte. Copying the whole fixed-size buffer would never give an
  // empty text, and the general message below would not be used.
  result_.error = errorBuffer_.c_str();
  if (result_.error.empty()) result_.error = curl_easy_strerror(code);
}

bool TransferDone(const HttpTransfer& transfer) { return transfer.done(); }
const HttpResult& TransferResult(const HttpTransfer& transfer) { return transfer.result(); }

}  // namespace engine::net
