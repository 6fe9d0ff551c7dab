// The save's stored forms: the legacy copy in the stored settings, the encrypted
// file form, and the small file helpers.
#include <gtest/gtest.h>

#include <set>

#include "SaveJsonFixture.h"
#include "core/state/ToolsJson.h"
#include "platform/base/Paths.h"
#include "platform/crypto/Base64.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Gives a test empty stored settings and an existing folder. The folder is not emptied, so a test
// must not assume that a file it did not write is absent unless the name is never used.
class ToolsJsonFiles : public testing::Test {
 protected:
  void SetUp() override {
    LoadTestAppSettings();
    engine::PlayerPrefs::DeleteAll();
    folder_ = engine::Paths::PersistentDataPath() / "files";
    std::filesystem::create_directories(folder_);
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

// A small save with a non-ASCII name, a number and a keyed record, so the round trip covers text
// encoding and nested maps.
SavedData SmallSave() {
  SavedData save;
  save.PlayerName = "W\xC3\xA9";
  save.MagicArrayNum = 4;
  save.BuffDatas.Add(3001, BuffData{InfoState::B});
  return save;
}

TEST_F(ToolsJsonFiles, TheLegacyCopyReadsOrEveryStoredSettingGoes) {
  // With nothing stored the load answers null, which is the normal case and not damage.
  EXPECT_FALSE(ToolsJson::LoadJsonFile2<SavedData>());

  engine::PlayerPrefs::SetString("ts.data", ToolsJson::JsonEncode(SmallSave()));
  engine::PlayerPrefs::SetString("LoginState", "TapTap");
  auto save = ToolsJson::LoadJsonFile2<SavedData>();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->MagicArrayNum, 4);
  // A good load must leave the unrelated settings in place; the next part shows the opposite.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("LoginState"));

  // JSON cut off after a key. The failed load clears the whole settings store, the login state
  // included, and not just the save's own entry.
  engine::PlayerPrefs::SetString("ts.data", R"({"MagicArrayNum":)");
  EXPECT_FALSE(ToolsJson::LoadJsonFile2<SavedData>());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginState"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ts.data"));
}

TEST_F(ToolsJsonFiles, TheEncryptedFileFormRoundTripsAndRefusesDamage) {
  const std::string path = PathOf("save.dat");
  ASSERT_TRUE(ToolsJson::SaveJsonFile(SmallSave(), path));
  const std::string stored = FileText(path);
  ASSERT_TRUE(engine::Base64Decode(stored).has_value()) << stored;

  auto save = ToolsJson::LoadJsonFile<SavedData>(path);
  ASSERT_TRUE(save);
  // The saves are compared through their JSON text, which covers every encoded field at once.
  EXPECT_EQ(ToolsJson::JsonEncode(*save), ToolsJson::JsonEncode(SmallSave()));

  // Writes the content unchanged over the save file and tells whether loading it then answers
  // null.
  const auto damaged = [&](const std::string& content) {
    ToolsJson::SaveCDK(content, path);
    return ToolsJson::LoadJsonFile<SavedData>(path) == nullptr;
  };
  std::string flipped = stored;
  // The third character from the end is data even when two padding signs follow. Swapping it for
  // another Base64 letter keeps the text decodable, so the damage has to be noticed after the
  // Base64 step.
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
  EXPECT_TRUE(damaged(flipped));
  EXPECT_TRUE(damaged("not base64!"));
  EXPECT_TRUE(damaged(""));
  EXPECT_FALSE(ToolsJson::LoadJsonFile<SavedData>(PathOf("missing.dat")));
}

TEST_F(ToolsJsonFiles, FileHelpers) {
  const std::string path = PathOf("code.txt");
  EXPECT_FALSE(ToolsJson::CheckExists(path));
  ASSERT_TRUE(ToolsJson::SaveCDK("GIFT-\xE2\x82\xAC", path));
  EXPECT_EQ(FileText(path), "GIFT-\xE2\x82\xAC");
  EXPECT_TRUE(ToolsJson::CheckExists(path));
  EXPECT_TRUE(ToolsJson::DelFile(path));
  // Deleting a file that is already gone answers false and does not throw.
  EXPECT_FALSE(ToolsJson::DelFile(path));
  EXPECT_FALSE(ToolsJson::SaveCDK("x", PathOf("no-such-folder/code.txt")));
  EXPECT_FALSE(ToolsJson::SaveJsonFile(SmallSave(), PathOf("no-such-folder/save.dat")));
}

TEST(ToolsJsonPassword, DrawsFromTheFiftySevenUnambiguousCharacters) {
  const std::string allowed = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz123456789";
  ASSERT_EQ(allowed.size(), 57u);
  // About 70 draws fall on each character, so with an even choice one missing from the result is
  // practically impossible.
  const std::string password = ToolsJson::GenerateRandomPassword(4000);
  ASSERT_EQ(password.size(), 4000u);
  EXPECT_EQ(password.find_first_not_of(allowed), std::string::npos);
  EXPECT_EQ(std::set<char>(password.begin(), password.end()).size(), 57u);
  EXPECT_EQ(ToolsJson::GenerateRandomPassword(0), "");
  EXPECT_EQ(ToolsJson::GenerateRandomPassword(-3), "");
}

}  // namespace
