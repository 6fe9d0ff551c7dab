// Ciphers, digests, Base64 and text encodings over OpenSSL and iconv, checked
// against texts made with the openssl and iconv command-line tools.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/TextEncoding.h"

namespace {

engine::Bytes BytesOf(std::string_view text) { return engine::Bytes(text.begin(), text.end()); }

std::string TextOf(const engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A key of 31 letters filled up with one zero byte, and a 16-byte IV.
const engine::Bytes kAesKey = [] {
  // The text gives 31 bytes and the zero makes 32, the key length of AES-256. The zero is pushed
  // separately because a string_view built from a literal stops at the first zero, so one written
  // inside the text would be lost.
  engine::Bytes key = BytesOf("cKnuMXmKYHtIspgMLOXTDMgYiVJFNgD");
  key.push_back(0);
  return key;
}();
const engine::Bytes kAesIv = BytesOf("+mM^zp&FpTJ%~i9s");

TEST(Crypto, Md5GivesLowerCaseHex) {
  EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Two Chinese characters as six UTF-8 bytes: the digest runs over the bytes as they stand,
  // whatever the text encoding.
  EXPECT_EQ(engine::Md5Hex("\xE4\xB8\xAD\xE6\x96\x87"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST(Crypto, Md5ThatTheLibraryRefusesThrows) {
  // Properties that no provider meets make every default fetch fail.
  ASSERT_TRUE(EVP_set_default_properties(nullptr, "provider=nowhere"));
  EXPECT_THROW(engine::Md5Hex("abc"), engine::CryptoError);
  // A null first argument means the library's default context, which the whole process shares. The
  // properties have to be cleared again before the test ends, or later fetches in the same run
  // would fail too; the digest below shows that they work once more.
  ASSERT_TRUE(EVP_set_default_properties(nullptr, ""));
  EXPECT_EQ(engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, AesAndDesMatchTheCommandLineTool) {
  struct Case {
    engine::CipherKind kind;
    const char* plain;
    const char* base64;
  };
  // Padding fills up the last block and adds a whole one when the text already ends on a block.
  // The empty text thus gives 16 bytes with AES and 8 with DES, and the 18 bytes of "The hero
  // walks on." give 32 and 24.
  const Case cases[] = {
      {engine::CipherKind::Aes256Cbc, "", "ZWRx1CwJl35dJOALC+v6RQ=="},
      {engine::CipherKind::Aes256Cbc, "{\"L\":7}", "O6Cb4taEQehFzkZE87Z+Ww=="},
      {engine::CipherKind::Aes256Cbc, "The hero walks on.", "cmavy1rRAGokeYZAka9Gmb5LO0KH2yWRnAQvqtHbLKI="},
      {engine::CipherKind::DesCbc, "", "i4zvFaoK8jA="},
      {engine::CipherKind::DesCbc, "The hero walks on.", "ccor75nPGVRSaP3GNNvgCl5cUoqPs49N"},
  };
  for (const Case& c : cases) {
    const bool aes = c.kind == engine::CipherKind::Aes256Cbc;
    // Both ciphers share one key and one IV: AES takes 32 and 16 bytes, DES the first 8 of each.
    // The lengths must fit the kind exactly, as the refusals in the next test show.
    const std::span<const std::uint8_t> key(kAesKey.data(), aes ? 32 : 8);
    const std::span<const std::uint8_t> iv(kAesIv.data(), aes ? 16 : 8);
    const engine::Bytes cipher = engine::Encrypt(c.kind, key, iv, BytesOf(c.plain));
    EXPECT_EQ(engine::Base64Encode(cipher), c.base64) << c.plain;
    EXPECT_EQ(TextOf(engine::Decrypt(c.kind, key, iv, cipher)), c.plain);
  }
}

TEST(Crypto, CipherRefusalsThrow) {
  const engine::Bytes cipher = engine::Encrypt(engine::CipherKind::Aes256Cbc, kAesKey, kAesIv, BytesOf("some text"));
  engine::Bytes tampered = cipher;
  tampered.back() ^= 0x01;
  engine::Bytes otherKey = kAesKey;
  otherKey[0] ^= 0x01;
  EXPECT_THROW(engine::Decrypt(engine::CipherKind::Aes256Cbc, kAesKey, kAesIv, engine::Bytes(cipher.begin(), cipher.end() - 1)),
               engine::CryptoError);  // not a whole number of blocks
  // A wrong key shows only in the padding, which scrambled bytes can match by chance, about once
  // in 256. Key, IV and text are fixed, so the outcome is the same on each run, but new values
  // here may happen to decrypt without an error.
  EXPECT_THROW(engine::Decrypt(engine::CipherKind::Aes256Cbc, otherKey, kAesIv, tampered), engine::CryptoError);
  EXPECT_THROW(engine::Encrypt(engine::CipherKind::Aes256Cbc, BytesOf("short"), kAesIv, BytesOf("x")), engine::CryptoError);
  // Here key and IV are too long, 32 and 16 bytes where DES takes 8 and 8: they are refused, not
  // cut to size.
  EXPECT_THROW(engine::Encrypt(engine::CipherKind::DesCbc, kAesKey, kAesIv, BytesOf("x")), engine::CryptoError);
}

TEST(Crypto, Base64RoundTripsAndRefusesWhatIsNotBase64) {
  // Lengths 0 to 6 cover each remainder modulo three, and so endings with no, two and one padding
  // signs.
  for (std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    const std::string encoded = engine::Base64Encode(BytesOf(text));
    const auto decoded = engine::Base64Decode(encoded);
    ASSERT_TRUE(decoded.has_value()) << text;
    EXPECT_EQ(TextOf(*decoded), text);
  }
  EXPECT_EQ(engine::Base64Encode(BytesOf("foobar")), "Zm9vYmFy");
  // Blanks and line breaks are skipped at the start, in the middle and at the end.
  EXPECT_EQ(TextOf(*engine::Base64Decode(" Zm9v\r\nYmE= ")), "fooba");
  // In turn: an incomplete group of four, a sign outside the alphabet, data after the padding, too
  // much padding, and padding before any data.
  for (const char* bad : {"Zm9", "Zm9v!mFy", "Zg==Zg==", "Z===", "=Zm9"}) EXPECT_FALSE(engine::Base64Decode(bad)) << bad;
}

TEST(Crypto, TextEncodingsByName) {
  EXPECT_EQ(engine::EncodeText("abc", "ASCII"), "abc");
  EXPECT_EQ(engine::EncodeText("\xE4\xB8\xAD\xE6\x96\x87", "GB2312"), "\xD6\xD0\xCE\xC4");
  EXPECT_EQ(engine::EncodeText("\xE4\xB8\xAD", "UTF-8"), "\xE4\xB8\xAD");
  EXPECT_FALSE(engine::EncodeText("\xC3\xA9", "ASCII"));       // a character the encoding lacks
  EXPECT_FALSE(engine::EncodeText("abc", "NO-SUCH-CODE"));     // an unknown encoding
  EXPECT_FALSE(engine::EncodeText("bad \xFF", "GB2312"));      // not UTF-8
  // Longer than a small fixed output buffer would hold; the result still has to come back whole.
  const std::string large(5000, 'x');
  EXPECT_EQ(engine::EncodeText(large, "ASCII"), large);
}

}  // namespace
