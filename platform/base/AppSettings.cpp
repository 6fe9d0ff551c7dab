/*
 * Keeps one process-wide JSON object of settings, filled by Load and then queried by key. Load
 * throws before it touches that shared object when the file or its JSON is unusable, so a failed
 * load leaves the earlier values in place. Until a load succeeds the object is empty and the
 * getters answer their fallbacks.
 */
#include "platform/base/AppSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Files.h"
#include "platform/base/JsonInt.h"

namespace engine {

namespace {
struct Loaded {
  bool loaded = false;
  nlohmann::json values = nlohmann::json::object();
};
Loaded& State() {
  static Loaded state;
  return state;
}
}  // namespace

void AppSettings::Load(const std::filesystem::path& file) {
  FileText read = ReadRegularFile(file);
  if (read.status != FileStatus::Opened)
    throw std::runtime_error("cannot read the app settings file " + file.string() + ": " +
                             (read.status == FileStatus::Missing ? "there is no such file"
                                                                 : FileErrorText(read.status, read.error)));
  // With exceptions turned off, malformed text comes back as a discarded value, which the check
  // below reports with the file's name.
  nlohmann::json parsed = nlohmann::json::parse(read.text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    throw std::runtime_error("the app settings file " + file.string() + " is not a JSON object");
  State().values = std::move(parsed);
  State().loaded = true;
}

bool AppSettings::IsLoaded() { return State().loaded; }

bool AppSettings::Has(const std::string& key) { return State().values.contains(key); }

std::string AppSettings::GetString(const std::string& key, const std::string& fallback) {
  auto it = State().values.find(key);
  return it != State().values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A stored 7 gives 7; 7.0, "7" and 9223372036854775808 give fallback.
long long AppSettings::GetInt(const std::string& key, long long fallback) {
  auto it = State().values.find(key);
  return it != State().values.end() ? IntThatFits<long long>(*it).value_or(fallback) : fallback;
}

}  // namespace engine
