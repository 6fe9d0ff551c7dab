/*
 * Encrypts, decrypts and hashes byte blocks and texts. The public cipher calls end in Aes or Des,
 * which fetch the key and IV from the app settings, fit them to the cipher's lengths and run it in
 * CBC mode. Text input first goes through OneBytePerUnit, byte input goes in unchanged. Cipher
 * errors reach the caller as exceptions, while a CryptoError during hashing becomes an empty text.
 */
#include "core/state/Symmetric.h"

#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/base/AppSettings.h"
#include "platform/base/Utf8.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/TextEncoding.h"

namespace {

constexpr const char* kKeySetting = "CipherKey";
constexpr const char* kIvSetting = "CipherIV";

std::string RequiredSetting(const char* key) {
  if (!engine::AppSettings::Has(key)) throw std::runtime_error(std::string("the app setting ") + key + " is missing");
  return engine::AppSettings::GetString(key);
}

// Units are counted in UTF-16, so a character outside the basic plane, such as an emoji, becomes
// two question marks.
engine::Bytes OneBytePerUnit(std::string_view text) {
  engine::Bytes bytes;
  bytes.reserve(text.size());
  engine::ForEachUtf16Unit(text, [&](char16_t unit) { bytes.push_back(unit > 127 ? '?' : static_cast<std::uint8_t>(unit)); });
  return bytes;
}

struct KeyAndIv {
  engine::Bytes key;
  engine::Bytes iv;
};

// Both settings are read again at each cipher call, and a missing one throws before any data is
// processed.
KeyAndIv Fitted(int keyLength, int ivLength) {
  return {Symmetric::StringEncodeFixedLengthArray(RequiredSetting(kKeySetting), keyLength),
          Symmetric::StringEncodeFixedLengthArray(RequiredSetting(kIvSetting), ivLength)};
}

engine::Bytes Aes(std::span<const std::uint8_t> data, bool encrypt) {
  // AES-256 needs a 32-byte key, and CBC an IV of one 16-byte block.
  const KeyAndIv fitted = Fitted(32, 16);
  return encrypt ? engine::Encrypt(engine::CipherKind::Aes256Cbc, fitted.key, fitted.iv, data)
                 : engine::Decrypt(engine::CipherKind::Aes256Cbc, fitted.key, fitted.iv, data);
}

engine::Bytes Des(std::span<const std::uint8_t> data, bool encrypt) {
  // DES has 8-byte keys and 8-byte blocks, so longer setting texts count only with their first 8
  // characters.
  const KeyAndIv fitted = Fitted(8, 8);
  return encrypt ? engine::Encrypt(engine::CipherKind::DesCbc, fitted.key, fitted.iv, data)
                 : engine::Decrypt(engine::CipherKind::DesCbc, fitted.key, fitted.iv, data);
}

// A real digest has 32 digits, even for empty input, so an empty answer can only mean failure.
std::string Md5OrEmpty(std::string_view bytes) {
  try {
    return engine::Md5Hex(bytes);
  } catch (const engine::CryptoError& error) {
    std::cerr << error.what() << '\n';
    return {};
  }
}

}  // namespace

engine::Bytes Symmetric::StringEncodeFixedLengthArray(std::string_view content, int length) {
  engine::Bytes bytes = OneBytePerUnit(content);
  // The check keeps a negative length from turning into a huge size; it gives an empty array
  // instead. With length 8, "abc" becomes its three bytes and five zeros.
  bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0, 0);
  return bytes;
}

engine::Bytes Symmetric::AesEncrypt(std::span<const std::uint8_t> data) { return Aes(data, true); }
engine::Bytes Symmetric::AesDecrypt(std::span<const std::uint8_t> data) { return Aes(data, false); }
engine::Bytes Symmetric::AesEncrypt(std::string_view data) { return Aes(OneBytePerUnit(data), true); }
engine::Bytes Symmetric::AesDecrypt(std::string_view data) { return Aes(OneBytePerUnit(data), false); }

engine::Bytes Symmetric::DesEncrypt(std::span<const std::uint8_t> data) { return Des(data, true); }
engine::Bytes Symmetric::DesDecrypt(std::span<const std::uint8_t> data) { return Des(data, false); }
engine::Bytes Symmetric::DesEncrypt(std::string_view data) { return Des(OneBytePerUnit(data), true); }
engine::Bytes Symmetric::DesDecrypt(std::string_view data) { return Des(OneBytePerUnit(data), false); }

std::string Symmetric::GetMD5(std::string_view encypStr, const std::string& charset) {
  // The digest covers the encoded bytes, so one non-ASCII text can hash differently under two
  // charsets.
  std::optional<std::string> bytes = engine::EncodeText(encypStr, charset);
  if (!bytes) bytes = engine::EncodeText(encypStr, "GB2312");
  if (!bytes) return {};
  return Md5OrEmpty(*bytes);
}

std::string Symmetric::md5(std::string_view str) { return Md5OrEmpty(str); }
