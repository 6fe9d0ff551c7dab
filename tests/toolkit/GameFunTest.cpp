/*
 * Walks the buy amounts through one full cycle, feeding each result of Hot into the next step and
 * checking the label of each amount.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerStateFixture.h"
#include "toolkit/GameFun.h"

using Common::GameFun;

namespace {

TEST(GameFun, BuyAmountCycleAndItsLabels) {
  CreateGameConfig();
  struct Step {
    int amount;
    int next;
    const char* label;
  };
  const Step cycle[] = {
      {1, 10, "1X"}, {10, 100, "10X"}, {100, 99999, "100X"}, {99999, -1, "MAX"}, {-1, 1, "AI"},
  };
  int amount = 1;
  for (const Step& step : cycle) {
    SCOPED_TRACE(step.amount);
    ASSERT_EQ(amount, step.amount);
    EXPECT_EQ(GameFun::GetHotNum(amount), step.label);
    amount = GameFun::Hot(amount);
    EXPECT_EQ(amount, step.next);
  }
  EXPECT_EQ(amount, 1);  // five steps come back to 1
  // 5 is not an amount of the cycle, and such input gives 0.
  EXPECT_EQ(GameFun::Hot(5), 0);
}

}  // namespace
