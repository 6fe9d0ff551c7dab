#pragma once
// Percent-encoding of a query or form value: its UTF-8 bytes, every byte but the
// unreserved characters (letters, digits, "-", ".", "_", "~") written as %XX.

#include <string>
#include <string_view>

namespace engine {

std::string EscapeQueryValue(std::string_view value);

}  // namespace engine
