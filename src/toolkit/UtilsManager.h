#pragma once
// The device identifier.

#include <string>

class UtilsManager {
 public:
  // "Android_" and 32 lower-case hexadecimal digits of a random 128-bit number,
  // made once and kept in the stored setting "QVGUID", so every start reads the same.
  static std::string GetGUID();
};
