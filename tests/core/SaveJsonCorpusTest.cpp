// Replays the save reader's fuzz corpus: every seed keeps the reader's property.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveJsonFixture.h"
#include "fuzz/SaveJsonFuzzCheck.h"

TEST(SaveJsonCorpus, EverySeedHoldsTheReadersProperty) {
  const auto corpus = std::filesystem::path(BRINDLEWICK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "save-json";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    ++seeds;
    EXPECT_TRUE(SaveJsonInputHolds(FileText(entry.path()))) << entry.path();
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << corpus;
}
