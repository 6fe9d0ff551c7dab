// The save file form's ciphers under the app's key settings, and the MD5 texts.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "SaveJsonFixture.h"
#include "core/state/Symmetric.h"
#include "platform/base/Paths.h"
#include "platform/crypto/Base64.h"

namespace {

// Built from the byte range, so zero bytes inside the result are kept and compared.
std::string TextOf(const engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The settings are reloaded after each test as well, because one test replaces them with a file
// that has no cipher keys.
class SymmetricTest : public testing::Test {
 protected:
  void SetUp() override { LoadTestAppSettings(); }
  void TearDown() override { LoadTestAppSettings(); }
};

TEST_F(SymmetricTest, TextsAreFittedAsOneBytePerUnit) {
  // The third text has the characters é, €, an emoji and x. The emoji counts as two UTF-16 units,
  // so the text has 1 + 1 + 2 + 1 = 5 units and exactly fills the length of 5.
  const std::pair<std::string, int> inputs[] = {{"abc", 5}, {"abcdef", 3}, {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x", 5},
                                                {"abc", 0}, {"abc", -1}};
  // The explicit length of 5 is needed: built from the literal alone, the string would end at the
  // first zero byte.
  const std::string expected[] = {std::string("abc\0\0", 5), "abc", "????x", "", ""};
  for (std::size_t i = 0; i < std::size(inputs); ++i)
    EXPECT_EQ(TextOf(Symmetric::StringEncodeFixedLengthArray(inputs[i].first, inputs[i].second)), expected[i]) << i;
}

TEST_F(SymmetricTest, CiphersUseTheKeyAndIvSettings) {
  // Made with the openssl tool from the test settings' key (zero-filled to 32 bytes) and IV (cut to 16 or 8).
  const engine::Bytes aes = Symmetric::AesEncrypt(std::string_view("{\"L\":7}"));
  // Seven bytes of text are padded to one 16-byte block, which is 24 Base64 characters.
  EXPECT_EQ(engine::Base64Encode(aes), "O6Cb4taEQehFzkZE87Z+Ww==");
  EXPECT_EQ(TextOf(Symmetric::AesDecrypt(std::span<const std::uint8_t>(aes))), "{\"L\":7}");
  const engine::Bytes des = Symmetric::DesEncrypt(std::string_view("The hero walks on."));
  // Eighteen bytes are padded to three 8-byte blocks, so 24 bytes and 32 characters.
  EXPECT_EQ(engine::Base64Encode(des), "ccor75nPGVRSaP3GNNvgCl5cUoqPs49N");
  EXPECT_EQ(TextOf(Symmetric::DesDecrypt(std::span<const std::uint8_t>(des))), "The hero walks on.");
  // A unit that does not fit one byte is encrypted as a question mark, so such text cannot be
  // recovered by decrypting.
  EXPECT_EQ(Symmetric::AesEncrypt(std::string_view("\xC3\xA9")), Symmetric::AesEncrypt(std::string_view("?")));
  EXPECT_THROW(Symmetric::AesDecrypt(std::string_view("not a cipher text")), engine::CryptoError);
}

TEST_F(SymmetricTest, CiphersRefuseToRunWithoutTheSettings) {
  const auto empty = engine::Paths::PersistentDataPath() / "no-cipher-settings.json";
  { std::ofstream(empty) << R"({"AppName": "brindlewick-tests"})"; }
  // The stream above is a temporary in its own block, so the file is written and closed before it
  // is read here.
  engine::AppSettings::Load(empty);
  EXPECT_THROW(Symmetric::AesEncrypt(std::string_view("x")), std::runtime_error);
  EXPECT_THROW(Symmetric::DesEncrypt(std::string_view("x")), std::runtime_error);
}

TEST_F(SymmetricTest, Md5TextsByEncoding) {
  const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87";
  EXPECT_EQ(Symmetric::GetMD5(chinese, "GB2312"), "bcce109775e8e1972e9f5fcda3e12895");
  EXPECT_EQ(Symmetric::GetMD5(chinese, "UTF-8"), "a7bac2239fcdcb3a067903d8077c4a07");
  // An unknown encoding name falls back to GB2312, hence the same digest as in the first case.
  EXPECT_EQ(Symmetric::GetMD5(chinese, "NO-SUCH-CODE"), "bcce109775e8e1972e9f5fcda3e12895");
  EXPECT_EQ(Symmetric::GetMD5("\xC3\xA9", "ASCII"), "9d8c6e7b358fda96c125a0b59215f2fd");  // GB2312 has it
  EXPECT_EQ(Symmetric::GetMD5("\xF0\x9F\x98\x80", "ASCII"), "");                       // neither has it
  EXPECT_EQ(Symmetric::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Symmetric::md5(chinese), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST_F(SymmetricTest, AFailedMd5AnswersTheEmptyTextAndSaysWhy) {
  // No provider matches this property query, so fetching the digest fails. The setting applies to
  // the whole default library context and is reset before the results are checked, or later tests
  // would fail too.
  ASSERT_TRUE(EVP_set_default_properties(nullptr, "provider=nowhere"));
  testing::internal::CaptureStderr();
  const std::string answer = Symmetric::md5("abc");
  const std::string console = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(EVP_set_default_properties(nullptr, ""));
  EXPECT_EQ(answer, "");
  EXPECT_NE(console.find("MD5"), std::string::npos) << console;
}

}  // namespace
