/*
 * Converts UTF-8 text to a named encoding with iconv, piece by piece through a fixed buffer, and
 * gives either the whole result or none.
 */
#include "platform/crypto/TextEncoding.h"

#include <iconv.h>

#include <cerrno>

namespace engine {

std::optional<std::string> EncodeText(std::string_view utf8, const std::string& encoding) {
  iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char* in = const_cast<char*>(utf8.data());  // iconv's interface is not const-correct; it only reads
  std::size_t inLeft = utf8.size();
  char buffer[1024];
  bool ok = true;
  // A final call with no input flushes stateful encodings.
  for (bool flushing = false;;) {
    char* next = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = flushing ? iconv(converter, nullptr, nullptr, &next, &outLeft)
                                        : iconv(converter, &in, &inLeft, &next, &outLeft);
    out.append(buffer, static_cast<std::size_t>(next - buffer));
    if (result == static_cast<std::size_t>(-1)) {
      // The buffer is full, not the text wrong: iconv has moved in and inLeft past what it
      // converted, so the next round goes on from there with the buffer emptied, flushing or not.
      if (errno == E2BIG) continue;
      ok = false;
      break;
    }
    if (flushing) break;
    flushing = true;
  }
  iconv_close(converter);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace engine
