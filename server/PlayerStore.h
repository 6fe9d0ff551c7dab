#pragma once
// The server's database: user records, saves, gift codes and who redeemed them.
// Player ids and every other value reach SQLite only as bound values.

#include <filesystem>
#include <optional>
#include <string>

#include "server/Sqlite.h"

namespace gameserver {

// The server-held user record, with the members the game reads.
struct UserRecord {
  long long FirstStartTimer = 0;  // server seconds of the first request
  long long LastStartDay = 0;     // server day number of the last "getinfo"
  int AccumulatedDays = 1;
  int MagicBottle = 0;
  int DailyRewardsCount = 1;
  int DailyRewardsDay = 0;
};

struct GiftCode {
  std::string code;
  std::string type;   // "Coin", "Chest", "MagicBottle" or "GoldenKey"
  std::string id;     // chest kind for "Chest"; sent as text
  std::string value;  // the amount; sent as text
  long long expiresAt = 0;  // server seconds after which it is refused; 0: never
};

// The largest upload order kept: 2^53, the last whole number a double counts exactly.
inline constexpr double kMaxDataOrder = 9007199254740992.0;

class PlayerStore {
 public:
  // Opens or creates the database file (":memory:" for a private one).
  explicit PlayerStore(const std::filesystem::path& file);

  Database& database() { return db_; }

  std::optional<UserRecord> FindUser(const std::string& id);
  void SaveUser(const std::string& id, const UserRecord& record);

  std::optional<std::string> FindSave(const std::string& id);
  // Stores the upload unless the stored save has a higher DataOrder within
  // kMaxDataOrder (a copy stored beyond it gives way); false when refused.
  bool StoreSave(const std::string& id, const std::string& data, double dataOrder, long long now);

  // False when the code exists already.
  bool AddGiftCode(const GiftCode& gift);
  std::optional<GiftCode> FindGiftCode(const std::string& code);
  bool HasRedeemed(const std::string& code, const std::string& id);
  void RecordRedemption(const std::string& code, const std::string& id, long long now);

  // Erases the user record and the save; the redemptions stay, so a code stays used.
  void DeletePlayer(const std::string& id);

 private:
  Database db_;
};

}  // namespace gameserver
