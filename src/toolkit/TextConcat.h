#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace toolkit {

// The pieces end to end, in one allocation.
inline std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace toolkit
