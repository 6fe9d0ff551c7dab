/*
 * Carries the save between text and files, and holds the parts of ToolsJson that need no record
 * type. Writing runs from text through AES and Base64 to the file, and reading undoes these steps
 * in reverse order. Failures on the way, exceptions included, come back as false or null, so the
 * templates in the header need no handling of their own.
 */
#include "core/state/ToolsJson.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "core/state/Symmetric.h"
#include "platform/crypto/Base64.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kLegacySaveKey = "ts.data";
constexpr std::string_view kPasswordCharacters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz123456789";

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check must follow it to notice a full disk. A
  // failed open shows up there too.
  file.close();
  return !file.fail();
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file sets the fail flag of text, not of file, so it reads as an empty string and not
  // as an error.
  if (file.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace

std::string ToolsJson::LegacyText() { return engine::PlayerPrefs::GetString(kLegacySaveKey, ""); }

void ToolsJson::ForgetStoredSettings() { engine::PlayerPrefs::DeleteAll(); }

bool ToolsJson::WriteEncrypted(const std::string& text, const std::string& path) {
  try {
    // Encryption comes before WriteFile, which truncates the file on opening; if it throws, an
    // existing file stays as it was.
    const engine::Bytes cipher = Symmetric::AesEncrypt(std::string_view(text));
    return WriteFile(path, engine::Base64Encode(cipher));
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> ToolsJson::ReadEncrypted(const std::string& path) {
  try {
    const std::optional<std::string> base64 = ReadFile(path);
    if (!base64) return std::nullopt;
    const std::optional<engine::Bytes> cipher = engine::Base64Decode(*base64);
    if (!cipher) return std::nullopt;
    // The span selects the byte overload; the text overload would turn cipher bytes above 127 into
    // question marks.
    const engine::Bytes plain = Symmetric::AesDecrypt(std::span<const std::uint8_t>(*cipher));
    return std::string(plain.begin(), plain.end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ToolsJson::SaveCDK(const std::string& data, const std::string& path) { return WriteFile(path, data); }

std::string ToolsJson::GenerateRandomPassword(int length) {
  std::mt19937 generator(std::random_device{}());
  // Both bounds are inclusive, so 57 characters give the indexes 0 to 56.
  std::uniform_int_distribution<std::size_t> pick(0, kPasswordCharacters.size() - 1);
  std::string password;
  for (int i = 0; i < length; ++i) password += kPasswordCharacters[pick(generator)];
  return password;
}

bool ToolsJson::CheckExists(const std::string& path) {
  std::error_code error;
  // With the error code the query reports trouble as false instead of throwing; a directory also
  // answers false.
  return std::filesystem::is_regular_file(path, error);
}

bool ToolsJson::DelFile(const std::string& path) {
  if (!CheckExists(path)) return false;
  std::error_code error;
  std::filesystem::remove(path, error);
  return true;
}
