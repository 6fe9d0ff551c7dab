/*
 * Checks two numeric helpers against tables of literal cases: one rounds a double to a number of
 * decimal places, the other turns doubles into ints that stop at the int range's ends. Results are
 * compared exactly, so a difference in the last bit fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/Rounding.h"
#include "toolkit/Saturating.h"

namespace {

TEST(RoundHalfEven, MidpointsGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int places;
    double rounded;
  };
  const Case cases[] = {
      {2.5, 0, 2},          {3.5, 0, 4},          {-2.5, 0, -2},     {-3.5, 0, -4},
      {0.125, 2, 0.12},     {0.375, 2, 0.38},     {2.6, 0, 3},       {-2.4, 0, -2},
      {1.234567, 5, 1.23457}, {29.040000000000003, 5, 29.04}, {0.0303, 5, 0.0303},
      {1e16 + 2, 5, 1e16 + 2},  // nothing left to round
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::RoundHalfEven(c.value, c.places), c.rounded) << c.value;
  // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(toolkit::RoundHalfEven(std::nan(""), 5)));
  EXPECT_EQ(toolkit::RoundHalfEven(std::numeric_limits<double>::infinity(), 5), std::numeric_limits<double>::infinity());
}

// Stored doubles read as ints stand at the int range's ends instead of wrapping.
TEST(SaturatingInt, CutsTowardZeroAndStandsAtTheEnds) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    double value;
    int whole;
  };
  const Case cases[] = {{2.9, 2},       {-2.9, -2},     {1e300, kMax},  {-1e300, kMin},
                        {2147483647.5, kMax}, {-2147483648.5, kMin}, {std::nan(""), 0},
                        {std::numeric_limits<double>::infinity(), kMax}};
  for (const Case& c : cases) EXPECT_EQ(toolkit::SaturatingInt(c.value), c.whole) << c.value;
  EXPECT_EQ(toolkit::SaturatingAdd(kMax, 3), kMax);
  EXPECT_EQ(toolkit::SaturatingAdd(kMin, -3), kMin);
  EXPECT_EQ(toolkit::SaturatingAdd(2, -5), -3);
}

}  // namespace
