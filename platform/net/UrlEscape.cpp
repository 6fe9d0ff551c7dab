/*
 * Has libcurl percent-encode one value and copies the result into a std::string, reporting failure
 * by exception.
 */
#include "platform/net/UrlEscape.h"

#include <curl/curl.h>

#include <climits>
#include <new>
#include <stdexcept>

namespace engine {

std::string EscapeQueryValue(std::string_view value) {
  // Given length 0, libcurl would measure the text with strlen, but an empty view need not be
  // terminated.
  if (value.empty()) return {};
  if (value.size() > static_cast<std::size_t>(INT_MAX)) throw std::length_error("a query value too long to encode");
  // libcurl ignores the handle argument of its escape function.
  char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
  if (!escaped) throw std::bad_alloc();
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

}  // namespace engine
