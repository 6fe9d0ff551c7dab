/*
 * Walks marked-up text by bytes, in steps of a whole tag or a whole UTF-8 character. RichTextTagAt
 * recognises a tag at one position; VisibleLength and VisiblePrefix skip or copy by the length it
 * reports. Tag names and values are views into the scanned text, so that text must outlive them.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <vector>

namespace engine::ui {

namespace {

constexpr std::array<std::string_view, 5> kTagNames{"b", "i", "size", "color", "material"};

bool IsTagName(std::string_view name) {
  for (auto known : kTagNames)
    if (name == known) return true;
  return false;
}

}  // namespace

RichTextTag RichTextTagAt(std::string_view text, std::size_t i) {
  // The position must lie inside the text, as it is read without a check.
  if (text[i] != '<') return {};
  auto end = text.find('>', i + 1);
  if (end == std::string_view::npos) return {};
  std::string_view inner = text.substr(i + 1, end - i - 1);
  bool closing = !inner.empty() && inner.front() == '/';
  if (closing) inner.remove_prefix(1);
  auto equals = inner.find('=');
  std::string_view name = inner.substr(0, equals);
  if (closing && name.size() != inner.size()) return {};  // "</color=..>" is not a tag
  if (!IsTagName(name)) return {};
  std::string_view value = equals == std::string_view::npos ? std::string_view{} : inner.substr(equals + 1);
  // The length counts both brackets: 15 for "<color=#FF0000>".
  return {end - i + 1, closing, name, value};
}

std::size_t Utf8CharLength(std::string_view text, std::size_t i) {
  // Starting at 1 means that even a stray continuation byte moves the caller's loop forward.
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

std::size_t VisibleLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (RichTextTag tag = RichTextTagAt(text, i); tag.length) {
      i += tag.length;
      continue;
    }
    i += Utf8CharLength(text, i);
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
    RichTextTag tag = RichTextTagAt(text, i);
    if (tag.length && tag.closing) {  // closings right at the cut still belong to what is shown
      out.append(text.substr(i, tag.length));
      // Only a closing that matches the innermost open tag ends it; others are copied and leave
      // the list as it is.
      if (!open.empty() && open.back() == tag.name) open.pop_back();
      i += tag.length;
      continue;
    }
    // Tested after closings but before openings, so no new tag opens at the cut: "<b>ab</b>c" cut
    // at 2 gives "<b>ab</b>".
    if (shown >= count) break;
    if (tag.length) {
      out.append(text.substr(i, tag.length));
      open.push_back(tag.name);
      i += tag.length;
      continue;
    }
    std::size_t n = Utf8CharLength(text, i);
    out.append(text.substr(i, n));
    i += n;
    ++shown;
  }
  // Innermost first, so "<b><i>a" ends with "</i></b>".
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    out += "</";
    out += *it;
    out += '>';
  }
  return out;
}

}  // namespace engine::ui
