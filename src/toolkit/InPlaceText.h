#pragma once
// A short text written in place from pieces and whole numbers (a path, a key, a
// number text that is read again), so that making one allocates nothing. A text
// longer than its room is a fault of the program and throws.

#include <charconv>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace toolkit {

template <std::size_t Room>
class InPlaceText {
 public:
  InPlaceText() = default;
  InPlaceText(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) *this << piece;
  }

  InPlaceText& operator<<(std::string_view piece) {
    if (piece.size() > Room - size_) throw std::length_error("a text too long for its InPlaceText");
    std::memcpy(text_ + size_, piece.data(), piece.size());
    size_ += piece.size();
    return *this;
  }
  InPlaceText& operator<<(long long number) {
    const auto [end, error] = std::to_chars(text_ + size_, text_ + Room, number);
    if (error != std::errc()) throw std::length_error("a number too long for its InPlaceText");
    size_ = static_cast<std::size_t>(end - text_);
    return *this;
  }

  std::string_view view() const { return {text_, size_}; }
  operator std::string_view() const { return view(); }

 private:
  char text_[Room];
  std::size_t size_ = 0;
};

}  // namespace toolkit
