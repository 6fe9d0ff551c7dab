#include "platform/prefs/PlayerPrefs.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/engine/Application.h"

namespace engine {

namespace {

struct Store {
  bool loaded = false;
  bool readFailed = false;
  nlohmann::json values = nlohmann::json::object();
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path PrefsFile() { return Paths::PersistentDataPath() / "prefs.json"; }

Store& Unreadable(Store& s) {
  s.readFailed = true;
  Debug::LogError("the stored settings file " + PrefsFile().string() + " is unreadable; starting empty");
  return s;
}

Store& Loaded() {
  Store& s = TheStore();
  if (s.loaded) return s;
  s.loaded = true;
  s.readFailed = false;
  s.values = nlohmann::json::object();
  std::ifstream in(PrefsFile());
  if (!in) {
    std::error_code ec;
    if (!std::filesystem::exists(PrefsFile(), ec) && !ec) return s;  // no file yet
    return Unreadable(s);  // there, but it cannot be opened
  }
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return Unreadable(s);
  s.values = std::move(parsed);
  return s;
}

bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  auto temp = file;
  temp += ".tmp";
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  ok = fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

void Persist() {
  Store& s = Loaded();
  auto file = PrefsFile();
  if (s.readFailed) {
    // Keep what could not be read instead of replacing it silently.
    auto aside = file;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    s.readFailed = false;
  }
  if (!WriteAtomically(file, s.values.dump()))
    Debug::LogError("cannot write the stored settings file " + file.string());
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  const auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  Loaded().values[key] = value;
  Persist();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  const auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Loaded().values[key] = value;
  Persist();
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Loaded().values.erase(key) > 0) Persist();
}

void PlayerPrefs::DeleteAll() {
  Loaded().values = nlohmann::json::object();
  Persist();
}

void PlayerPrefs::Save() { Persist(); }

void PlayerPrefs::Reload() { TheStore().loaded = false; }

}  // namespace engine
