#pragma once
// The JSON operations of the save and the server replies. Documents are written
// and read through the member lists of the records (SaveJsonMembers.h for the
// save). Every reading operation answers null on any failure and never throws.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/SaveJsonMembers.h"
#include "platform/json/JsonValues.h"

class UserControl;

class ToolsJson {
 public:
  // The record read from the text; null for the empty text, text that does not
  // parse, or a document that does not read as a T.
  template <class T>
  static std::unique_ptr<T> JsonDecode(std::string_view str);

  // The pretty text of data.
  template <class T>
  static std::string JsonEncode(const T& data) {
    return engine::json::ToJson(data, engine::json::Layout::Pretty);
  }

  // The upload: the compact text of data (no whitespace between tokens, text
  // values unchanged) handed with flag to the player state's SetPlayerData, which
  // posts it. Nothing happens while there is no player state.
  template <class T, class Receiver = UserControl>
  static void SaveJsonFile2(const T& data, bool flag) {
    if (Receiver::Instance) Receiver::Instance->SetPlayerData(engine::json::ToJson(data, engine::json::Layout::Compact), flag);
  }

  // The server's copy: null for the empty text, otherwise JsonDecode.
  template <class T>
  static std::unique_ptr<T> LoadJsonFile3(std::string_view fileContents) {
    return JsonDecode<T>(fileContents);
  }

  // The legacy copy kept in the stored setting "ts.data": null when it is empty
  // or missing; when it is there but does not read, every stored setting of the
  // app is deleted and the answer is null.
  template <class T>
  static std::unique_ptr<T> LoadJsonFile2() {
    const std::string text = LegacyText();
    if (text.empty()) return nullptr;
    std::unique_ptr<T> data = JsonDecode<T>(text);
    if (!data) ForgetStoredSettings();
    return data;
  }

  // The pretty text, encrypted with Symmetric::AesEncrypt, as Base64 text in the
  // file at path (created or overwritten). False when it could not be written.
  template <class T>
  static bool SaveJsonFile(const T& data, const std::string& path) {
    return WriteEncrypted(JsonEncode(data), path);
  }

  // The inverse of SaveJsonFile; null on any failure.
  template <class T>
  static std::unique_ptr<T> LoadJsonFile(const std::string& path) {
    const std::optional<std::string> text = ReadEncrypted(path);
    return text ? JsonDecode<T>(*text) : nullptr;
  }

  // Writes data into the file at path (UTF-8, no byte-order mark); false when it
  // could not be written.
  static bool SaveCDK(const std::string& data, const std::string& path);
  // length characters drawn with equal chances from the 57 that cannot be
  // confused (A-Z without I and O, a-z without l and o, 1-9), freshly seeded.
  static std::string GenerateRandomPassword(int length);
  static bool CheckExists(const std::string& path);
  // Deletes the file; whether it existed.
  static bool DelFile(const std::string& path);

 private:
  static std::string LegacyText();
  static void ForgetStoredSettings();
  static bool WriteEncrypted(const std::string& text, const std::string& path);
  static std::optional<std::string> ReadEncrypted(const std::string& path);
};

template <class T>
std::unique_ptr<T> ToolsJson::JsonDecode(std::string_view str) {
  if (str.empty()) return nullptr;
  try {
    auto data = std::make_unique<T>();
    if (engine::json::FromJson(str, *data)) return data;
  } catch (const std::exception&) {
    // Only running out of memory gets here; the read fails like any other.
  }
  return nullptr;
}
