// Gift codes: the code as typed goes to the server, which redeems it once per
// player; the reply names the gift (gold, chests, bottles the server has paid, or
// golden keys) or the refusal. A reply carries no time, so the clock stays.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "core/net/ReplyRecords.h"
#include "core/net/RequestTemplates.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "smallgames/core/ChestHandOver.h"
#include "smallgames/core/MainScreenCalls.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"

namespace {

constexpr float kGiftToastSeconds = 2;

constexpr int kCommonChest = 1;
constexpr int kRareChest = 2;

struct Refusal {
  const char* ret;
  TextType text;
};
// The refusals the server names; any other is an unknown error.
constexpr Refusal kRefusals[] = {
    {"submit_check_not", TextType::WPText149},
    {"submit_check_user_ok", TextType::WPText150},
    {"submit_check_user_times", TextType::WPText151},
};

void ShowGift(const std::string& text) { ShowToast(TextType::InformationTitle, text, kGiftToastSeconds); }
void ShowRefusal(TextType text) { ShowToast(TextType::InformationErrorTitle, text, kGiftToastSeconds); }

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || at != end) return std::nullopt;
  return number;
}

// A finite number.
std::optional<double> Amount(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || at != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// A count of chests, bottles or keys: the amount within the int range.
std::optional<int> Count(double amount) {
  if (std::fabs(amount) >= INT_MAX) return std::nullopt;
  return static_cast<int>(amount);
}

int AddSaturated(int stock, int gain) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(stock) + gain, INT_MIN, INT_MAX));
}

}  // namespace

void UserControl::GetSubmitCheck(const std::string& gift_code) {
  SendSignedRequest(RequestTemplates::FromSettings().SubmitCheckUrl, gift_code,
                    [this](bool ret, const std::string& str, int value) { CallGetSubmitCheckUrl(ret, str, value); }, 0);
}

void UserControl::CallGetSubmitCheckUrl(bool ret, const std::string& str, int /*value*/) {
  if (!ret) return;  // the request's own toast told the player
  const std::unique_ptr<RetInfoSubmitCheck> reply = ToolsJson::JsonDecode<RetInfoSubmitCheck>(str);
  if (!reply) return ShowRefusal(TextType::WPText149);
  if (reply->ret != "OK") {
    for (const Refusal& refusal : kRefusals)
      if (reply->ret == refusal.ret) return ShowRefusal(refusal.text);
    return ShowRefusal(TextType::WPText152);
  }
  // A gift that does not name its kind and amount in numbers grants nothing. Gold
  // is any amount above 0; the other gifts are counted in ints.
  const std::optional<int> id = WholeNumber(reply->id);
  const std::optional<double> amount = Amount(reply->value);
  if (!id || !amount || !SData) return ShowRefusal(TextType::WPText152);
  const TextConfig& texts = toolkit::Texts();
  if (reply->type == "Coin") {
    if (!(*amount > 0)) return ShowRefusal(TextType::WPText152);
    SBCoins(99, CoinType::GoldenCoin, *amount);
    ShowGift(texts.GetText(TextType::Config142, ToolsManager::NumFormat(*amount)));
    return;
  }
  const std::optional<int> counted = Count(*amount);
  if (!counted) return ShowRefusal(TextType::WPText152);
  const int count = *counted;
  if (reply->type == "Chest") {
    if ((*id != kCommonChest && *id != kRareChest) || count <= 0) return ShowRefusal(TextType::WPText152);
    smallgames::AddChest(*id, count);
    ShowGift(texts.GetText(*id == kCommonChest ? TextType::Config136 : TextType::Config137, count));
  } else if (reply->type == "MagicBottle") {
    // The server has paid them: its record holds the new balance.
    if (reply->userInfo) UData = *reply->userInfo;
    if (count == 0) return;
    ShowGift(texts.GetText(TextType::Config138, count));
    smallgames::ChangeMagicBottle(count);
  } else if (reply->type == "GoldenKey") {
    SData->GoldenKey = AddSaturated(SData->GoldenKey, count);
    ShowGift(texts.GetText(TextType::WPText104, ToolsManager::NumFormat(count)));
  }
}
