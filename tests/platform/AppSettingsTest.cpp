/*
 * Writes a settings file, or puts something else in its place, and checks what loading it gives:
 * numbers at the limits of 64 bits, and paths that cannot be read as a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

#include "platform/base/AppSettings.h"
#include "platform/base/Paths.h"

using engine::AppSettings;
namespace fs = std::filesystem;

namespace {

fs::path File() { return engine::Paths::PersistentDataPath() / "app-settings-test.json"; }

class AppSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // A test may leave a pipe or a directory at this path, so whatever is there is removed.
    fs::create_directories(File().parent_path());
    fs::remove_all(File());
  }
  void TearDown() override { fs::remove_all(File()); }
};

}  // namespace

TEST_F(AppSettingsTest, IntThatDoesNotFitReadsAsTheDefault) {
  std::ofstream(File()) << R"({"Big":10000000000000000000,"Max":9223372036854775807,"Min":-9223372036854775808})";
  AppSettings::Load(File());
  // 10000000000000000000 is above the largest value, 9223372036854775807, so the given default of
  // -1 comes back.
  EXPECT_EQ(AppSettings::GetInt("Big", -1), -1);
  EXPECT_EQ(AppSettings::GetInt("Max", -1), 9223372036854775807LL);
  // Written as a subtraction because 9223372036854775808 without its sign does not fit the type.
  EXPECT_EQ(AppSettings::GetInt("Min", -1), -9223372036854775807LL - 1);
}

TEST_F(AppSettingsTest, FileThatIsNotARegularFileIsAStartUpError) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  EXPECT_THROW(AppSettings::Load(File()), std::runtime_error) << "opening it would wait for a writer";
  fs::remove(File());
  fs::create_directory(File());
  EXPECT_THROW(AppSettings::Load(File()), std::runtime_error);
}
