#pragma once
#include <cmath>

namespace toolkit {

// value rounded to `places` decimals, a midpoint of the scaled value going to the
// even neighbour (2.5 -> 2, 3.5 -> 4). Values of 1e16 and more have no decimals
// left to round and come back unchanged, as do infinities and NaN.
inline double RoundHalfEven(double value, int places) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
  const double scale = std::pow(10.0, places);
  const double scaled = value * scale;
  double rounded = std::round(scaled);  // halves away from zero
  if (std::fabs(scaled - std::trunc(scaled)) == 0.5) rounded = 2.0 * std::round(scaled / 2.0);
  return rounded / scale;
}

}  // namespace toolkit
