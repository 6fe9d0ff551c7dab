#include "toolkit/UtilsManager.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kGuidKey = "QVGUID";

// Drawn from the system's entropy source: the game's own generator starts from the
// same seed on every device and would hand them all the same identifier.
std::string NewIdentifier() {
  std::random_device entropy;
  std::string hex;
  for (int word = 0; word < 4; ++word) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(static_cast<std::uint32_t>(entropy())));
    hex += digits;
  }
  return hex;
}

}  // namespace

std::string UtilsManager::GetGUID() {
  std::string stored = engine::PlayerPrefs::GetString(kGuidKey);
  if (!stored.empty()) return stored;
  std::string guid = "Android_" + NewIdentifier();
  engine::PlayerPrefs::SetString(kGuidKey, guid);
  return guid;
}
