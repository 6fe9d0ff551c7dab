#pragma once
// The buy-amount button of the mines list: the cycle of amounts and their labels.

#include <string>

#include "platform/engine/Math.h"

namespace Common {

class GameFun {
 public:
  // The next amount of the cycle 1, 10, 100, 99999 (as many as the gold affords),
  // -1 (up to the next milestone), back to 1; 0 for any other amount.
  static int Hot(int hotNum);
  // "MAX" for 99999, "AI" for -1, else the amount followed by "X".
  static std::string GetHotNum(int hotNum);
  // num zeros; empty for 0 or less.
  static std::string GetZero(int num);
  // Random red, green and blue, opaque.
  static engine::Color RandomColor();
};

}  // namespace Common
