#include "platform/base/AppSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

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
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot open the app settings file " + file.string());
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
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

long long AppSettings::GetInt(const std::string& key, long long fallback) {
  auto it = State().values.find(key);
  return it != State().values.end() && it->is_number_integer() ? it->get<long long>() : fallback;
}

}  // namespace engine
