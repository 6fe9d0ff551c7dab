#include "server/GameRules.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "platform/json/JsonReader.h"
#include "server/ServerClock.h"

namespace gameserver {

namespace {

constexpr int kLastBoardDay = 21;

std::optional<int> ParseWholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The DataOrder of an uploaded save, when the text is a save at all: it is read by
// the rules of the game's own save reader (its dialect: bare NaN and Infinity,
// comments, numbers up to the next delimiter), so every save the game writes is
// taken, and every member is checked as the game's reader checks it.
std::optional<double> DataOrderOf(const std::string& data) {
  engine::json::JsonReader reader(data);
  if (reader.Peek() != engine::json::Token::Object) return std::nullopt;
  std::optional<double> order;
  engine::json::NameSet names;
  const bool read = reader.ReadObject([&](std::string_view name) {
    if (!names.Insert(name)) return false;
    if (name != "DataOrder") return reader.Skip();
    engine::json::Number number;
    if (!reader.ReadNumber(number)) return false;
    order = number.real ? number.value : static_cast<double>(number.integer);
    return true;
  });
  return read ? order : std::nullopt;
}

// An upload order the server keeps: a whole number from 0 to 2^53 (the last whole
// number a double counts exactly), so no upload can lock the account's later ones out.
bool IsValidOrder(double order) { return order >= 0 && order <= kMaxDataOrder && std::floor(order) == order; }

// Changes the balance by change; the refusal text, and no change, when it would leave
// the range 0 to INT_MAX.
const char* ChangeBalance(UserRecord& user, long long change) {
  long long balance = user.MagicBottle + change;
  if (balance < 0) return "currency_not_enough";
  if (balance > INT_MAX) return "value_too_large";
  user.MagicBottle = static_cast<int>(balance);
  return nullptr;
}

RecordReply Refused(std::string ret) {
  RecordReply reply;
  reply.ret = std::move(ret);
  return reply;
}

}  // namespace

UserRecord GameRules::LoadUser(const std::string& id, long long now) {
  if (auto found = store_.FindUser(id)) return *found;
  UserRecord fresh;
  fresh.FirstStartTimer = now;
  fresh.LastStartDay = DayOf(now, settings_.utcOffsetSeconds).number;
  return fresh;
}

std::string GameRules::Download(const std::string& id) { return store_.FindSave(id).value_or(""); }

std::string GameRules::Upload(const std::string& id, const std::string& data, long long now) {
  std::optional<double> order = DataOrderOf(data);
  if (!order || !IsValidOrder(*order)) return "data_invalid";
  return store_.StoreSave(id, data, *order, now) ? "OK" : "data_order_old";
}

RecordReply GameRules::GetInfo(const std::string& id, long long now) {
  Transaction transaction(store_.database());
  UserRecord user = LoadUser(id, now);
  long long today = DayOf(now, settings_.utcOffsetSeconds).number;
  if (user.LastStartDay != today) {
    user.LastStartDay = today;
    ++user.AccumulatedDays;
  }
  store_.SaveUser(id, user);
  transaction.Commit();
  RecordReply reply;
  reply.user = user;
  return reply;
}

RecordReply GameRules::DelCurrency(const std::string& id, const std::string& value, long long now) {
  std::optional<int> change = ParseWholeNumber(value);
  if (!change) return Refused("value_invalid");
  if (*change > settings_.maxMagicBottleReward) return Refused("value_too_large");
  Transaction transaction(store_.database());
  UserRecord user = LoadUser(id, now);
  if (const char* refusal = ChangeBalance(user, *change)) return Refused(refusal);
  return Commit(id, user, *change, transaction);
}

RecordReply GameRules::DelUser(const std::string& id, const std::string& value, long long now) {
  std::optional<int> bottles = ParseWholeNumber(value);
  if (!bottles || *bottles < 0) return Refused("value_invalid");
  if (*bottles > settings_.maxMagicBottleReward) return Refused("value_too_large");
  Transaction transaction(store_.database());
  UserRecord user = LoadUser(id, now);
  if (user.DailyRewardsCount < 1 || user.DailyRewardsCount > kLastBoardDay) return Refused("deluser_done");
  if (user.AccumulatedDays == user.DailyRewardsDay) return Refused("deluser_claimed");
  if (const char* refusal = ChangeBalance(user, *bottles)) return Refused(refusal);
  ++user.DailyRewardsCount;
  user.DailyRewardsDay = user.AccumulatedDays;
  return Commit(id, user, *bottles, transaction);
}

RecordReply GameRules::Commit(const std::string& id, const UserRecord& user, int change, Transaction& transaction) {
  store_.SaveUser(id, user);
  transaction.Commit();
  RecordReply reply;
  reply.value = change;
  reply.user = user;
  return reply;
}

GiftReply GameRules::SubmitCheck(const std::string& id, const std::string& code, long long now) {
  GiftReply reply;
  Transaction transaction(store_.database());
  std::optional<GiftCode> gift = store_.FindGiftCode(code);
  if (!gift) {
    reply.ret = "submit_check_not";
    return reply;
  }
  if (store_.HasRedeemed(gift->code, id)) {
    reply.ret = "submit_check_user_ok";
    return reply;
  }
  if (gift->expiresAt != 0 && now > gift->expiresAt) {
    reply.ret = "submit_check_user_times";
    return reply;
  }
  UserRecord user = LoadUser(id, now);
  // Bottles are the server's to pay; the other gifts the game pays from the reply.
  if (gift->type == "MagicBottle") {
    ChangeBalance(user, ParseWholeNumber(gift->value).value_or(0));
  }
  store_.SaveUser(id, user);
  store_.RecordRedemption(gift->code, id, now);
  transaction.Commit();
  reply.gift = *gift;
  reply.user = user;
  return reply;
}

std::optional<std::string> GameRules::GiftCodeProblem(const GiftCode& gift) {
  if (gift.code.empty()) return "the code is empty";
  bool bottles = gift.type == "MagicBottle", chest = gift.type == "Chest", key = gift.type == "GoldenKey";
  if (!bottles && !chest && !key && gift.type != "Coin")
    return "the type must be Coin, Chest, MagicBottle or GoldenKey";
  std::optional<int> id = ParseWholeNumber(gift.id);
  if (!id) return "the id must be a whole number";
  if (chest && *id != 1 && *id != 2) return "a chest gift needs the chest kind 1 or 2 as its id";
  if (bottles || chest || key) {
    std::optional<int> count = ParseWholeNumber(gift.value);
    if (!count || *count <= 0) return "the value must be a positive whole number";
    return std::nullopt;
  }
  double gold = 0;
  const char* end = gift.value.data() + gift.value.size();
  auto [ptr, ec] = std::from_chars(gift.value.data(), end, gold);
  if (ec != std::errc() || ptr != end || !std::isfinite(gold) || gold <= 0) return "the value must be a positive number";
  return std::nullopt;
}

void GameRules::ClearUser(const std::string& id) { store_.DeletePlayer(id); }

}  // namespace gameserver
