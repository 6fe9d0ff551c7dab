#pragma once
// The game server's settings, read from its own JSON file (server-settings.json).
// The signing constants and the store client id must equal the app's
// (app-settings.json), or no signed request is accepted.

#include <cstddef>
#include <filesystem>
#include <string>

namespace gameserver {

struct ServerSettings {
  // Loopback unless a maintainer opens it deliberately.
  std::string bindAddress = "127.0.0.1";
  // 0 picks a free port (tests).
  int port = 8082;
  // Where the database lives; empty: the server's persistent data folder.
  std::filesystem::path dataFolder;

  std::string signingConstant1;  // 5 characters
  std::string signingConstant2;  // 3 characters
  std::string storeClientId;

  // A signed request's `t` may differ from the server clock by this much.
  long long signedTimeWindowSeconds = 300;
  // The largest gain of magic bottles one request may ask for (the largest single
  // reward the game grants).
  int maxMagicBottleReward = 10;
  // Largest accepted save upload, in bytes.
  std::size_t maxSaveBytes = 8u * 1024u * 1024u;
  // Offset of the server's calendar day from UTC, in seconds.
  int utcOffsetSeconds = 8 * 3600;

  // What the time reply publishes after the time and the day: its third field, the
  // current app version and a link for the notice board. None may hold a comma.
  std::string timeValues;
  std::string publishedVersion = "1.0.0";
  std::string noticeUrl;

  // Reads the file; throws std::runtime_error naming the file and the bad key.
  static ServerSettings Load(const std::filesystem::path& file);
  // Throws std::runtime_error naming what is missing or malformed.
  void Validate() const;
  // The data folder to use: dataFolder, else the persistent data folder.
  std::filesystem::path DataFolder() const;
};

}  // namespace gameserver
