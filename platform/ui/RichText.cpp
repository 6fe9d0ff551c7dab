#include "platform/ui/RichText.h"

#include <array>
#include <vector>

namespace engine::ui {

namespace {

constexpr std::array<std::string_view, 5> kTagNames{"b", "i", "size", "color", "material"};

struct Tag {
  std::size_t length = 0;  // 0: no tag here
  bool closing = false;
  std::string_view name;
};

bool IsTagName(std::string_view name) {
  for (auto known : kTagNames)
    if (name == known) return true;
  return false;
}

// The tag that starts at position i, if one does.
Tag TagAt(std::string_view text, std::size_t i) {
  if (text[i] != '<') return {};
  auto end = text.find('>', i + 1);
  if (end == std::string_view::npos) return {};
  std::string_view inner = text.substr(i + 1, end - i - 1);
  bool closing = !inner.empty() && inner.front() == '/';
  if (closing) inner.remove_prefix(1);
  std::string_view name = inner.substr(0, inner.find('='));
  if (closing && name.size() != inner.size()) return {};  // "</color=..>" is not a tag
  if (!IsTagName(name)) return {};
  return {end - i + 1, closing, name};
}

// Bytes of the UTF-8 character that starts at position i.
std::size_t CharLength(std::string_view text, std::size_t i) {
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::size_t VisibleLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (Tag tag = TagAt(text, i); tag.length) {
      i += tag.length;
      continue;
    }
    i += CharLength(text, i);
    ++count;
  }
  return count;
}

std::string VisiblePrefix(std::string_view text, std::size_t count) {
  if (count >= VisibleLength(text)) return std::string(text);
  std::string out;
  std::vector<std::string_view> open;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    Tag tag = TagAt(text, i);
    if (tag.length && tag.closing) {  // closings right at the cut still belong to what is shown
      out.append(text.substr(i, tag.length));
      if (!open.empty() && open.back() == tag.name) open.pop_back();
      i += tag.length;
      continue;
    }
    if (shown >= count) break;
    if (tag.length) {
      out.append(text.substr(i, tag.length));
      open.push_back(tag.name);
      i += tag.length;
      continue;
    }
    std::size_t n = CharLength(text, i);
    out.append(text.substr(i, n));
    i += n;
    ++shown;
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    out += "</";
    out += *it;
    out += '>';
  }
  return out;
}

}  // namespace engine::ui
