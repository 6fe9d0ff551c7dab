#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"

using engine::OrderedMap;

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndErase) {
  OrderedMap<int, std::string> m;
  m.Add(30, "c");
  m.Add(10, "a");
  m[20] = "b";
  m.insert_or_assign(30, "C");  // in place, keeps its position
  m.erase(10);
  std::vector<int> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{30, 20}));
  EXPECT_EQ(m.at(30), "C");
  EXPECT_EQ(m.IndexOf(20), 1);
  EXPECT_EQ(m.AtIndex(1)->first, 20);
  EXPECT_EQ(m.AtIndex(2), nullptr);
  EXPECT_EQ(m.AtIndex(-1), nullptr);
}

TEST(OrderedMap, ValuesStayPutWhileTheMapGrows) {
  OrderedMap<int, int> m;
  int* first = &m[1];
  for (int i = 2; i < 1000; ++i) m[i] = i;
  *first = 42;
  EXPECT_EQ(m.at(1), 42);
}

TEST(OrderedMap, KeyAddedTwiceIsAContentError) {
  OrderedMap<int, int> m;
  m.Add(1, 1);
  EXPECT_THROW(m.Add(1, 2), std::logic_error);
  EXPECT_EQ(m.Get(2), nullptr);
}
