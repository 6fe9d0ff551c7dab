// The player state's side of the rewarded-ad bridge.

#include "core/state/UserControl.h"

namespace {

// Seconds between the ad SDK's answer and the call to CallbackAD.
constexpr float kAnswerDelaySeconds = 1;

}  // namespace

void UserControl::SDKCallbackAD(bool flag) { StartCoroutine(TimeOut(kAnswerDelaySeconds, flag)); }

engine::Routine UserControl::TimeOut(float timer, bool flag) {
  co_await engine::WaitForSeconds(timer);
  m_ADManager.CallbackAD(flag);
}

void UserControl::OnApplicationPause(bool paused) {
  // Runs on resume only, so a reward ad is requested each time the player returns.
  if (!paused) m_ADManager.m_AdSdkManager.LoadRewardAd();
}
