// The price order of the buff shop's entries.

#include <algorithm>
#include <vector>

#include "toolkit/ToolsManager.h"

namespace {

using Entry = std::pair<const int, ContentItem>;

// The entries of dic in ascending order of price; equal prices keep their order.
std::vector<const Entry*> ByPrice(const engine::OrderedMap<int, ContentItem>& dic) {
  std::vector<const Entry*> entries;
  entries.reserve(dic.size());
  for (const Entry& entry : dic) entries.push_back(&entry);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry* a, const Entry* b) { return a->second.BuyCoin < b->second.BuyCoin; });
  return entries;
}

}  // namespace

void ToolsManager::DictonarySort(const engine::OrderedMap<int, ContentItem>& dic,
                                 engine::OrderedMap<int, ContentItem>& refDic) {
  for (const Entry* entry : ByPrice(dic)) refDic.Add(entry->first, entry->second);
}

void ToolsManager::DictonarySort(const engine::OrderedMap<int, ContentItem>& dic,
                                 engine::OrderedMap<int, int>& refDic) {
  for (const Entry* entry : ByPrice(dic)) refDic.Add(entry->first, 0);
}
