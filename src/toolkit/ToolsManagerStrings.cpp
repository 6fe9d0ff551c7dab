// String helpers.

#include "toolkit/TextSplit.h"
#include "toolkit/ToolsManager.h"

// An empty checkStr is found in any string, so the result is then true.
bool ToolsManager::CheckString(std::string_view str, std::string_view checkStr) {
  return str.find(checkStr) != std::string_view::npos;
}

// The separator goes only between elements: "a" and "b" give "a|b", an empty list gives an empty
// string.
std::string ToolsManager::ArrToString(const std::vector<std::string>& strArr) {
  std::string joined;
  for (std::size_t i = 0; i < strArr.size(); ++i) {
    if (i > 0) joined += '|';
    joined += strArr[i];
  }
  return joined;
}

// Splits at the separator ArrToString writes, so an element that itself contains '|' does not
// survive the round trip.
std::vector<std::string> ToolsManager::StringToArr(std::string_view str) { return toolkit::SplitText(str, '|'); }
