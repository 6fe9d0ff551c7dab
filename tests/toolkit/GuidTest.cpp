#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "toolkit/UtilsManager.h"

namespace {

bool IsGuid(const std::string& id) { return std::regex_match(id, std::regex("Android_[0-9a-f]{32}")); }

TEST(UtilsManager, GuidIsMadeOnceAndReadBackAtEveryStart) {
  engine::PlayerPrefs::DeleteKey("QVGUID");
  const std::string first = UtilsManager::GetGUID();
  EXPECT_TRUE(IsGuid(first)) << first;
  EXPECT_EQ(UtilsManager::GetGUID(), first);

  engine::PlayerPrefs::Reload();  // a new start reads the stored settings file again
  EXPECT_EQ(UtilsManager::GetGUID(), first);

  // An empty stored value counts as none: a new identifier replaces it.
  engine::PlayerPrefs::SetString("QVGUID", "");
  const std::string second = UtilsManager::GetGUID();
  EXPECT_TRUE(IsGuid(second)) << second;
  EXPECT_NE(second, first);
  EXPECT_EQ(engine::PlayerPrefs::GetString("QVGUID"), second);
}

}  // namespace
