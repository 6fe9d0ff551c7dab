#pragma once
// Whole numbers read from stored doubles, and sums of stored counts, held within the
// int range: a value beyond it stands at its end instead of wrapping (or, for a double,
// being undefined), so a save's huge or strange number shows as a large one, never as
// a negative one.

#include <cmath>
#include <limits>

namespace toolkit {

// value cut toward zero as an int; beyond the int range it saturates, NaN reads as 0.
inline int SaturatingInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// a + b, saturating at the ends of the int range.
inline int SaturatingAdd(int a, int b) { return SaturatingInt(static_cast<double>(a) + static_cast<double>(b)); }

}  // namespace toolkit
