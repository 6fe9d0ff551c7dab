#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

std::filesystem::path File() { return engine::Paths::PersistentDataPath() / "prefs.json"; }

class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove(File());
    std::filesystem::remove(std::filesystem::path(File()) += ".unreadable");
    PlayerPrefs::Reload();
  }
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
  PlayerPrefs::SetInt("ButtonMonster", 1);
  PlayerPrefs::SetString("LoginState", "Store");
  PlayerPrefs::Reload();  // as a new start of the app
  EXPECT_EQ(PlayerPrefs::GetInt("ButtonMonster"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("LoginState"), "Store");
  EXPECT_TRUE(PlayerPrefs::HasKey("LoginState"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(File()) += ".tmp"));
}

TEST_F(PlayerPrefsTest, DefaultsForMissingKeysAndWrongKinds) {
  PlayerPrefs::SetString("Name", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Name", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "none"), "none");
  EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::DeleteKey("A");
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_TRUE(PlayerPrefs::HasKey("B"));
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, UnreadableFileReadsEmptyAndIsKeptAside) {
  std::filesystem::create_directories(File().parent_path());
  std::ofstream(File()) << "{not json";
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  {
    std::ifstream in(File());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "{not json") << "a failed read writes nothing";
  }
  PlayerPrefs::SetInt("A", 5);
  std::ifstream aside(std::filesystem::path(File()) += ".unreadable");
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, "{not json");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
}

TEST_F(PlayerPrefsTest, FileThatCannotBeOpenedIsKeptAsideNotReplaced) {
  // A socket in the file's place: it exists but no one, root included, can open it.
  std::filesystem::create_directories(File().parent_path());
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", File().c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  PlayerPrefs::SetInt("A", 5);
  EXPECT_TRUE(std::filesystem::is_socket(std::filesystem::path(File()) += ".unreadable"));
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
  ::close(fd);
  std::filesystem::remove(std::filesystem::path(File()) += ".unreadable");
}
