// The reward rule of achievements, sign-in days, ad counters and tutorial steps:
// gold, heroes and chests are paid here; magic bottles are the server's, so they
// are paid by its reply. A caller that records a claim (an achievement claimed, a
// task rewarded) does so when the reward reports paid, never before: a refused or
// failed grant leaves the claim open for another try.
#include <functional>
#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/ChestHandOver.h"
#include "toolkit/ToolsManager.h"
#include "ui/Toasts.h"

namespace {

constexpr float kRewardToastSeconds = 2;
constexpr int kCommonChest = 1;
// Gold of a reward is credited to no mine or monster.
constexpr int kOtherSource = 99;

void Report(const std::function<void(bool)>& paid, bool ok) {
  if (paid) paid(ok);
}

// value seconds of the current production, announced with the gold toast.
void PayGold(UserControl& user, int value) {
  const double gold = user.GetBuildingsProduceSum() * value;
  user.SBCoins(kOtherSource, CoinType::GoldenCoin, gold);
  ShowToast(TextType::InformationTitle,
            GameConfig::Instance->m_TextConfig->GetText(TextType::Config142, ToolsManager::NumFormat(gold)),
            kRewardToastSeconds);
}

void PayHero(UserControl& user, int id) {
  user.SetRolesUnlocked(id);
  const RolesInfo* hero = GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(id);
  ShowToast(TextType::InformationTitle,
            GameConfig::Instance->m_TextConfig->GetText(TextType::Config145, hero ? hero->GetName() : ""),
            kRewardToastSeconds);
}

}  // namespace

bool GameConfig::Receive(RewardType type, int value, bool flag, std::function<void(bool paid)> paid) {
  UserControl* user = UserControl::Instance;
  if (!user) return false;
  switch (type) {
    case RewardType::G:
    case RewardType::R: {
      auto pay = [type, value] {
        if (UserControl* player = UserControl::Instance) type == RewardType::G ? PayGold(*player, value) : PayHero(*player, value);
      };
      if (!flag) {
        pay();
        Report(paid, true);
        return true;
      }
      // The day's claim is the server's: nothing is paid before it accepted it.
      user->PhilanthropistReceive(0, [pay, paid = std::move(paid)](bool answered) {
        if (answered) pay();
        Report(paid, answered);
      });
      return true;
    }
    case RewardType::M: {
      if (flag) {
        user->PhilanthropistReceive(value, std::move(paid));
        return true;
      }
      const bool sent = user->DelCurrency(
          [paid](bool ret, const std::string& str, int magicBottle) {
            Report(paid, GameConfig::Instance && GameConfig::Instance->CallbackTask(ret, str, magicBottle));
          },
          value);
      // A grant of 0 bottles needs no server; a refused one has shown why.
      if (!sent) Report(paid, value == 0);
      return true;
    }
    case RewardType::C:
      smallgames::AddChest(kCommonChest, value);
      ShowToast(TextType::InformationTitle, m_TextConfig->GetText(TextType::Config136, value), kRewardToastSeconds);
      Report(paid, true);
      return true;
    default:
      return false;
  }
}

bool GameConfig::ReceiveOther(RewardType type, int value, std::function<void(bool paid)> paid) {
  return Receive(type, value, false, std::move(paid));
}

bool GameConfig::ReceiveDailyRewardsInfo(int id) {
  const DailyRewardsInfo* day = m_DailyRewardsConfig->GetDailyRewardsInfosByID(id);
  const UserControl* user = UserControl::Instance;
  if (!day || !user || id != user->UData.DailyRewardsCount) return false;
  return Receive(day->Type, day->Value, true);
}

bool GameConfig::CallbackTask(bool ret, const std::string& str, int magicBottle) {
  UserControl* user = UserControl::Instance;
  if (user && user->CallbackSubmitCheckMagicBottle(ret, str, magicBottle)) return true;
  // A refusal is shown here; a failed transport has shown its own toast.
  if (ret) ShowToast(TextType::InformationErrorTitle, TextType::WPText152, kRewardToastSeconds);
  return false;
}
