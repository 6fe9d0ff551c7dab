/*
 * Decides whether a text is an absolute http or https address by letting libcurl parse it and then
 * checking the parts. Raw bytes are screened first, then scheme and host are read back from the
 * parsed handle. The two deleters free what libcurl allocated on every return path.
 */
#include "platform/net/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct PartDeleter {
  void operator()(char* part) const { curl_free(part); }
};

std::unique_ptr<char, PartDeleter> Part(CURLU* url, CURLUPart which) {
  char* part = nullptr;
  if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return nullptr;
  return std::unique_ptr<char, PartDeleter>(part);
}

bool HasControlOrSpace(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  // The screening also refuses an embedded zero byte, at which c_str() below would otherwise cut
  // the text short.
  if (url.empty() || HasControlOrSpace(url)) return false;
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  // No default scheme: a text without one is not an absolute address.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  const auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
  const auto host = Part(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || *host.get() == '\0') return false;
  std::string name(scheme.get());
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name == "http" || name == "https";
}

}  // namespace engine
