/*
 * Checks that the map keeps its entries in insertion order, finds text keys by a view, and leaves
 * entries where they are as it grows. Callers may therefore hold pointers to values and views of
 * keys across insertions, which several tests do before adding about a thousand entries.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"

using engine::OrderedMap;

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndErase) {
  OrderedMap<int, std::string> m;
  m.Add(30, "c");
  m.Add(10, "a");
  // A missing key is added at the end by operator[], just as by Add.
  m[20] = "b";
  m.insert_or_assign(30, "C");  // in place, keeps its position
  m.erase(10);
  std::vector<int> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{30, 20}));
  EXPECT_EQ(m.at(30), "C");
  // The order was 30, 10, 20; erasing 10 closes the gap, so 20 moves from index 2 to 1.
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
  // Unlike operator[] and insert_or_assign, Add never overwrites.
  EXPECT_THROW(m.Add(1, 2), std::logic_error);
  EXPECT_EQ(m.Get(2), nullptr);
}

TEST(OrderedMap, TextKeysAreFoundByAViewOfTheText) {
  // Both a map searched entry by entry and one with a key index.
  for (int size : {3, 100}) {
    OrderedMap<std::string, int> m;
    for (int i = 0; i < size; ++i) m.Add("key " + std::to_string(i), i);
    const std::string wanted = "key " + std::to_string(size - 1);
    EXPECT_EQ(*m.Get(std::string_view(wanted)), size - 1) << size;
    EXPECT_EQ(m.Get(std::string_view("key -1")), nullptr) << size;
    EXPECT_THROW(m.at(std::string_view("key -1")), std::out_of_range) << size;

    // FindOrAdd makes a key of its own only for a new text, at the end.
    auto& added = m.FindOrAdd(std::string_view("new"));
    added.second = 7;
    // Comparing addresses shows that the second call returned the same entry and did not make
    // another.
    EXPECT_EQ(&m.FindOrAdd(std::string_view("new")), &added) << size;
    EXPECT_EQ(m.FindOrAdd(std::string_view(wanted)).second, size - 1) << size;
    EXPECT_EQ(m.size(), static_cast<std::size_t>(size) + 1) << size;
    EXPECT_EQ(m.AtIndex(size)->first, "new") << size;
  }
}

TEST(OrderedMap, AViewOfAKeyStaysValidWhileTheMapGrows) {
  OrderedMap<std::string, int> m;
  const std::string_view first = m.FindOrAdd(std::string_view("a key longer than a short string")).first;
  // The temporary string behind each view is gone after the statement, so the map has to own a
  // copy of the text.
  for (int i = 0; i < 1000; ++i) m.FindOrAdd(std::string_view("key " + std::to_string(i)));
  EXPECT_EQ(first, "a key longer than a short string");
  EXPECT_EQ(m.Get(first), m.Get(std::string("a key longer than a short string")));
}
