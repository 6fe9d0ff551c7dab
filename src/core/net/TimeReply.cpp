/*
 * Turns the comma-separated time reply into a TimeReply, checking the two numeric fields strictly
 * and taking the text fields untrimmed.
 */
#include "core/net/TimeReply.h"

#include <charconv>
#include <vector>

#include "toolkit/TextSplit.h"

namespace net {

namespace {

std::optional<int> WholeNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  // For " 42\r\n" first is 1 and the last non-blank is 2, so the length is 2 and "42" remains.
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  int number = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, number);
  // Trailing characters, as in "12a", leave at short of end, and a number beyond the int range
  // sets error.
  if (error != std::errc() || at != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<TimeReply> ParseTimeReply(std::string_view body) {
  const std::vector<std::string> fields = toolkit::SplitText(body, ',');
  TimeReply reply;
  // Relies on SplitText returning at least one piece, even for an empty body.
  std::optional<int> times = WholeNumber(fields[0]);
  if (!times) return std::nullopt;
  reply.Times = *times;
  if (fields.size() > 1) {
    reply.DayOfYear = WholeNumber(fields[1]);
    if (!reply.DayOfYear) return std::nullopt;
  }
  std::optional<std::string>* texts[] = {&reply.Values, &reply.Version, &reply.Url};
  // Index 2 fills Values, 3 Version and 4 Url.
  for (std::size_t i = 2; i < fields.size() && i < 5; ++i) *texts[i - 2] = fields[i];
  return reply;
}

}  // namespace net
