/*
 * Builds GET and form POST requests on top of HttpTransfer. Each factory fills a setup with limits
 * from the app settings, a POST adds its encoded body, and the setup moves into a transfer held by
 * shared pointer. Send starts that transfer and hands the same pointer to the awaiter.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/AppSettings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/UrlEscape.h"

namespace engine {

namespace {

// Used when the app settings lack the keys (tools and tests that load none).
constexpr long long kDefaultTimeoutSeconds = 15;
constexpr long long kDefaultMaxReplyBytes = 16LL * 1024 * 1024;

net::TransferSetup DefaultSetup(std::string url) {
  net::TransferSetup setup;
  setup.url = std::move(url);
  long long seconds = AppSettings::GetInt("HttpTimeoutSeconds", kDefaultTimeoutSeconds);
  long long bytes = AppSettings::GetInt("HttpMaxReplyBytes", kDefaultMaxReplyBytes);
  // A setting of zero or less falls back to the default as a missing one does; 15 seconds become
  // 15000 ms.
  setup.timeoutMs = static_cast<long>((seconds > 0 ? seconds : kDefaultTimeoutSeconds) * 1000);
  setup.maxReplyBytes = static_cast<std::size_t>(bytes > 0 ? bytes : kDefaultMaxReplyBytes);
  return setup;
}

std::string EncodeForm(const std::vector<FormField>& fields) {
  std::string body;
  for (const FormField& field : fields) {
    // Even a field with empty name and value leaves a "=" behind, so an empty body marks the first
    // field only. Fields a="1" and b="x y" give a=1&b=x%20y.
    if (!body.empty()) body += '&';
    body += EscapeQueryValue(field.name);
    body += '=';
    body += EscapeQueryValue(field.value);
  }
  return body;
}

}  // namespace

WebRequest::WebRequest(std::shared_ptr<net::HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;  // the transfer's own destructor cancels it

WebRequest WebRequest::Get(std::string url) {
  return WebRequest(std::make_shared<net::HttpTransfer>(DefaultSetup(std::move(url))));
}

WebRequest WebRequest::PostForm(std::string url, const std::vector<FormField>& fields) {
  net::TransferSetup setup = DefaultSetup(std::move(url));
  setup.post = true;
  setup.postBody = EncodeForm(fields);
  return WebRequest(std::make_shared<net::HttpTransfer>(std::move(setup)));
}

void WebRequest::SetTimeout(double seconds) {
  // Zero, negative, NaN and infinite values leave the earlier time-out in place. A tiny one such
  // as 0.0004 s rounds to 0 ms and is raised to 1.
  if (seconds > 0 && std::isfinite(seconds)) transfer_->setup().timeoutMs = std::max(1L, std::lround(seconds * 1000));
}

net::HttpAwaiter WebRequest::Send() {
  transfer_->Start();
  // The awaiter shares ownership, so the transfer outlives this WebRequest while a routine still
  // waits on it.
  return net::HttpAwaiter{transfer_};
}

bool WebRequest::isDone() const { return transfer_->done(); }
const HttpResult& WebRequest::result() const { return transfer_->result(); }

}  // namespace engine
