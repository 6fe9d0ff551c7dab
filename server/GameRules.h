#pragma once
// What the server does for each request of a player, after the signature check:
// the save download and upload, the user record with its login-day bookkeeping, the
// magic-bottle balance (owned here), the daily sign-in claim, gift codes and the
// account erase. Callers serialise calls (one at a time).

#include <optional>
#include <string>

#include "server/PlayerStore.h"
#include "server/ServerSettings.h"

namespace gameserver {

// The answer to a user-record request: `ret` "OK" with the record, or a refusal.
struct RecordReply {
  std::string ret = "OK";
  int value = 0;  // the change of magic bottles applied
  std::optional<UserRecord> user;
};

struct GiftReply {
  std::string ret = "OK";
  GiftCode gift;
  std::optional<UserRecord> user;
};

class GameRules {
 public:
  GameRules(PlayerStore& store, const ServerSettings& settings) : store_(store), settings_(settings) {}

  // The stored save, or the empty text for a player without one.
  std::string Download(const std::string& id);
  // Keeps the upload only when its DataOrder is not below the stored one (a stored
  // order beyond kMaxDataOrder gives way to any valid upload). An upload that is no
  // save by the game's reader, or whose DataOrder is not a whole number from 0 to
  // kMaxDataOrder, is refused ("data_invalid").
  std::string Upload(const std::string& id, const std::string& data, long long now);

  // A new server day since the last call raises AccumulatedDays.
  RecordReply GetInfo(const std::string& id, long long now);
  // Applies a change of the balance; refuses one that would take it below 0 or a
  // gain above the largest single reward.
  RecordReply DelCurrency(const std::string& id, const std::string& value, long long now);
  // The daily sign-in claim: one per login day while the board (days 1 to 21) lasts.
  RecordReply DelUser(const std::string& id, const std::string& value, long long now);
  GiftReply SubmitCheck(const std::string& id, const std::string& code, long long now);
  void ClearUser(const std::string& id);

  // Why a gift code cannot be added (type, id and value as the game reads them), or none.
  static std::optional<std::string> GiftCodeProblem(const GiftCode& gift);

 private:
  // The player's record; a player the server has not seen starts a new one today.
  UserRecord LoadUser(const std::string& id, long long now);
  // Stores the changed record and answers it with the change applied.
  RecordReply Commit(const std::string& id, const UserRecord& user, int change, Transaction& transaction);

  PlayerStore& store_;
  const ServerSettings& settings_;
};

}  // namespace gameserver
