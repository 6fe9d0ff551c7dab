#pragma once
// The byte-level ciphers and digests of the save's file form: AES-256-CBC and
// DES-CBC with PKCS #7 padding under the app's cipher key and IV, and MD5 texts.
//
// The key and IV texts are app settings ("CipherKey", 31 ASCII letters, and
// "CipherIV", 29 ASCII characters, in app-settings.json). AES takes the key
// filled up with zero bytes to 32 bytes and the IV cut to 16; DES takes the first
// 8 bytes of each. The cipher operations throw std::runtime_error (CryptoError
// for what the cipher refuses) when a setting is missing or the data does not
// decrypt; the file operations of ToolsJson turn that into a failed read.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/CryptoError.h"

class Symmetric {
 public:
  // The text as one byte per UTF-16 unit (a unit above 127 becomes "?"), cut to
  // length bytes or filled up with zero bytes to it.
  static engine::Bytes StringEncodeFixedLengthArray(std::string_view content, int length);

  static engine::Bytes AesEncrypt(std::span<const std::uint8_t> data);
  static engine::Bytes AesDecrypt(std::span<const std::uint8_t> data);
  // The text's one-byte-per-unit form at its own length, then as above.
  static engine::Bytes AesEncrypt(std::string_view data);
  static engine::Bytes AesDecrypt(std::string_view data);

  static engine::Bytes DesEncrypt(std::span<const std::uint8_t> data);
  static engine::Bytes DesDecrypt(std::span<const std::uint8_t> data);
  static engine::Bytes DesEncrypt(std::string_view data);
  static engine::Bytes DesDecrypt(std::string_view data);

  // The MD5 of the text encoded in the named encoding (GB2312 when that encoding
  // is unknown or cannot encode the text) as 32 lower-case hex digits; the empty
  // text when neither encoding can take it or hashing fails.
  static std::string GetMD5(std::string_view encypStr, const std::string& charset);
  // The MD5 of the text's UTF-8 bytes as 32 lower-case hex digits; when hashing
  // fails the reason goes to the console and the answer is the empty text.
  static std::string md5(std::string_view str);
};
