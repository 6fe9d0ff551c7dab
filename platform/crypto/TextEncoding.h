#pragma once
// Text encodings by name (as the system's iconv knows them: "ASCII", "UTF-8",
// "GB2312", ...).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of a UTF-8 text in the named encoding; none when the encoding is
// unknown, the text is not valid UTF-8 or holds a character the encoding lacks.
std::optional<std::string> EncodeText(std::string_view utf8, const std::string& encoding);

}  // namespace engine
