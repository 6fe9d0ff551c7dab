/*
 * Checks that sorting a shop by price fills the target map in ascending order, both when it holds
 * the items and when it holds plain ints.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/ToolsManager.h"

namespace {

template <class V>
std::vector<int> Keys(const engine::OrderedMap<int, V>& map) {
  std::vector<int> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(DictonarySort, AscendingPriceKeepsTheOrderOfEqualPrices) {
  engine::OrderedMap<int, ContentItem> shop;
  // 3002 and 3004 both cost 10 and must stay in insertion order, which gives 3002, 3004, 3003,
  // 3001.
  for (const ContentItem& item : {ContentItem{3001, 30, true}, ContentItem{3002, 10, true}, ContentItem{3003, 20, true},
                                  ContentItem{3004, 10, true}})
    shop.Add(item.ID, item);
  const std::vector<int> byPrice{3002, 3004, 3003, 3001};

  engine::OrderedMap<int, ContentItem> sorted;
  ToolsManager::DictonarySort(shop, sorted);
  EXPECT_EQ(Keys(sorted), byPrice);
  EXPECT_EQ(sorted.at(3003).BuyCoin, 20);

  engine::OrderedMap<int, int> keysOnly;
  ToolsManager::DictonarySort(shop, keysOnly);
  EXPECT_EQ(Keys(keysOnly), byPrice);
  // With an int target only the key order carries information; each value is 0.
  for (const auto& [key, value] : keysOnly) EXPECT_EQ(value, 0) << key;
}

}  // namespace
