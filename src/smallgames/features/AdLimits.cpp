/*
 * Decides whether a rewarded ad may start, testing the wait before the daily count so that a
 * refusal shows one toast only.
 */
#include "smallgames/features/AdLimits.h"

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/Widgets.h"
#include "ui/Toasts.h"

namespace smallgames {

namespace {

constexpr float kToastSeconds = 2;

}  // namespace

bool AdAllowed(int showADAt, int count, int dailyLimit) {
  // With showADAt 130 at server second 100 the wait is 30; from second 130 on it no longer
  // refuses.
  const int wait = UserControl::Instance ? showADAt - UserControl::Instance->GetTime() : 0;
  if (wait > 0) {
    ShowToast(TextType::InformationErrorTitle, toolkit::Texts().GetText(TextType::WPText123, wait), kToastSeconds);
    return false;
  }
  if (count >= dailyLimit) {
    ShowToast(TextType::InformationTitle, TextType::WPText124, kToastSeconds);
    return false;
  }
  return true;
}

}  // namespace smallgames
