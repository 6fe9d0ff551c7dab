#pragma once
// The path of an icon, written in place from its pieces: a row's icon is a folder
// and the row's number ("Art/Buffs/" + 3001), other icons add a name or a suffix
// ("Art/Equipments/" + 3 + "_" + "Helmet"). Looking an icon up, or registering it,
// then copies nothing.

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

class IconPath {
 public:
  explicit IconPath(std::string_view start) { Append(start); }
  IconPath(std::string_view folder, int number) {
    Append(folder);
    Append(number);
  }

  IconPath& Append(std::string_view piece) {
    if (piece.size() > kRoom - size_) TooLong();
    size_ = static_cast<std::size_t>(std::copy(piece.begin(), piece.end(), text_ + size_) - text_);
    return *this;
  }
  IconPath& Append(int number) {
    const auto [end, error] = std::to_chars(text_ + size_, text_ + kRoom, number);
    if (error != std::errc()) TooLong();
    size_ = static_cast<std::size_t>(end - text_);
    return *this;
  }

  operator std::string_view() const { return {text_, size_}; }

 private:
  static constexpr std::size_t kRoom = 52;
  [[noreturn]] static void TooLong() { throw std::logic_error("an icon path too long for IconPath"); }

  char text_[kRoom];
  std::size_t size_ = 0;
};
