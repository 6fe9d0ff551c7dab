// The two level tables of the monster collection, each built by its band rules.
#include <cmath>
#include <initializer_list>

#include "config/MonstersConfig.h"

namespace {

constexpr int kFormLevels = 100;
constexpr int kCardLevels = 120;

// A linear band: from level `from` on, the value starts at base + step and grows by step a level.
struct Band {
  int from;
  int base;
  int step;
};

int ByBands(int level, std::initializer_list<Band> bands) {
  int value = 0;
  for (const Band& band : bands)
    if (level >= band.from) value = band.base + band.step * (level - band.from + 1);
  return value;
}

// Half up to three significant digits: 33750 -> 33800, 75937.5 -> 75900.
double ThreeSignificantDigits(double value) {
  double scale = 1;
  while (value / scale >= 1000) scale *= 10;
  return std::round(value / scale) * scale;
}

// Fragments a card level needs for the weight-1 species before rounding down.
double CardBase(int level) { return level <= 10 ? level : 10 * std::pow(1.15, level - 10); }


}  // namespace

void MonstersConfig::InitMonsterUnlockLevels() {
  for (int k = 1; k <= kFormLevels; ++k) {
    const int pro = ByBands(k, {{1, 0, 2}, {21, 40, 3}, {41, 100, 4}, {61, 180, 5}, {81, 280, 6}});
    InitMonsterUnlockLevel(k, pro, ThreeSignificantDigits(10000 * std::pow(1.5, k - 1)));
  }
}

void MonstersConfig::InitMonsterUnlockCards() {
  for (int k = 1; k <= kCardLevels; ++k) {
    const int expPro = ByBands(k, {{1, 0, 1}, {31, 30, 2}, {61, 90, 3}, {91, 180, 4}});
    const int coinPro = ByBands(k, {{1, 0, 1}, {51, 50, 2}, {111, 170, 3}});
    const double base = CardBase(k);
    const auto count = [base](int weight) { return static_cast<int>(std::floor(base * weight)); };
    // Species weights: 2001 x1, 2002 x2, 2003 x4, 2004 x6, 2005 x8, 2009 x10.
    InitMonsterUnlockCard(k, expPro, coinPro, count(1), count(2), count(4), count(6), count(8), count(10));
  }
}
