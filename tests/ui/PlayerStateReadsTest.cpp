/*
 * Checks that ReadOrZero gives a state's member, or zero for a null pointer or a type lacking it.
 */
#include <gtest/gtest.h>

#include "ui/PlayerStateReads.h"

namespace {

struct WithCoins {
  double MagicCoinCurrent = 7;
};
struct WithoutCoins {};

// The trailing return type removes the lambda from overload resolution for states without the
// member.
auto ReadCoins = [](const auto* s) -> decltype(s->MagicCoinCurrent) { return s->MagicCoinCurrent; };

TEST(PlayerStateReads, AMemberIsReadWhereTheStateHasItAndZeroWhereItDoesNot) {
  const WithCoins with;
  const WithoutCoins without;
  EXPECT_EQ(views::detail::ReadOrZero<double>(&with, ReadCoins), 7);
  EXPECT_EQ(views::detail::ReadOrZero<double>(static_cast<const WithCoins*>(nullptr), ReadCoins), 0);
  EXPECT_EQ(views::detail::ReadOrZero<double>(&without, ReadCoins), 0);
}

}  // namespace
