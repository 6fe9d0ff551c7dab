#include "buffs/BuffTexts.h"

#include <charconv>

namespace buffs {

namespace {

constexpr int kLineColumns = 30;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The bytes of the UTF-8 character that starts with `lead` (1 for a stray continuation byte).
std::size_t CharacterSize(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte < 0xC0) return 1;
  if (byte < 0xE0) return 2;
  return byte < 0xF0 ? 3 : 4;
}

bool ClosesPhrase(std::string_view rest) {
  // Every mark below starts with one of these two bytes in UTF-8.
  const auto lead = static_cast<unsigned char>(rest.front());
  if (lead != 0xE3 && lead != 0xEF) return false;
  for (std::string_view mark : {"，", "。", "、", "；", "：", "！", "？", "）"})
    if (rest.starts_with(mark)) return true;
  return false;
}

}  // namespace

std::string JoinForms(std::initializer_list<std::string_view> forms) {
  std::size_t size = forms.size();
  for (std::string_view form : forms) size += form.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view& form : forms) {
    if (&form != forms.begin()) text.push_back('`');
    text.append(form);
  }
  return text;
}

std::string JoinPieceForms(std::initializer_list<std::initializer_list<std::string_view>> forms) {
  std::size_t size = forms.size();
  for (const auto& pieces : forms)
    for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (const auto& pieces : forms) {
    if (&pieces != forms.begin()) text.push_back('`');
    for (std::string_view piece : pieces) text.append(piece);
  }
  return text;
}

std::string BreakChineseLine(std::string_view text) {
  int columns = 0;
  std::size_t breakAt = 0;
  bool previousAscii = false;
  for (std::size_t at = 0; at < text.size(); at += CharacterSize(text[at])) {
    if (!StartsCharacter(text[at])) continue;
    const bool ascii = static_cast<unsigned char>(text[at]) < 0x80;
    // A line may start with a Chinese character or a run of digits and letters,
    // never inside such a run or with closing punctuation.
    if (ascii ? !previousAscii : !ClosesPhrase(text.substr(at))) breakAt = at;
    columns += ascii ? 1 : 2;
    if (columns > kLineColumns && breakAt > 0) {
      std::string broken;
      broken.reserve(text.size() + 1);
      return broken.append(text.substr(0, breakAt)).append("\n").append(text.substr(breakAt));
    }
    previousAscii = ascii;
  }
  return std::string(text);
}

std::string MinesMoreEfficient(int percent, bool japanese) {
  char digits[12];
  const std::string_view n(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, percent).ptr - digits));
  std::string text;
  text.reserve(128);
  text.append("矿山产出收益加成").append(n).append("%`礦山產出收益加成").append(n).append("%`Mines are ").append(n);
  text.append("% more efficient.");
  if (japanese) text.append("`鉱山産出＋").append(n).append("%");
  return text;
}

}  // namespace buffs
