/*
 * Holds the callback of a rewarded-ad request between two separate moments: ShowAD stores it and
 * asks the SDK wrapper for the held video, and CallbackAD later takes it out and answers it.
 * m_Call and m_Type are the shared state, set together and cleared together before the callback
 * runs.
 */
#include "core/ads/ADManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/state/SavedData.h"
#include "core/state/UserControl.h"
#include "toolkit/OutLog.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

constexpr float kToastSeconds = 2;

void Toast(TextType title, TextType text) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(title, text, kToastSeconds);
}

}  // namespace

void ADManager::Init(std::string playerId) { m_AdSdkManager.Init(std::move(playerId)); }

void ADManager::ShowAD(CallbackFun0 fun, ADFunType type) {
  m_Call = std::move(fun);
  m_Type = type;
  OutLog::Log("ShowAD " + std::string(engine::EnumToName(type)));
  m_Type = ADFunType::AD_Network;  // every purpose is served alike
  if (m_AdSdkManager.CheckRewardAd()) {
    m_AdSdkManager.ShowRewardAd();
  } else {
    Toast(TextType::InformationTitle, TextType::WPText112);
  }
}

void ADManager::CallbackAD(bool flag) {
  if (!m_Call) {
    OutLog::Log("m_Call is null");
    return;
  }
  if (m_Type == ADFunType::Empty) {
    OutLog::Log("Empty");
    return;
  }
  CallbackType answer = CallbackType::Confirm;
  if (flag) {
    // Counting needs a loaded save, but the answer does not: without one the request is still
    // confirmed, just not counted.
    if (UserControl::Instance && UserControl::Instance->SData) AddShowADCount(*UserControl::Instance->SData);
  } else {
    Toast(TextType::InformationErrorTitle, TextType::WPText113);
    answer = CallbackType::Cancel;
  }
  // The request is over before its callback runs, so a request the callback makes
  // stays pending (and the running callback is not replaced under itself).
  CallbackFun0 call = std::exchange(m_Call, nullptr);
  m_Type = ADFunType::Empty;
  call(answer);
}

// At 9999 the next ad gives 10000, and from there the counter stays put.
void ADManager::AddShowADCount(SavedData& data) { data.ShowADCount = std::min(data.ShowADCount + 1, kMaxShowADCount); }
