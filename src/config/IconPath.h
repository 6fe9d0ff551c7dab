#pragma once
// The path of a row's icon: a folder and the row's number ("Art/Buffs/" + 3001),
// written in place, so that looking the icon up copies nothing.

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>

class IconPath {
 public:
  IconPath(std::string_view folder, int number) {
    if (folder.size() > kFolderRoom) throw std::logic_error("an icon folder name too long for IconPath");
    std::memcpy(text_, folder.data(), folder.size());
    const char* end = std::to_chars(text_ + folder.size(), text_ + sizeof text_, number).ptr;
    size_ = static_cast<std::size_t>(end - text_);
  }
  operator std::string_view() const { return {text_, size_}; }

 private:
  static constexpr std::size_t kFolderRoom = 40;
  char text_[kFolderRoom + 12];  // an int has at most 11 characters
  std::size_t size_ = 0;
};
