/*
 * Keeps players, saves, gift codes and redemptions in four SQLite tables that the constructor
 * makes sure exist. Each method prepares its own statement on the one shared connection, binds its
 * values and steps it, so no statement outlives a call. Lookups return an empty optional when no
 * row matches, while a failing statement throws from the Sqlite layer. Saves and gift codes let
 * the SQL conflict clause decide whether a write happens, then read the number of changed rows to
 * learn the outcome.
 */
#include "server/PlayerStore.h"

namespace gameserver {

PlayerStore::PlayerStore(const std::filesystem::path& file) : db_(file) {
  // Creates tables only where they are missing: a table that already exists keeps its columns, so
  // a column added to this text does not reach an existing database.
  db_.Execute(
      "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, first_start_timer INTEGER NOT NULL, "
      "last_start_day INTEGER NOT NULL, accumulated_days INTEGER NOT NULL, magic_bottle INTEGER NOT NULL, "
      "daily_rewards_count INTEGER NOT NULL, daily_rewards_day INTEGER NOT NULL)");
  db_.Execute(
      "CREATE TABLE IF NOT EXISTS saves (player_id TEXT PRIMARY KEY, data TEXT NOT NULL, "
      "data_order REAL NOT NULL, saved_at INTEGER NOT NULL)");
  db_.Execute(
      "CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, type TEXT NOT NULL, item_id TEXT NOT NULL, "
      "value TEXT NOT NULL, expires_at INTEGER NOT NULL)");
  // The pair is the key, so many players can redeem one code but each player only once.
  db_.Execute(
      "CREATE TABLE IF NOT EXISTS redemptions (code TEXT NOT NULL, player_id TEXT NOT NULL, "
      "redeemed_at INTEGER NOT NULL, PRIMARY KEY (code, player_id))");
}

std::optional<UserRecord> PlayerStore::FindUser(const std::string& id) {
  Statement s = db_.Prepare(
      "SELECT first_start_timer, last_start_day, accumulated_days, magic_bottle, daily_rewards_count, "
      "daily_rewards_day FROM players WHERE id = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  UserRecord r;
  // Result columns count from 0 in SELECT order, unlike placeholders, which count from 1;
  // reordering the SELECT means renumbering these reads.
  r.FirstStartTimer = s.Int(0);
  r.LastStartDay = s.Int(1);
  r.AccumulatedDays = static_cast<int>(s.Int(2));
  r.MagicBottle = static_cast<int>(s.Int(3));
  r.DailyRewardsCount = static_cast<int>(s.Int(4));
  r.DailyRewardsDay = static_cast<int>(s.Int(5));
  return r;
}

// Inserts the player or overwrites every column of the existing row, so the caller must pass a
// complete record: a field left at its default replaces the stored value.
void PlayerStore::SaveUser(const std::string& id, const UserRecord& r) {
  db_.Prepare(
         "INSERT INTO players (id, first_start_timer, last_start_day, accumulated_days, magic_bottle, "
         "daily_rewards_count, daily_rewards_day) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
         "ON CONFLICT(id) DO UPDATE SET first_start_timer = excluded.first_start_timer, "
         "last_start_day = excluded.last_start_day, accumulated_days = excluded.accumulated_days, "
         "magic_bottle = excluded.magic_bottle, daily_rewards_count = excluded.daily_rewards_count, "
         "daily_rewards_day = excluded.daily_rewards_day")
      .Bind(1, id)
      .Bind(2, r.FirstStartTimer)
      .Bind(3, r.LastStartDay)
      .Bind(4, static_cast<long long>(r.AccumulatedDays))
      .Bind(5, static_cast<long long>(r.MagicBottle))
      .Bind(6, static_cast<long long>(r.DailyRewardsCount))
      .Bind(7, static_cast<long long>(r.DailyRewardsDay))
      .Run();
}

std::optional<std::string> PlayerStore::FindSave(const std::string& id) {
  Statement s = db_.Prepare("SELECT data FROM saves WHERE player_id = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

bool PlayerStore::StoreSave(const std::string& id, const std::string& data, double dataOrder, long long now) {
  // One statement both compares and writes, so no other writer can slip in between. With a stored
  // order of 7, an upload of 7 or 8 replaces it and one of 6 is refused. A stored order that is
  // negative or above kMaxDataOrder yields to any upload, since it could otherwise block later
  // ones.
  db_.Prepare(
         "INSERT INTO saves (player_id, data, data_order, saved_at) VALUES (?1, ?2, ?3, ?4) "
         "ON CONFLICT(player_id) DO UPDATE SET data = excluded.data, data_order = excluded.data_order, "
         "saved_at = excluded.saved_at WHERE excluded.data_order >= saves.data_order OR saves.data_order > ?5 "
         "OR saves.data_order < 0")
      .Bind(1, id)
      .Bind(2, data)
      .Bind(3, dataOrder)
      .Bind(4, now)
      .Bind(5, kMaxDataOrder)
      .Run();
  // When the WHERE clause turns the update down, the statement still succeeds but changes no row,
  // so the count is 0.
  return db_.Changes() > 0;
}

bool PlayerStore::AddGiftCode(const GiftCode& g) {
  db_.Prepare(
         "INSERT INTO gift_codes (code, type, item_id, value, expires_at) VALUES (?1, ?2, ?3, ?4, ?5) "
         "ON CONFLICT(code) DO NOTHING")
      .Bind(1, g.code)
      .Bind(2, g.type)
      .Bind(3, g.id)
      .Bind(4, g.value)
      .Bind(5, g.expiresAt)
      .Run();
  return db_.Changes() > 0;
}

// Expired codes are returned too; expiresAt is not compared with the clock here.
std::optional<GiftCode> PlayerStore::FindGiftCode(const std::string& code) {
  Statement s = db_.Prepare("SELECT code, type, item_id, value, expires_at FROM gift_codes WHERE code = ?1");
  s.Bind(1, code);
  if (!s.Step()) return std::nullopt;
  return GiftCode{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4)};
}

bool PlayerStore::HasRedeemed(const std::string& code, const std::string& id) {
  Statement s = db_.Prepare("SELECT 1 FROM redemptions WHERE code = ?1 AND player_id = ?2");
  s.Bind(1, code).Bind(2, id);
  return s.Step();
}

// A plain INSERT: recording the same code and player twice breaks the primary key and throws, so
// HasRedeemed is to be asked first.
void PlayerStore::RecordRedemption(const std::string& code, const std::string& id, long long now) {
  db_.Prepare("INSERT INTO redemptions (code, player_id, redeemed_at) VALUES (?1, ?2, ?3)")
      .Bind(1, code)
      .Bind(2, id)
      .Bind(3, now)
      .Run();
}

void PlayerStore::DeletePlayer(const std::string& id) {
  // If either delete throws, the transaction's destructor rolls both back. A player without rows
  // is no error.
  Transaction transaction(db_);
  db_.Prepare("DELETE FROM players WHERE id = ?1").Bind(1, id).Run();
  db_.Prepare("DELETE FROM saves WHERE player_id = ?1").Bind(1, id).Run();
  transaction.Commit();
}

}  // namespace gameserver
