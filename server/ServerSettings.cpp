/*
 * Loads the settings from a JSON object over the defaults declared in the struct, then validates
 * them before handing them out. Problems surface as exceptions, so a caller of Load gets either
 * checked settings or none.
 */
#include "server/ServerSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Paths.h"

namespace gameserver {

namespace {

// An absent key leaves the default in place. A present key of the wrong type, null included,
// throws, and the JSON library's exception is replaced by one naming the file and the key.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& into, const std::filesystem::path& file) {
  auto it = json.find(key);
  if (it == json.end()) return;
  try {
    into = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error("the server settings file " + file.string() + " has a malformed \"" + key + "\"");
  }
}

// TimeReply joins these values with commas, so one inside a value would split it into two fields.
void RequireNoComma(const std::string& value, const char* key) {
  if (value.find(',') != std::string::npos)
    throw std::runtime_error(std::string("the server setting \"") + key + "\" must not hold a comma");
}

}  // namespace

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot open the server settings file " + file.string());
  // With exceptions switched off, a syntax error yields a discarded value, which the next test
  // catches together with valid JSON that is not an object.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object())
    throw std::runtime_error("the server settings file " + file.string() + " is not a JSON object");
  ServerSettings s;
  // Read as text and converted to a path after the reads; an absent key leaves it empty, which
  // DataFolder resolves.
  std::string dataFolder;
  Read(json, "BindAddress", s.bindAddress, file);
  Read(json, "Port", s.port, file);
  Read(json, "DataFolder", dataFolder, file);
  Read(json, "SigningConstant1", s.signingConstant1, file);
  Read(json, "SigningConstant2", s.signingConstant2, file);
  Read(json, "StoreClientId", s.storeClientId, file);
  Read(json, "SignedTimeWindowSeconds", s.signedTimeWindowSeconds, file);
  Read(json, "MaxMagicBottleReward", s.maxMagicBottleReward, file);
  Read(json, "MaxSaveBytes", s.maxSaveBytes, file);
  Read(json, "UtcOffsetSeconds", s.utcOffsetSeconds, file);
  Read(json, "TimeValues", s.timeValues, file);
  Read(json, "PublishedVersion", s.publishedVersion, file);
  Read(json, "NoticeUrl", s.noticeUrl, file);
  s.dataFolder = dataFolder;
  s.Validate();
  return s;
}

// Stops at the first problem found. Zero passes for all three numbers: port 0 asks for a free
// port, and a window of 0 accepts only the current second.
void ServerSettings::Validate() const {
  if (signingConstant1.empty() || signingConstant2.empty() || storeClientId.empty())
    throw std::runtime_error("the server settings lack the signing constants or the store client id");
  if (port < 0 || port > 65535) throw std::runtime_error("the server setting \"Port\" is out of range");
  if (signedTimeWindowSeconds < 0) throw std::runtime_error("the server setting \"SignedTimeWindowSeconds\" is negative");
  if (maxMagicBottleReward < 0) throw std::runtime_error("the server setting \"MaxMagicBottleReward\" is negative");
  RequireNoComma(timeValues, "TimeValues");
  RequireNoComma(publishedVersion, "PublishedVersion");
  RequireNoComma(noticeUrl, "NoticeUrl");
}

// The fallback is looked up on each call and not stored, so dataFolder itself stays empty.
std::filesystem::path ServerSettings::DataFolder() const {
  return dataFolder.empty() ? engine::Paths::PersistentDataPath() : dataFolder;
}

}  // namespace gameserver
