/*
 * Takes a tap on a paying button through the running check, the debounce and the server's answer
 * before the boost opens, and turns a boost's state into the texts and badge its page shows.
 */
#include "smallgames/features/BoostPayment.h"

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/BottleRequests.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/TimedBoosts.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"

namespace boosts {

namespace {

constexpr float kRunningToastSeconds = 1;

}  // namespace

void Pay(const TimedBoost& boost, const std::string& key, int debounceSeconds, int change,
         void (*open)(SmallGameManager& games, int change)) {
  UserControl* user = UserControl::Instance;
  if (!user) return;
  if (boost.IsOpen()) {
    ShowToast(TextType::InformationErrorTitle, TextType::WPText15, kRunningToastSeconds);
    return;
  }
  // Comes after the running check, so a tap refused there never reaches the debounce.
  if (user->m_ClickDelayManager.Check(key, debounceSeconds)) return;
  // The callback captures only the function and the change, and fetches the manager anew, because
  // the page and the boost reference may be gone when the answer comes.
  smallgames::ChangeMagicBottles(change, [open, change](bool answered) {
    SmallGameManager* games = UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
    if (answered && games) open(*games, change);
  });
}

TextType DurationNote(const TimedBoost& boost) {
  // Counts whole base lengths in the duration bought for -2 bottles: one gives WPText27, two
  // WPText26, anything else WPText25.
  switch (boost.GetDuration(kPlayChange) / TimedBoost::kBaseSeconds) {
    case 1:
      return TextType::WPText27;
    case 2:
      return TextType::WPText26;
    default:
      return TextType::WPText25;
  }
}

std::string FactorText(TextType text, double pro) {
  return toolkit::Texts().GetText(text, ToolsManager::NumberText(pro, 2));
}

std::string RemainingText(const TimedBoost& boost) {
  return toolkit::Texts().GetText(TextType::Config94, ToolsManager::SecondToHour2(boost.GetRemainingTimer()));
}

FunctionTextState Badge(const TimedBoost& boost) {
  return boost.IsOpen() ? FunctionTextState::StateStart : FunctionTextState::StateNot;
}

bool SellsDoubleTime(const TimedBoost& boost) { return boost.SellsDoubleTime(); }

}  // namespace boosts
